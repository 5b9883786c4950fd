#!/usr/bin/env bash
# Times tessaline-convert on a ~100 MB delimited file (2 million lines, 8
# fields) in table and text mode, against cp of a file as large as each output
# on the same disk: cp marks what the disk and page cache allow. Prints the
# best of a few runs of each, their ratio, and the converter's peak memory.
#   bench/convert_throughput.sh [LINES] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."

lines=${1:-2000000}
runs=${2:-5}
work=build/bench
converter=build/release/src/tessaline-convert

command -v /usr/bin/time >/dev/null || {
    echo "needs /usr/bin/time (Debian package: time)" >&2
    exit 2
}
# Always the converter of the sources as they stand, never a stale binary.
cmake --preset release >/dev/null
cmake --build --preset release --target tessaline-convert >/dev/null

mkdir -p "$work/table" "$work/text"
input="$work/input.csv"
if [ ! -f "$input" ] || [ "$(wc -l <"$input")" -ne "$lines" ]; then
    echo "generating $lines lines..."
    awk -v n="$lines" 'BEGIN {
        for (i = 1; i <= n; i++) {
            printf "%d,item%d,%d.%02d,%s,,%d,x%dy,%d\n", i, i % 9973, i % 1000, i % 100,
                   (i % 3 ? "alpha" : "beta gamma"), (i * 7) % 100000, i % 97, (i * 13) % 1000
        }
    }' >"$input"
fi

# Best wall time in seconds over $runs runs of a command. Before each run, and
# untimed, the old result is removed and dirty pages are flushed, so that no run
# pays for the writeback of another.
best_of() {
    local clean=$1
    shift
    local best="" start end t
    for _ in $(seq "$runs"); do
        rm -f $clean
        sync
        start=$EPOCHREALTIME
        /usr/bin/time -f '%e %M' -o "$work/time" "$@" >/dev/null 2>&1
        end=$EPOCHREALTIME
        tail -n1 "$work/time" >>"$work/last-times"
        t=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
        if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
    done
    echo "$best"
}

# Peak resident memory in KiB of the last timed runs.
peak_kib() { awk '{ if ($2 > m) m = $2 } END { print m }' "$work/last-times"; }

measure() {
    local mode=$1 out="$work/$1/input.htm"
    "$converter" --mode "$mode" --output-dir "$work/$mode" "$input"
    local size
    size=$(stat -c %s "$out")
    : >"$work/last-times"
    local conv
    conv=$(best_of "$out" "$converter" --mode "$mode" --output-dir "$work/$mode" "$input")
    local peak
    peak=$(peak_kib)
    cp "$out" "$work/$mode/reference.htm"
    local copy
    copy=$(best_of "$work/$mode/copy.htm" cp "$work/$mode/reference.htm" "$work/$mode/copy.htm")
    awk -v m="$mode" -v s="$size" -v c="$conv" -v k="$copy" -v p="$peak" 'BEGIN {
        printf "%-5s output %7.1f MB  convert %6.3f s  cp %6.3f s  ratio %5.2fx  peak %5.1f MiB\n",
               m, s / 1e6, c, k, (k > 0 ? c / k : 0), p / 1024
    }'
    rm -f "$work/$mode/reference.htm" "$work/$mode/copy.htm"
}

echo "input: $(stat -c %s "$input" | awk '{ printf "%.1f MB", $1 / 1e6 }'), $lines lines"
measure table
measure text
