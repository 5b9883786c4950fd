#!/usr/bin/env bash
# The Windows window under Wine against tessaline-convert.exe under Wine on
# the same files: a folder is dropped on the window's list from another
# program, then Start is pressed and the time to "Done." taken. Sets (see
# bench/make_batch.py): mix, small. Builds what it measures first (the
# windows preset and the release build's test helpers). Run by hand.
#   bench/win32_window_throughput.sh [mix|small]
set -euo pipefail
cd "$(dirname "$0")/.."
set_name=${1:-mix}
build=build/windows
cmake --preset release >/dev/null
cmake --build --preset release --target pointer_image drag_source layout_points >/dev/null
cmake --preset windows >/dev/null
cmake --build --preset windows >/dev/null
export TESSALINE_HOST_TOOLS=$PWD/build/release/tests/harness
# shellcheck source=tools/wine-env.sh
source tools/wine-env.sh
# shellcheck source=tests/harness/harness.sh
source tests/harness/harness.sh
harness_begin win32_window_throughput "$PWD/build/bench/win32"
native() { echo "Z:${1//\//\\}"; }

mkdir -p "$work/in" "$work/out" "$work/out2"
/usr/bin/python3 bench/make_batch.py "$work/in" "$set_name"
files=$(find "$work/in" -type f | wc -l)
# The converter first, from flushed disks, so that neither run pays for the
# other's writing back.
sync
start=$(date +%s.%N)
wine "$build/src/tessaline-convert.exe" --output-dir "$(native "$work/out2")" "$(native "$work/in")" \
    >/dev/null 2>&1
end=$(date +%s.%N)
converter_seconds=$(echo "$end - $start" | bc -l)
sync

start_display
load_points "$(harness_tool layout_points)"
wine reg delete 'HKCU\Software\Marrowind\Tessaline' /f >/dev/null 2>&1 || true
wine reg add 'HKCU\Software\Marrowind\Tessaline' /v 'Output Folder' /d "$(native "$work/out")\\" /f \
    >/dev/null 2>&1
wine "$build/src/win32_desktop/tessaline.exe" >"$work/program.log" 2>&1 &
pids+=($!)
window=$(wait_for_window '^Tessaline$') || fail "the window did not show"
use_window "$window"

# The driver below waits for the walk's rows.
drop_on_list 0 "$work/in"
# shellcheck disable=SC2086 # the point is "X Y"
move_to ${point[background]}
window_seconds=$(wine "$build/tests/tessaline_window_driver.exe" --time-batch "$files" 2>/dev/null |
    sed -n 's/^batch through the window: \([0-9.]*\) s.*/\1/p')
[ -n "$window_seconds" ] || fail "the batch through the window did not finish"
converted=$(find "$work/out" -type f | wc -l)
printf '%s, window: %s files in %.3f s; tessaline-convert.exe: %.3f s; ratio %.2fx\n' "$set_name" \
    "$converted" "$window_seconds" "$converter_seconds" \
    "$(echo "$window_seconds / $converter_seconds" | bc -l)"
