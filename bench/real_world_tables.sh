#!/usr/bin/env bash
# The extras for real-world files against the described table: the same
# delimited file (2 million lines, 8 fields, about 100 MB, some fields quoted)
# converted plainly and with --csv --header --escape, best of RUNS each, and
# their ratio; then the peak memory of --csv on a file of SIZE MiB made of
# short records, which must stay flat however large the file.
#   bench/real_world_tables.sh [LINES] [RUNS] [SIZE-MIB]
set -euo pipefail
cd "$(dirname "$0")/.."
lines=${1:-2000000}
runs=${2:-5}
mib=${3:-1024}
work=build/bench/real_world
converter=build/release/src/tessaline-convert
cmake --preset release >/dev/null
cmake --build --preset release --target tessaline-convert >/dev/null
mkdir -p "$work/out"

input=$work/input.csv
if [ ! -f "$input" ] || [ "$(wc -l <"$input")" -ne "$lines" ]; then
    awk -v n="$lines" 'BEGIN {
        for (i = 1; i <= n; i++) {
            printf "%d,item%d,\"%d,%02d\",%s,,%d,\"x \"\"%d\"\" y\",%d\n", i, i % 9973, i % 1000,
                   i % 100, (i % 3 ? "alpha" : "beta <gamma>"), (i * 7) % 100000, i % 97,
                   (i * 13) % 1000
        }
    }' >"$input"
fi

# Best wall seconds and peak KiB over $runs runs, the result removed and the
# disk flushed before each, untimed.
best_of() {
    local best="" peak=0 t m
    for _ in $(seq "$runs"); do
        rm -f "$work/out/input.htm"
        sync
        /usr/bin/time -f '%e %M' -o "$work/time" "$converter" "$@" -o "$work/out" "$input" \
            >/dev/null 2>&1
        read -r t m <"$work/time"
        if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
        [ "$m" -gt "$peak" ] && peak=$m
    done
    echo "$best $peak"
}

read -r plain plain_peak <<<"$(best_of)"
read -r extras extras_peak <<<"$(best_of --csv --header --escape)"
awk -v p="$plain" -v e="$extras" -v pp="$plain_peak" -v ep="$extras_peak" 'BEGIN {
    printf "described table %.3f s (peak %.1f MiB); --csv --header --escape %.3f s (peak %.1f MiB); ratio %.2fx (goal at most 1.3x)\n",
           p, pp / 1024, e, ep / 1024, (p > 0 ? e / p : 0)
}'

# Short records, SIZE MiB of them: memory must not follow the file.
big=$work/big.csv
head -c "$((mib * 1024 * 1024))" < <(yes '"a,b",c,"d""e"') >"$big"
/usr/bin/time -f '%M' -o "$work/peak" "$converter" --csv -o "$work/out" "$big" >/dev/null 2>&1 || true
awk -v s="$mib" '{ printf "--csv on %d MiB of short records: peak %.1f MiB\n", s, $1 / 1024 }' \
    "$work/peak"
rm -f "$big" "$work/out/big.htm"
