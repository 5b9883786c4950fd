#!/usr/bin/env bash
# The Windows window under Wine against tessaline-convert.exe under Wine on
# the same files: FILES files of 2 KB are dropped on the window's list from
# another program, then Start is pressed and the time to "Done." taken.
# Needs the windows build (tools/test-windows.sh) and what its window test
# needs. Run by hand.
#   bench/win32_window_throughput.sh [FILES]
set -euo pipefail
cd "$(dirname "$0")/.."
files=${1:-20000}
build=build/windows
work=$PWD/build/bench/win32
export WINEPREFIX="$PWD/$build/wineprefix" HOME="$PWD/$build/home" WINEDEBUG=-all \
    LANG=C.UTF-8 LC_ALL=C.UTF-8 WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$work"
mkdir -p "$work/in" "$work/out"
fail() { echo "win32_window_throughput: $*" >&2; exit 1; }
line=$(printf '%0199d,' 0)
for i in $(seq "$files"); do
    printf '%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n' "$line" "$line" "$line" "$line" "$line" \
        "$line" "$line" "$line" "$line" "$line" >"$work/in/f$i.txt"
done

pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT
source tests/x11/x_display.sh
start_display "$work"
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -fPIC tests/x11/drag_source.cpp -o "$work/drag_source" \
    $(pkg-config --cflags --libs Qt6Widgets)

wine reg delete 'HKCU\Software\Marrowind\Tessaline' /f >/dev/null 2>&1 || true
wine reg add 'HKCU\Software\Marrowind\Tessaline' /v 'Output Folder' /d "Z:${work//\//\\}\\out\\" /f \
    >/dev/null 2>&1
wine "$build/src/win32_desktop/tessaline.exe" >"$work/program.log" 2>&1 &
pids+=($!)
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tessaline$' | head -n 1)
sleep 2
read -r x0 y0 < <(window_origin "$window")

"$work/drag_source" "$work/in" >"$work/drag.log" 2>&1 &
pids+=($!)
source_window=$(timeout 30 xdotool search --sync --onlyvisible --name '^drag source$' | head -n 1)
sleep 1
drag_onto "$source_window" $((x0 + 200)) $((y0 + 200))
xdotool mousemove $((x0 + 530)) $((y0 + 200))
window_seconds=$(wine "$build/tests/tessaline_window_driver.exe" --time-batch "$files" 2>/dev/null |
    sed -n 's/^batch through the window: \([0-9.]*\) s.*/\1/p')
[ -n "$window_seconds" ] || fail "the batch through the window did not finish"
converted=$(ls "$work/out" | wc -l)
rm -rf "$work/out2"
mkdir -p "$work/out2"
start=$(date +%s.%N)
wine "$build/src/tessaline-convert.exe" --output-dir "Z:${work//\//\\}\\out2" "Z:${work//\//\\}\\in" \
    >/dev/null 2>&1
end=$(date +%s.%N)
converter_seconds=$(echo "$end - $start" | bc -l)
printf 'window: %s files in %.3f s; tessaline-convert.exe: %.3f s; ratio %.2fx (goal at most 1.5x)\n' \
    "$converted" "$window_seconds" "$converter_seconds" "$(echo "$window_seconds / $converter_seconds" | bc -l)"
