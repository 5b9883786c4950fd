#!/usr/bin/env bash
# The Windows program under Wine on an X server of its own, driven with real
# input only: the pointer over a button and a frame moved by the X server's
# own input and read back from it (XFixes), then the driver, a Windows
# program, checks the layout, runs the samples through the window's buttons
# and message boxes, and reads the registry. The results are compared byte
# for byte with the converter's; a screenshot stays in the work folder.
#   run_on_x.sh TESSALINE.exe DRIVER.exe CONVERTER.exe WORK_FOLDER
set -euo pipefail
app=$1 driver=$2 converter=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/expected"
fail() {
    echo "run_on_x: $*" >&2
    import -window root "$work/failure.png" 2>/dev/null || true
    exit 1
}
native() { echo "Z:${1//\//\\}"; }

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wine reg delete 'HKCU\Software\Marrowind\Tessaline' /f >/dev/null 2>&1 || true
}
trap cleanup EXIT

g++ -std=c++20 -O2 "$here/../x11/pointer_image.cpp" -o "$work/pointer_image" -lX11 -lXfixes ||
    fail "cannot build the pointer probe"
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -fPIC "$here/../x11/drag_source.cpp" -o "$work/drag_source" \
    $(pkg-config --cflags --libs Qt6Widgets) || fail "cannot build the drag source"
source "$here/../x11/x_display.sh"
start_display "$work"

# A first start: nothing remembered yet.
wine reg delete 'HKCU\Software\Marrowind\Tessaline' /f >/dev/null 2>&1 || true
wine "$app" >"$work/program.log" 2>&1 &
pids+=($!)
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tessaline$' | head -n 1) ||
    fail "the window did not show"
sleep 2
read -r x0 y0 < <(window_origin "$window")
pointer() {
    xdotool mousemove $((x0 + $1 - 1)) $((y0 + $2)); sleep 0.2
    xdotool mousemove $((x0 + $1)) $((y0 + $2)); sleep 0.5
    "$work/pointer_image"
}
hand=$(pointer 400 406)     # Load Sample/Example Files
frame=$(pointer 1050 130)   # Frame1
plain=$(pointer 530 200)    # the window between the list and the frames
[ "$hand" != "$frame" ] || fail "the same pointer over a button and a frame: $hand"
[ "$frame" = "$plain" ] || fail "the frame shows $frame, the window $plain"
echo "pointer over a button: $hand; over a frame: $frame"

# Two files dragged from another program and dropped on the list, through
# the X server's own drag and drop.
mkdir -p "$work/dropped"
printf 'one,1\n' >"$work/dropped/one.txt"
printf 'two,2\n' >"$work/dropped/two.txt"
"$work/drag_source" "$work/dropped/one.txt" "$work/dropped/two.txt" >"$work/drag.log" 2>&1 &
pids+=($!)
source_window=$(timeout 30 xdotool search --sync --onlyvisible --name '^drag source$' | head -n 1) ||
    fail "the drag source did not show"
sleep 1
drag_onto "$source_window" $((x0 + 200)) $((y0 + 200))
sleep 1
import -window root "$work/screenshot.png" 2>/dev/null || true

# Two more files, chosen through the open-file dialog.
mkdir -p "$work/chosen"
printf 'three,3\n' >"$work/chosen/three.txt"
printf 'four,4\n' >"$work/chosen/four.txt"
wine "$driver" --add "$(native "$work/chosen")" three.txt four.txt >"$work/driver.log" 2>&1 ||
    { cat "$work/driver.log"; fail "the driver failed"; }
grep -a -v -E '^[0-9a-f]{4}:' "$work/driver.log"
folder=$(sed -n 's/^output folder: //p' "$work/driver.log" | tr -d '\r')
results=$(winepath -u "$folder")
samples=$(dirname "$app")/Samples
for sample in "$samples"/* "$work/dropped"/* "$work/chosen"/*; do
    wine "$converter" --output-dir "$(native "$work/expected")" "$(native "$sample")" \
        >>"$work/converter.log" 2>&1
done
for expected in "$work/expected"/*.htm; do
    cmp "$expected" "$results/$(basename "$expected")" ||
        fail "$(basename "$expected") differs from the converter's"
done
echo "dropped, chosen and sample files: $(ls "$work/expected" | wc -l) results through the window, byte for byte"
