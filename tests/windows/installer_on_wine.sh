#!/usr/bin/env bash
# The Windows installer as people run it, under Wine in a prefix of its own:
# built by CPack, installed silently once for the current user and once for
# all users, then the program, its Start-menu entry, its samples and its
# version are looked for, the installed converter started, and after a silent
# uninstall nothing may be left but the user's settings.
#   installer_on_wine.sh BUILD_FOLDER VERSION_INFO.exe WORK_FOLDER
set -euo pipefail
build=$1 version_info=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
fail() {
    echo "installer_on_wine: $*" >&2
    exit 1
}

(cd "$build" && cpack -G NSIS -B "$work/package" >"$work/cpack.log" 2>&1) ||
    {
        cat "$work/cpack.log" >&2
        fail "cpack failed"
    }
installer=$(ls "$work"/package/tessaline-*-win32.exe) || fail "no installer made"

export TESSALINE_WINEPREFIX="$work/prefix"
# shellcheck source=tools/wine-env.sh
source "$here/../../tools/wine-env.sh"
trap 'wineserver -k 2>/dev/null || true' EXIT
drive=$WINEPREFIX/drive_c
settings='HKCU\Software\Marrowind\Tessaline'

installed() { find "$drive" -name "$1" -not -path "$drive/windows/*" 2>/dev/null; }
# The version resource every program and the setup itself carry.
has_version() {
    local details
    details=$(wine "$version_info" "$(winepath -w "$1")" 2>/dev/null | tr -d '\r')
    for line in ProductName=Tessaline CompanyName=Marrowind FileVersion=0.1.0 \
        ProductVersion=0.1.0; do
        grep -qx "$line" <<<"$details" || fail "$(basename "$1") has no $line: $details"
    done
}
has_version "$installer"

for mode in CurrentUser AllUsers; do
    wine "$installer" /S "/$mode" >"$work/install-$mode.log" 2>&1 || fail "$mode: the installer failed"
    wineserver -w
    program=$(installed tessaline.exe)
    [ "$(wc -l <<<"$program")" -eq 1 ] && [ -n "$program" ] || fail "$mode: program at '$program'"
    folder=$(dirname "$program")
    link=$(installed Tessaline.lnk)
    case $mode in
        CurrentUser)
            [[ $folder == */users/*/AppData/Local/Programs/Tessaline ]] ||
                fail "a user's install went to $folder"
            [[ $link == */users/*/Start\ Menu/Programs/Tessaline.lnk ]] ||
                fail "a user's Start-menu entry is at '$link'"
            ;;
        AllUsers)
            [[ $folder == */Program\ Files*/Tessaline ]] || fail "an install for all went to $folder"
            [[ $link == */ProgramData/*/Start\ Menu/Programs/Tessaline.lnk ]] ||
                fail "the Start-menu entry for all is at '$link'"
            ;;
    esac
    for file in tessaline-convert.exe HAND-M.CUR LICENSE.txt README.txt Uninstall.exe \
        Samples/prose-paragraph.txt; do
        [ -f "$folder/$file" ] || fail "$mode: $file is not installed"
    done
    version=$(wine "$folder/tessaline-convert.exe" --version 2>/dev/null | tr -d '\r' | head -n 1)
    [ "$version" = "tessaline-convert 0.1.0" ] || fail "$mode: the installed converter says '$version'"
    for exe in tessaline.exe tessaline-convert.exe Uninstall.exe; do
        has_version "$folder/$exe"
    done
    echo "$mode: installed in ${folder#"$drive"/}, with its Start-menu entry and version"

    wine reg add "$settings" /v Text3 /d ';' /f >/dev/null 2>&1
    wine "$folder/Uninstall.exe" /S "/$mode" >"$work/uninstall-$mode.log" 2>&1 ||
        fail "$mode: the uninstaller failed"
    wineserver -w
    [ ! -e "$folder" ] || fail "$mode: left behind: $(find "$folder")"
    [ -z "$(installed Tessaline.lnk)" ] || fail "$mode: the Start-menu entry stayed"
    wine reg query "$settings" /v Text3 2>/dev/null | grep -q 'Text3' ||
        fail "$mode: the uninstaller took the user's settings"
    echo "$mode: uninstalled; the settings stay"
done
