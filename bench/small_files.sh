#!/usr/bin/env bash
# Many small files: the converter against a minimal loop (bench/minimal_loop.cpp)
# on FILES files of about 2 KB, best wall time of RUNS runs each into an empty
# folder; and the system calls per new result and per replacement, counted
# with strace as the difference between runs of 101 files and of 1.
#   bench/small_files.sh [FILES] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."

files=${1:-20000}
runs=${2:-5}
work=build/bench/small
converter=build/release/src/tessaline-convert
loop=build/release/bench/tessaline_minimal_loop

cmake --preset release >/dev/null
cmake --build --preset release --target tessaline-convert tessaline_minimal_loop >/dev/null

mkdir -p "$work/in"
if [ "$(find "$work/in" -name '*.txt' | wc -l)" -ne "$files" ]; then
    echo "generating $files files..."
    rm -rf "$work/in" && mkdir -p "$work/in"
    /usr/bin/python3 - "$work/in" "$files" <<'PY'
import os, random, sys
folder, count = sys.argv[1], int(sys.argv[2])
rnd = random.Random(20261213)
for i in range(count):
    lines = [",".join(str(rnd.randrange(10**6)) for _ in range(6)) for _ in range(50)]
    with open(os.path.join(folder, f"f{i:05d}.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
PY
fi
inputs=()
while IFS= read -r -d '' f; do inputs+=("$f"); done < <(find "$work/in" -name '*.txt' -print0 | sort -z)

# Best wall time in seconds over $runs runs, each into an emptied folder.
best_of() {
    local best="" start end t
    for _ in $(seq "$runs"); do
        rm -rf "$work/out" && mkdir -p "$work/out" && sync
        start=$EPOCHREALTIME
        "$@" >/dev/null 2>&1
        end=$EPOCHREALTIME
        t=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
        if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
    done
    echo "$best"
}

convert_time=$(best_of "$converter" -o "$work/out" "${inputs[@]}")
loop_time=$(best_of "$loop" "$work/out" "${inputs[@]}")
echo "$files files: tessaline-convert ${convert_time} s, minimal loop ${loop_time} s," \
    "ratio $(awk -v a="$convert_time" -v b="$loop_time" 'BEGIN { printf "%.2f", a / b }')"

if command -v strace >/dev/null; then
    calls() {
        strace -f -c -o "$work/strace" "$@" >/dev/null 2>&1
        awk '/ total$/ { print $4 }' "$work/strace"
    }
    # New results into an empty folder; replacements over a first run's.
    per_file() {
        local kind=$1 one many
        rm -rf "$work/out" && mkdir -p "$work/out"
        [ "$kind" = replacement ] && "$converter" -o "$work/out" "${inputs[@]:0:101}"
        many=$(calls "$converter" -o "$work/out" "${inputs[@]:0:101}")
        [ "$kind" = new ] && rm -rf "$work/out" && mkdir -p "$work/out"
        one=$(calls "$converter" -o "$work/out" "${inputs[0]}")
        awk -v a="$many" -v b="$one" 'BEGIN { printf "%.1f", (a - b) / 100 }'
    }
    echo "system calls per file: new result $(per_file new), replacement $(per_file replacement)"
else
    echo "(strace not installed: no system call counts)"
fi
