#!/usr/bin/env bash
# What durable results cost: 20,000 files of 2 KB converted on the disk the
# build lies on (not tmpfs) by tessaline-convert as it stands, against the
# same run by the converter of BASELINE, a commit whose results are not
# flushed, built in a worktree of its own. Best of RUNS each, and the ratio;
# then other ways of flushing the same results, idle and beside a writer.
#   bench/durable_results.sh [BASELINE] [FILES] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
baseline=${1:-9f943c6}  # the last converter that did not flush its results
files=${2:-20000}
runs=${3:-5}
work=$PWD/build/bench/durable
cmake --preset release >/dev/null
cmake --build --preset release --target tessaline-convert >/dev/null
rm -rf "$work/baseline"
git worktree add --force --detach "$work/baseline" "$baseline" >/dev/null 2>&1
trap 'git worktree remove --force "$work/baseline" >/dev/null 2>&1 || true' EXIT
(cd "$work/baseline" && cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTESSALINE_BUILD_TESTS=OFF -DTESSALINE_DESKTOP=OFF >/dev/null &&
    cmake --build build --target tessaline-convert >/dev/null)

mkdir -p "$work/in"
if [ "$(find "$work/in" -type f | wc -l)" -ne "$files" ]; then
    rm -rf "$work/in"
    mkdir -p "$work/in"
    line=$(printf '%0199d,' 0)
    for i in $(seq "$files"); do
        for _ in 1 2 3 4 5 6 7 8 9 10; do echo "$line"; done >"$work/in/f$i.txt"
    done
fi

best_of() {
    local best="" start end t
    for _ in $(seq "$runs"); do
        rm -rf "$work/out"
        mkdir -p "$work/out"
        sync
        start=$EPOCHREALTIME
        "$@" -o "$work/out" "$work/in" >/dev/null 2>&1
        end=$EPOCHREALTIME
        t=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
        if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
    done
    echo "$best"
}

durable=$(best_of build/release/src/tessaline-convert)
plain=$(best_of "$work/baseline/build/src/tessaline-convert")
awk -v d="$durable" -v p="$plain" -v n="$files" 'BEGIN {
    printf "%d files: durable %.3f s, not flushed %.3f s, ratio %.2fx (goal at most 1.5x)\n",
           n, d, p, (p > 0 ? d / p : 0)
}'

# The same cost by other ways of flushing, in one process on the same disk:
# idle, then beside a writer that keeps the file system's dirty pages full
# (syncfs waits for every program's pages, a file's own flush only for its own).
cmake --build --preset release --target tessaline_flush_strategies >/dev/null
strategies=(syncfs fdatasync threads:4 threads:16 threads:64 range)
echo "idle:"
build/release/bench/tessaline_flush_strategies "$work/flush" "$files" "$runs" "${strategies[@]}"
echo "beside a background writer:"
(while :; do dd if=/dev/zero of="$work/background" bs=1M count=4096 2>/dev/null; done) &
writer=$!
trap 'kill $writer 2>/dev/null; rm -f "$work/background"; git worktree remove --force "$work/baseline" >/dev/null 2>&1 || true' EXIT
sleep 2
build/release/bench/tessaline_flush_strategies "$work/flush" "$files" "$runs" "${strategies[@]}"
