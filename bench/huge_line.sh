#!/usr/bin/env bash
# Peak memory of tessaline-convert on one line of SIZE MiB (default 200) in
# every mode: lines too long to hold are read in parts, so memory stays flat
# whatever a line's length. Inputs and results live in memory (/dev/shm when
# there is one), so the disk's swings do not count.
#   bench/huge_line.sh [SIZE-MIB]
set -euo pipefail
cd "$(dirname "$0")/.."
mib=${1:-200}
# shellcheck source=bench/in_memory.sh
source bench/in_memory.sh huge
bytes=$((mib * 1024 * 1024))
head -c "$bytes" /dev/zero | tr '\0' 'x' >"$work/plain.txt"
head -c "$((bytes / 2))" /dev/zero | tr '\0' 'x' | sed 's/xx/x,/g' >"$work/fields.txt"
{ printf '"'; head -c "$bytes" /dev/zero | tr '\0' 'x'; } >"$work/open_quote.csv"
{ printf '"'; head -c "$bytes" /dev/zero | tr '\0' '\n'; printf '",y\n'; } >"$work/breaks.csv"

peak() {
    local what=$1 input=$2
    shift 2
    /usr/bin/time -f "%M" -o "$work/peak" "$converter" "$@" --output-dir "$work" "$input" 2>/dev/null ||
        true # an unclosed quote fails the file, which is still written
    tail -n 1 "$work/peak" | awk -v w="$what" '{ printf "%-34s peak %4.0f MiB\n", w, $1 / 1024 }'
}
echo "one line of $mib MiB:"
peak "table" "$work/plain.txt"
peak "table, a field every 2 bytes" "$work/fields.txt"
peak "table, a 3-byte separator" "$work/fields.txt" -s 'x,x'
peak "text" "$work/plain.txt" -m text
peak "text --escape" "$work/plain.txt" -m text --escape
peak "--csv, a quote never closed" "$work/open_quote.csv" --csv
peak "--csv, line breaks in one field" "$work/breaks.csv" --csv
peak "--csv --escape --encoding utf-8" "$work/open_quote.csv" --csv --escape --encoding utf-8
