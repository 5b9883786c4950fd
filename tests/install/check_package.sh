#!/usr/bin/env bash
# Packs the build as a Debian package, unpacks it into a folder of its own and
# checks it as a fresh machine would see it: the programs in usr/bin, what
# they ship in usr/share/tessaline, a valid menu entry and icon, and a desktop
# program that finds its samples from where it is installed.
#   check_package.sh BUILD_FOLDER WORK_FOLDER
set -euo pipefail
build=$1 work=$2
rm -rf "$work"
mkdir -p "$work/root" "$work/home"
fail() { echo "check_package: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
package=$(ls "$work"/tessaline_*.deb) || fail "no package made"
info=$(dpkg-deb --info "$package")
grep -q 'Depends:.*libqt6widgets6' <<<"$info" || fail "the package does not depend on Qt's widgets"
dpkg-deb -x "$package" "$work/root"
root=$work/root/usr
for file in bin/tessaline bin/tessaline-convert share/tessaline/skins/example.cjs \
    share/applications/tessaline.desktop share/icons/hicolor/scalable/apps/tessaline.svg; do
    [ -f "$root/$file" ] || fail "$file is not in the package"
done
[ -n "$(ls "$root/share/tessaline/Samples")" ] || fail "no samples in the package"
[ ! -e "$root/bin/Samples" ] || fail "the samples belong in share/tessaline, not bin"
desktop-file-validate "$root/share/applications/tessaline.desktop"

# Started from where it is installed, the program records the samples it
# finds; an empty record would mean it looked in the wrong place.
settings=$work/home/.config/Marrowind/Tessaline.conf
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen \
    "$root/bin/tessaline" >"$work/program.log" 2>&1 &
program=$!
for _ in $(seq 300); do
    grep -q '^Output%20Folder=' "$settings" 2>/dev/null && break
    sleep 0.1
done
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
grep -q '^Snapshot=..' "$settings" || fail "the installed program did not find its samples"
"$root/bin/tessaline-convert" --help | grep -q 'Usage: tessaline-convert' ||
    fail "the installed converter does not start"
