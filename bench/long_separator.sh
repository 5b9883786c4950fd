#!/usr/bin/env bash
# Times tessaline-convert splitting one 16 MiB line of "a" at separators of
# 10,000 characters that never match ("aaa…ab" and "baa…a", the worst cases of
# a naive or Boyer-Moore-Horspool search) against a one-character one, and
# prints the ratios. A linear search keeps both within a small factor.
#   bench/long_separator.sh [MIB] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."

mib=${1:-16}
runs=${2:-5}
work=build/bench/separator
converter=build/release/src/tessaline-convert
# Always the converter of the sources as they stand, never a stale binary.
cmake --preset release >/dev/null
cmake --build --preset release --target tessaline-convert >/dev/null
mkdir -p "$work/out"
input="$work/line.txt"
head -c $((mib * 1024 * 1024)) /dev/zero | tr '\0' 'a' >"$input"

a_then_b="$(head -c 9999 /dev/zero | tr '\0' 'a')b"
b_then_a="b$(head -c 9999 /dev/zero | tr '\0' 'a')"

best() {
    local best=""
    for _ in $(seq "$runs"); do
        local start end took
        start=$(date +%s.%N)
        "$converter" --separator "$1" --output-dir "$work/out" "$input"
        end=$(date +%s.%N)
        took=$(echo "$end - $start" | bc -l)
        if [ -z "$best" ] || [ "$(echo "$took < $best" | bc -l)" = 1 ]; then best=$took; fi
    done
    echo "$best"
}

one=$(best ",")
long_ab=$(best "$a_then_b")
long_ba=$(best "$b_then_a")
printf 'one character    %.3f s\n' "$one"
printf 'a...ab (10,000)  %.3f s  ratio %.2fx\n' "$long_ab" "$(echo "$long_ab / $one" | bc -l)"
printf 'baa...a (10,000) %.3f s  ratio %.2fx\n' "$long_ba" "$(echo "$long_ba / $one" | bc -l)"
