#!/usr/bin/env bash
# Starts the desktop program on a real X server with a window manager and
# drives it with real input only, as a person would: the pointer over a
# button and over a frame read back from the X server, the samples loaded and
# converted, files from two folders added through the real file dialog, a
# folder dropped, a row Ctrl+clicked and deleted, the pointer read over the
# list during a run. The results are compared byte for byte with
# tessaline-convert's; a screenshot stays in the work folder.
#   desktop_on_x.sh PROGRAM CONVERTER WORK_FOLDER   (TESSALINE_HOST_TOOLS set)
set -euo pipefail
app=$1 converter=$2
# shellcheck source=tests/harness/harness.sh
source "$(dirname "$0")/../harness/harness.sh"
harness_begin desktop_on_x "$3"

mkdir -p "$work/home/Desktop" "$work/runtime" "$work/expected"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
unset QT_QPA_PLATFORM SESSION_MANAGER

start_display
load_points "$(harness_tool layout_points)"
"$app" >"$work/program.log" 2>&1 &
pids+=($!)
window=$(wait_for_window '^Tessaline$') || fail "the window did not show"
use_window "$window"

# A box or dialog titled $1 besides the main window; $2 pressed in it.
answer() {
    local box
    box=$(wait_for_window "$1" "$window") || fail "no \"$1\" box came"
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    xdotool key --clearmodifiers "$2"
    wait_until 10 sh -c "! xdotool search --onlyvisible --name '$1' | grep -qx '$box'" ||
        fail "the \"$1\" box stayed after $2"
}

# The hand over a push button, the arrow over a frame and over the window.
# shellcheck disable=SC2086 # each point is "X Y"
{
    hand=$(pointer_at ${point[PushButton5]})
    arrow=$(pointer_at ${point[Frame1.corner]})
    plain=$(pointer_at ${point[background]})
    over_start=$(pointer_at ${point[PushButton7]})
}
[ "$hand" != "$arrow" ] || fail "the same pointer over a button and a frame: $hand"
[ "$arrow" = "$plain" ] || fail "the frame shows $arrow, the window $plain"
[ "$over_start" = "$hand" ] || fail "no hand over Start Converting To HTML"
echo "pointer over a button: $hand; over a frame: $arrow"

