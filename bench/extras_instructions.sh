#!/usr/bin/env bash
# Instructions per input byte (callgrind, every thread counted) of the
# described table, --csv, and --csv --header --escape --encoding utf-8 on two
# ASCII exports of 200,000 lines: a plain one (one field in ten quoted) and a
# quote-heavy one (two quoted fields a line, "" and markup in every line),
# with the ratios the extras are held to. Inputs and results in memory.
#   bench/extras_instructions.sh [LINES]
set -euo pipefail
cd "$(dirname "$0")/.."
lines=${1:-200000}
# shellcheck source=bench/in_memory.sh
source bench/in_memory.sh extras
command -v valgrind >/dev/null || tools/ensure-packages.sh valgrind

awk -v n="$lines" 'BEGIN { for (i = 1; i <= n; i++)
    printf "%d,item%d,%d.%02d,%s,,%d,%s,%d\n", i, i % 9973, i % 1000, i % 100,
        (i % 10 ? "alpha" : "\"beta, <gamma>\""), (i * 7) % 100000, (i % 3 ? "x y" : "z"),
        (i * 13) % 1000 }' >"$work/plain.csv"
awk -v n="$lines" 'BEGIN { for (i = 1; i <= n; i++)
    printf "%d,item%d,\"%d,%02d\",%s,,%d,\"x \"\"%d\"\" y\",%d\n", i, i % 9973, i % 1000,
        i % 100, (i % 3 ? "alpha" : "beta <gamma>"), (i * 7) % 100000, i % 97,
        (i * 13) % 1000 }' >"$work/quoted.csv"

per_byte() {
    local input=$1
    shift
    valgrind --tool=callgrind --callgrind-out-file="$work/out.cg" \
        "$converter" "$@" -o "$work" "$input" 2>&1 >/dev/null |
        awk -v b="$(stat -c %s "$input")" '/Collected/ { printf "%.1f", $4 / b }'
}
for input in plain quoted; do
    table=$(per_byte "$work/$input.csv")
    csv=$(per_byte "$work/$input.csv" --csv)
    all=$(per_byte "$work/$input.csv" --csv --header --escape --encoding utf-8)
    printf '%-7s table %5s  --csv %5s (%.2fx table, goal 1.5x)  all four %5s (%.2fx --csv, goal 1.3x)\n' \
        "$input" "$table" "$csv" "$(echo "$csv / $table" | bc -l)" "$all" "$(echo "$all / $csv" | bc -l)"
done
