#!/usr/bin/env bash
# Peak memory of tessaline-convert on one line of SIZE MiB (default 1024):
# the line is held whole, so memory follows the line, never the file.
#   bench/huge_line.sh [SIZE-MIB]
set -euo pipefail
cd "$(dirname "$0")/.."
mib=${1:-1024}
work=build/bench/huge
converter=build/release/src/tessaline-convert
# Always the converter of the sources as they stand, never a stale binary.
cmake --preset release >/dev/null
cmake --build --preset release --target tessaline-convert >/dev/null
mkdir -p "$work"
head -c "$((mib * 1024 * 1024))" /dev/zero | tr '\0' 'x' >"$work/line.txt"
for mode in table text; do
    /usr/bin/time -f "%M" -o "$work/peak" "$converter" --mode "$mode" --output-dir "$work" "$work/line.txt"
    awk -v m="$mode" -v s="$mib" '{ printf "%-5s one line of %d MiB: peak %.0f MiB (%.2f x the line)\n", m, s, $1 / 1024, $1 / 1024 / s }' "$work/peak"
done
rm -f "$work/line.txt" "$work/line.htm"
