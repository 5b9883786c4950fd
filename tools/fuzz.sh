#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, ASan and UBSan and runs each
# for a while from the committed seeds.
#   tools/fuzz.sh [SECONDS-PER-TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}

mapfile -t packages <tools/fuzz-packages.txt
tools/ensure-packages.sh "${packages[@]}"

cmake --preset fuzz
cmake --build --preset fuzz

failed=0
for seeds in fuzz/corpus/*/; do
    target=$(basename "$seeds")
    # A scratch corpus, so that what the run finds stays out of the repository.
    work=build/fuzz/corpus/$target
    mkdir -p "$work"
    cp -n "$seeds"* "$work"/ 2>/dev/null || true
    # Through real files a run is slow by nature: a third of the time will do.
    time=$seconds
    if [ "$target" = writer_files ]; then
        time=$(((seconds + 2) / 3))
    fi
    echo "== fuzz_$target for ${time}s"
    if ! build/fuzz/fuzz/fuzz_"$target" -max_total_time="$time" -timeout=10 \
        -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 \
        -artifact_prefix=build/fuzz/ "$work" 2>build/fuzz/"$target".log; then
        tail -n 40 build/fuzz/"$target".log
        failed=1
    else
        grep -E 'stat::number_of_executed_units|Done' build/fuzz/"$target".log | tail -n 1
    fi
done
exit $failed
