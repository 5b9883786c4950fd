#!/usr/bin/env bash
# The desktop program offscreen: a batch run over 20,000 files of 2 KB against
# tessaline-convert on the same files, a list of 100,000 rows, and adding a
# tree of 100,000 files in 10,000 folders against find.
#   bench/desktop_throughput.sh [FILES] [TREE-FOLDERS]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target tessaline-convert tessaline_desktop_bench >/dev/null
build/release/bench/tessaline_desktop_bench build/release/src/tessaline-convert "${1:-20000}" "${2:-10000}"
