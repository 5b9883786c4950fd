#!/usr/bin/env bash
# The Windows program under Wine on an X server of its own, driven with real
# input only: the pointer over a button and a frame moved by the X server's
# own input and read back from it (XFixes), then the driver, a Windows
# program, checks the layout, runs the samples through the window's buttons
# and message boxes, and reads the registry. The results are compared byte
# for byte with the converter's; a screenshot stays in the work folder.
#   run_on_x.sh TESSALINE.exe DRIVER.exe CONVERTER.exe WORK_FOLDER
# (TESSALINE_HOST_TOOLS names the release build's helper programs)
set -euo pipefail
app=$1 driver=$2 converter=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/harness/harness.sh
source "$here/../harness/harness.sh"
# shellcheck source=tools/wine-env.sh
source "$here/../../tools/wine-env.sh"
harness_begin run_on_x "$4"
mkdir -p "$work/expected"
native() { echo "Z:${1//\//\\}"; }
forget_settings() { wine reg delete 'HKCU\Software\Marrowind\Tessaline' /f >/dev/null 2>&1 || true; }
on_exit forget_settings

start_display
load_points "$(harness_tool layout_points)"
# A first start: nothing remembered yet.
forget_settings
wine "$app" >"$work/program.log" 2>&1 &
pids+=($!)
window=$(wait_for_window '^Tessaline$') || fail "the window did not show"
use_window "$window"
# shellcheck disable=SC2086 # each point is "X Y"
{
    hand=$(pointer_at ${point[PushButton5]})
    frame=$(pointer_at ${point[Frame1.corner]})
    plain=$(pointer_at ${point[background]})
}
[ "$hand" != "$frame" ] || fail "the same pointer over a button and a frame: $hand"
[ "$frame" = "$plain" ] || fail "the frame shows $frame, the window $plain"
echo "pointer over a button: $hand; over a frame: $frame"

# Two files dragged from another program and dropped on the list, through
# the X server's own drag and drop.
mkdir -p "$work/dropped"
printf 'one,1\n' >"$work/dropped/one.txt"
printf 'two,2\n' >"$work/dropped/two.txt"
drop_on_list 10 "$work/dropped/one.txt" "$work/dropped/two.txt"
import -window root "$work/screenshot.png" 2>/dev/null || true

# Two more files, chosen through the open-file dialog.
mkdir -p "$work/chosen"
printf 'three,3\n' >"$work/chosen/three.txt"
printf 'four,4\n' >"$work/chosen/four.txt"
# More files than the open-file dialog holds, and a folder of 5,000 to walk.
mkdir -p "$work/many" "$work/walk"
for i in $(seq -w 1 800); do
    : >"$work/many/a-rather-long-name-for-a-large-selection-0$i.txt"
done
for i in $(seq 5000); do printf 'w,%s\n' "$i" >"$work/walk/w$i.txt"; done
# The driver asks for the pointer the X server shows with a file ask-NAME;
# the answer comes in answer-NAME.
mkdir -p "$work/pointers"
answer_pointers() {
    local ask name
    while :; do
        for ask in "$work"/pointers/ask-*; do
            [ -e "$ask" ] || continue
            name=${ask##*/ask-}
            "$(harness_tool pointer_image)" >"$work/pointers/answer-$name.part"
            mv "$work/pointers/answer-$name.part" "$work/pointers/answer-$name"
            rm -f "$ask"
        done
        sleep 0.05
    done
}
answer_pointers &
pids+=($!)
wine "$driver" --add "$(native "$work/chosen")" three.txt four.txt --many "$(native "$work/many")" \
    800 --walk "$(native "$work/walk")" 5000 --pointers "$(native "$work/pointers")" \
    >"$work/driver.log" 2>&1 ||
    {
        cat "$work/driver.log"
        fail "the driver failed"
    }
grep -a -v -E '^[0-9a-f]{4}:' "$work/driver.log"
folder=$(sed -n 's/^output folder: //p' "$work/driver.log" | tr -d '\r')
for sample in "$(dirname "$app")"/Samples/* "$work/dropped"/* "$work/chosen"/*; do
    wine "$converter" --output-dir "$(native "$work/expected")" "$(native "$sample")" \
        >>"$work/converter.log" 2>&1
done
echo "dropped, chosen and sample files: $(same_as_converter "$work/expected" "$(winepath -u "$folder")")"
