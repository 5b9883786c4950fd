#!/usr/bin/env bash
# Packs the build as its two Debian packages, checks them as Debian does
# (lintian: no error and no warning; the converter's package without Qt; the
# software centres' description valid; both manual pages readable), unpacks
# them into a folder of their own and checks them as a fresh machine would
# see them: the programs in usr/bin, what they ship in usr/share, a valid menu
# entry and icons, and a desktop program that finds its samples from where it
# is installed.
#   check_package.sh BUILD_FOLDER WORK_FOLDER
set -euo pipefail
build=$1 work=$2
rm -rf "$work"
mkdir -p "$work/root" "$work/home"
fail() {
    echo "check_package: $*" >&2
    exit 1
}

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) ||
    {
        cat "$work/cpack.log" >&2
        fail "cpack failed"
    }
converter=$(ls "$work"/tessaline-convert_*.deb) || fail "no converter package made"
desktop=$(ls "$work"/tessaline_*.deb) || fail "no desktop package made"

lintian --tag-display-limit 0 "$converter" "$desktop" >"$work/lintian.log" 2>&1 || true
if grep -E '^(E|W): ' "$work/lintian.log"; then
    fail "lintian has errors or warnings"
fi
grep -q 'Depends:.*libqt6widgets6' <<<"$(dpkg-deb --info "$desktop")" ||
    fail "the desktop package does not depend on Qt's widgets"
! dpkg-deb -f "$converter" Depends | grep -qi qt || fail "the converter's package needs Qt"
[ "$(dpkg-deb -f "$desktop" Recommends)" = "xdg-utils" ] || fail "xdg-utils is not recommended"

dpkg-deb -x "$converter" "$work/root"
dpkg-deb -x "$desktop" "$work/root"
root=$work/root/usr
for file in bin/tessaline bin/tessaline-convert share/tessaline/skins/example.cjs \
    share/applications/tessaline.desktop share/icons/hicolor/scalable/apps/tessaline.svg \
    share/metainfo/example.tessaline.Tessaline.metainfo.xml \
    share/man/man1/tessaline.1.gz share/man/man1/tessaline-convert.1.gz \
    share/doc/tessaline/copyright share/doc/tessaline-convert/changelog.gz; do
    [ -f "$root/$file" ] || fail "$file is not in the packages"
done
for size in 16 24 32 48 64 128 256; do
    icon=$root/share/icons/hicolor/${size}x$size/apps/tessaline.png
    file "$icon" | grep -q "$size x $size" || fail "no $size-pixel icon"
done
[ -n "$(ls "$root/share/tessaline/Samples")" ] || fail "no samples in the package"
[ ! -e "$root/bin/Samples" ] || fail "the samples belong in share/tessaline, not bin"
desktop-file-validate "$root/share/applications/tessaline.desktop"
metainfo=$root/share/metainfo/example.tessaline.Tessaline.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo" || fail "the metainfo does not validate"
# An address that can never resolve fails validation with network checks on.
! grep -q '\.example[/"<]' "$metainfo" || fail "the metainfo names a placeholder address"
for page in tessaline tessaline-convert; do
    MANWIDTH=80 man --warnings -l "$root/share/man/man1/$page.1.gz" >"$work/$page.txt" 2>"$work/man.log"
    [ ! -s "$work/man.log" ] || fail "man warns about $page(1): $(cat "$work/man.log")"
    grep -q "^NAME" "$work/$page.txt" || fail "$page(1) does not read"
done
grep -q "Options" "$work/tessaline.txt" && grep -q "Preview" "$work/tessaline.txt" ||
    fail "tessaline(1) does not document the Options menu"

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
"$root/bin/tessaline-convert" --version | grep -qx 'tessaline-convert 0.1.0' ||
    fail "the installed converter does not start"