# shellcheck disable=SC2086
click_at ${point[PushButton5]}
answer '^Tessaline$' Escape # no, do not open the samples folder
# shellcheck disable=SC2086
click_at ${point[PushButton7]}
answer '^Tessaline$' Return # "Done."
"$converter" --output-dir "$work/expected" "$(dirname "$app")"/Samples/* 2>"$work/converter.log"
echo "samples: $(same_as_converter "$work/expected" "$HOME/Desktop")"

# Two files from two folders, and a decoy where the first folder's name is.
mkdir -p "$work/a" "$work/b" "$work/two"
printf '1,2\n' >"$work/a/x.txt"
printf '3,4\n' >"$work/b/notes.txt"
printf 'decoy\n' >"$work/a/notes.txt"
# shellcheck disable=SC2086
{
    click_at ${point[PushButton3]}
    click_at ${point[PushButton2]}
}
dialog=$(wait_for_window 'Add File' "$window") || fail "the open-file dialog did not come"
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
xdotool type --delay 5 "\"$work/a/x.txt\" \"$work/b/notes.txt\""
xdotool key Return
wait_until 10 sh -c "! xdotool search --onlyvisible --name 'Add File' | grep -q ." ||
    fail "the open-file dialog stayed open"
import -window root "$work/screenshot.png" 2>/dev/null || true
# shellcheck disable=SC2086
click_at ${point[PushButton7]}
answer '^Tessaline$' Return
"$converter" --output-dir "$work/two" "$work/a/x.txt" "$work/b/notes.txt"
echo "two folders: $(same_as_converter "$work/two" "$HOME/Desktop")"

# A folder of many files dropped on the list from another program.
mkdir -p "$work/many"
/usr/bin/python3 -c '
import sys
for i in range(12000):
    open(f"{sys.argv[1]}/m{i:05d}.txt", "w").write("a,b,c\n" * 300)
' "$work/many"
drop_on_list 60 "$work/many"
drop_copied || fail "the folder drop was not taken"
read -r x0 y0 <<<"$origin"
read -r lx ly <<<"${point[ListView1]}"

# The share of a row's pixels right of the pointer in the highlight's strong
# blue: a row shown selected is filled with it (the row under the pointer
# of a row merely current is at most a pale tint).
row_filled() {
    import -window root -crop "160x1+$((x0 + lx + 60))+$((y0 + ly))" -depth 8 txt:- 2>/dev/null |
        awk -F'[(),]' 'NR > 1 { n++; if ($3 + 0 < 128 && $5 - $3 > 80) f++ }
                       END { print (n ? int(100 * f / n) : 0) }'
}
# shellcheck disable=SC2086
click_at ${point[ListView1]}
[ "$(row_filled)" -ge 60 ] || fail "a click did not show its row selected"
sleep 0.8 # not a double-click, which removes the row
xdotool keydown ctrl click 1 keyup ctrl
sleep 0.3
[ "$(row_filled)" -ge 60 ] || fail "Ctrl+click left the row unshown"
xdotool key Delete
echo "Ctrl+click on the selected row: still shown selected; Delete removed it"

# During the run the list shows the hourglass as the rest of the window does.
# shellcheck disable=SC2086
click_at ${point[PushButton7]}
sleep 0.3
xdotool mousemove $((x0 + lx)) $((y0 + ly))
sleep 0.2
over_list=$("$(harness_tool pointer_image)")
read -r bx by <<<"${point[background]}"
xdotool mousemove $((x0 + bx)) $((y0 + by))
sleep 0.2
over_window=$("$(harness_tool pointer_image)")
# The busy pointer may be animated: its frames differ, but it is neither the
# arrow nor the hand.
for shown in "$over_window" "$over_list"; do
    [ "$shown" != "$plain" ] && [ "$shown" != "$hand" ] ||
        fail "during the run the window shows $over_window, the list $over_list (arrow: $plain)"
done
answer '^Tessaline$' Return # "Done."
echo "during a run: $over_list over the list and the window"

# The Options menu by keyboard alone: Alt+O, the arrows and Return.
menu() {
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key --clearmodifiers alt+o
    sleep 0.3
    xdotool key --delay 80 "$@" Return
    sleep 0.3
}
menu                          # Quoted fields (CSV)
menu Down Down Down           # Whole HTML document
menu Down Down Down Down Down Right Down Down Down Down Down  # Input encoding, UTF-16
settings=$XDG_CONFIG_HOME/Marrowind/Tessaline.conf
for line in "Output%20Folder=$HOME/Desktop/" "Quoted%20Fields=True" "Whole%20Document=True" \
    "Input%20Encoding=utf-16"; do
    wait_until 5 grep -qxF "$line" "$settings" || fail "$line is not in the settings"
done
! grep -q '^Header%20Row=' "$settings" || fail "an item not chosen was stored"
echo "Options menu: three choices by keyboard, each stored"

# The access keys: Alt+O, I for the encodings, 8 for UTF-8; P for "Preview…".
menu_keys() {
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key --clearmodifiers alt+o
    sleep 0.3
    xdotool key --delay 80 "$@"
    sleep 0.3
}
menu_keys i 8
wait_until 5 grep -qxF "Input%20Encoding=utf-8" "$settings" || fail "Alt+O I 8 did not choose UTF-8"
menu_keys p
preview=$(wait_for_window '^Preview: ' "$window") || fail "Preview... opened no dialog"
import -window root "$work/preview.png" 2>/dev/null || true
xdotool windowactivate --sync "$preview" 2>/dev/null || true
xdotool key --clearmodifiers Escape
wait_until 10 sh -c "! xdotool search --onlyvisible --name '^Preview: ' | grep -qx '$preview'" ||
    fail "Esc did not shut the preview"
echo "access keys: UTF-8 chosen and Preview opened by them, Esc shut it"
