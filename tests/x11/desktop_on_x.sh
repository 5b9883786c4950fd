#!/usr/bin/env bash
# Starts the desktop program on a real X server with a window manager and
# drives it with real input only, as a person would: the pointer over a
# button and over a frame read back from the X server, the samples loaded and
# converted, files from two folders added through the real file dialog. The
# results are compared byte for byte with tessaline-convert's; a screenshot
# stays in the work folder.
#   desktop_on_x.sh PROGRAM CONVERTER POINTER_PROBE WORK_FOLDER
set -euo pipefail
app=$1 converter=$2 probe=$3 work=$4

rm -rf "$work"
mkdir -p "$work/home/Desktop" "$work/runtime" "$work/expected"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
unset QT_QPA_PLATFORM SESSION_MANAGER

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT
fail() {
    echo "desktop_on_x: $*" >&2
    import -window root "$work/failure.png" 2>/dev/null || true
    exit 1
}

# A display of its own, whichever number is free.
source "$(dirname "$0")/x_display.sh"
start_display "$work"

"$app" >"$work/program.log" 2>&1 &
pids+=($!)
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tessaline$' | head -n 1) ||
    fail "the window did not show"
sleep 1  # settled where the window manager puts it
read -r x0 y0 < <(window_origin "$window")

# Pixel centres of the controls, from the layout's twips (15 to a pixel).
add_files=(136 371); start=(796 371); clear_list=(136 406); load_samples=(400 406)
frame1=(1050 130); background=(530 200)

move() { xdotool mousemove $((x0 + $1 - 1)) $((y0 + $2)); sleep 0.1; xdotool mousemove $((x0 + $1)) $((y0 + $2)); sleep 0.3; }
click() { move "$@"; xdotool click 1; }
pointer() { move "$@"; "$probe"; }
# The newest message box or dialog besides the main window.
other_window() {
    local title=$1
    for _ in $(seq 100); do
        for w in $(xdotool search --onlyvisible --name "$title" 2>/dev/null); do
            [ "$w" != "$window" ] && { echo "$w"; return 0; }
        done
        sleep 0.1
    done
    return 1
}
answer() {  # waits for a box titled $1, then presses $2 in it
    local box
    box=$(other_window "$1") || fail "no \"$1\" box came"
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    xdotool key --clearmodifiers "$2"
    sleep 0.5
}

# The hand over a push button, the arrow over a frame and over the window.
hand=$(pointer "${load_samples[@]}")
arrow=$(pointer "${frame1[@]}")
plain=$(pointer "${background[@]}")
[ "$hand" != "$arrow" ] || fail "the same pointer over a button and a frame: $hand"
[ "$arrow" = "$plain" ] || fail "the frame shows $arrow, the window $plain"
[ "$(pointer "${start[@]}")" = "$hand" ] || fail "no hand over Start Converting To HTML"
echo "pointer over a button: $hand; over a frame: $arrow"

samples=$(dirname "$app")/Samples
click "${load_samples[@]}"
answer '^Tessaline$' Escape          # no, do not open the samples folder
click "${start[@]}"
answer '^Tessaline$' Return          # "Done."
"$converter" --output-dir "$work/expected" "$samples"/* 2>"$work/converter.log"
for expected in "$work/expected"/*.htm; do
    cmp "$expected" "$HOME/Desktop/$(basename "$expected")" ||
        fail "$(basename "$expected") differs from tessaline-convert's"
done
echo "samples: $(ls "$work/expected" | wc -l) results, byte for byte"

# Two files from two folders, and a decoy where the first folder's name is.
mkdir -p "$work/a" "$work/b" "$work/two"
printf '1,2\n' >"$work/a/x.txt"
printf '3,4\n' >"$work/b/notes.txt"
printf 'decoy\n' >"$work/a/notes.txt"
click "${clear_list[@]}"
click "${add_files[@]}"
dialog=$(other_window 'Add File') || fail "the open-file dialog did not come"
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
xdotool type --delay 5 "\"$work/a/x.txt\" \"$work/b/notes.txt\""
xdotool key Return
sleep 1
import -window root "$work/screenshot.png" 2>/dev/null || true
click "${start[@]}"
answer '^Tessaline$' Return
"$converter" --output-dir "$work/two" "$work/a/x.txt" "$work/b/notes.txt"
for name in x.htm notes.htm; do
    cmp "$work/two/$name" "$HOME/Desktop/$name" || fail "$name is not the chosen file's"
done
echo "two folders: both chosen files converted"

grep -qxF "Output%20Folder=$HOME/Desktop/" "$XDG_CONFIG_HOME/Marrowind/Tessaline.conf" ||
    fail "the settings were not kept"
