#!/usr/bin/env bash
# Installs the Debian packages given that are not installed yet; the one place
# the tools scripts install from. A package of another architecture
# (name:i386) adds that architecture first.
#   tools/ensure-packages.sh PACKAGE...
set -euo pipefail

missing=()
for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
for package in "${missing[@]}"; do
    case "$package" in
        *:*)
            arch=${package##*:}
            dpkg --print-foreign-architectures | grep -qx "$arch" ||
                $sudo dpkg --add-architecture "$arch"
            ;;
    esac
done
echo "Installing: ${missing[*]}"
# Another install holding the package manager's lock is waited for, not failed on.
lock=(-o DPkg::Lock::Timeout=600)
$sudo apt-get "${lock[@]}" update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get "${lock[@]}" install -y -q --no-install-recommends \
    "${missing[@]}"
