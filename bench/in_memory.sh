# shellcheck shell=bash
# Sourced by the benchmarks that measure tessaline-convert in memory: builds
# the converter of the sources as they stand (never a stale binary), and
# makes a work folder in /dev/shm when there is one, removed on exit.
#   source bench/in_memory.sh NAME   -> $converter, $work
# shellcheck disable=SC2034 # for the script that sources this
converter=build/release/src/tessaline-convert
cmake --preset release >/dev/null
cmake --build --preset release --target tessaline-convert >/dev/null
in_memory_base=build/bench
[ -d /dev/shm ] && [ -w /dev/shm ] && in_memory_base=/dev/shm
mkdir -p "$in_memory_base"
work=$(mktemp -d "$in_memory_base/$1.XXXXXX")
# shellcheck disable=SC2064 # the folder is known now
trap "rm -rf '$work'" EXIT
