#!/usr/bin/env bash
# The folder walk (as a dropped folder starts it) against find on a tree of
# FOLDERS folders holding 10 files each: best wall time of RUNS runs each,
# warm cache, and system calls per entry of each, counted with strace.
#   bench/folder_walk.sh [FOLDERS] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."

folders=${1:-10000}
runs=${2:-7}
work=build/bench/walk
walker=build/release/bench/tessaline_walk_bench

cmake --preset release >/dev/null
cmake --build --preset release --target tessaline_walk_bench >/dev/null

tree="$work/tree-$folders"
if [ ! -d "$tree" ]; then
    echo "making $folders folders of 10 files..."
    /usr/bin/python3 - "$tree.part" "$folders" <<'PY'
import os, sys
root, count = sys.argv[1], int(sys.argv[2])
side = max(1, int(count ** 0.5))
for i in range(count):
    folder = os.path.join(root, f"a{i // side}", f"b{i % side}")
    os.makedirs(folder)
    for f in range(10):
        open(os.path.join(folder, f"F{f}.txt"), "w").close()
PY
    mv "$tree.part" "$tree"
fi
entries=$(find "$tree" | wc -l)

best_of() {
    local best="" start end t
    for _ in $(seq "$runs"); do
        start=$EPOCHREALTIME
        "$@" >/dev/null
        end=$EPOCHREALTIME
        t=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }')
        if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
    done
    echo "$best"
}

walk_time=$(best_of "$walker" "$tree" txt)
find_time=$(best_of find "$tree" -name '*.txt')
echo "$entries entries: walk ${walk_time} s, find ${find_time} s," \
    "ratio $(awk -v a="$walk_time" -v b="$find_time" 'BEGIN { printf "%.2f", a / b }')"
if command -v strace >/dev/null; then
    per_entry() {
        strace -c -o "$work/strace" "$@" >/dev/null 2>&1
        awk -v n="$entries" '/ total$/ { printf "%.2f", $4 / n }' "$work/strace"
    }
    echo "system calls per entry: walk $(per_entry "$walker" "$tree" txt)," \
        "find $(per_entry find "$tree" -name '*.txt')"
fi
