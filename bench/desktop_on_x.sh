#!/usr/bin/env bash
# The desktop program on a real X server with a window manager, as a user
# runs a batch: a folder dropped on the list from another program, a real
# click on Start, and the time until "Done." shows; then tessaline-convert on
# the same folder. Sets: mix (500 files of 2,500 lines and 5,000 of 2 KB) and
# small (20,000 files of 2 KB). PERF=1 records a profile of the window's run
# (perf report -i WORK/perf.data). TMPFS=1 keeps inputs and results in
# memory (/dev/shm), so that the disk's swings do not count.
#   [TMPFS=1] bench/desktop_on_x.sh [mix|small]
set -euo pipefail
cd "$(dirname "$0")/.."
set_name=${1:-mix}
cmake --preset release >/dev/null
cmake --build --preset release --target tessaline tessaline-convert pointer_image drag_source \
    layout_points >/dev/null
app=$PWD/build/release/src/desktop/tessaline
converter=$PWD/build/release/src/tessaline-convert
export TESSALINE_HOST_TOOLS=$PWD/build/release/tests/harness
# shellcheck source=tests/harness/harness.sh
source tests/harness/harness.sh
base=$PWD/build/bench
[ "${TMPFS:-0}" = 1 ] && base=/dev/shm/tessaline-bench
harness_begin desktop_on_x "$base/desktop_on_x"

mkdir -p "$work/in" "$work/home/Desktop" "$work/runtime" "$work/cli"
chmod 700 "$work/runtime"
/usr/bin/python3 bench/make_batch.py "$work/in" "$set_name"
files=$(find "$work/in" -type f | wc -l)

# The converter first, its results then removed, each run from flushed disks,
# so that neither pays for the other's writing back.
sync
start=$EPOCHREALTIME
"$converter" --output-dir "$work/cli" "$work/in" 2>/dev/null
end=$EPOCHREALTIME
converter_seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
rm -rf "$work/cli"
sync

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
unset QT_QPA_PLATFORM SESSION_MANAGER
start_display
load_points "$(harness_tool layout_points)"
"$app" >"$work/program.log" 2>&1 &
app_pid=$!
pids+=("$app_pid")
window=$(wait_for_window '^Tessaline$') || fail "the window did not show"
use_window "$window"

drop_on_list 120 "$work/in"
drop_copied || fail "the drop was not taken"
sleep 1

sync
if [ "${PERF:-0}" = 1 ]; then
    perf record -F 499 --call-graph dwarf,16384 -p "$app_pid" -o "$work/perf.data" >/dev/null 2>&1 &
    perf_pid=$!
    sleep 1
fi
# shellcheck disable=SC2086 # the point is "X Y"
move_to ${point[PushButton7]}
start=$EPOCHREALTIME
xdotool click 1
# "Done." comes in a box of the program's title besides the main window.
done_box=""
for _ in $(seq 6000); do
    for w in $(xdotool search --onlyvisible --name '^Tessaline$' 2>/dev/null); do
        [ "$w" != "$window" ] && done_box=$w
    done
    [ -n "$done_box" ] && break
    sleep 0.02
done
end=$EPOCHREALTIME
[ -n "$done_box" ] || fail "no \"Done.\" within two minutes"
if [ "${PERF:-0}" = 1 ]; then
    kill -INT "$perf_pid"
    wait "$perf_pid" || true
fi
results=$(find "$HOME/Desktop" -name '*.htm' | wc -l)
[ "$results" -eq "$files" ] || fail "$results results for $files files"
window_seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')

echo "$set_name, $files files: window ${window_seconds} s from the click on Start to \"Done.\"," \
    "tessaline-convert ${converter_seconds} s, ratio" \
    "$(awk -v a="$window_seconds" -v b="$converter_seconds" 'BEGIN { printf "%.2f", a / b }')x"
