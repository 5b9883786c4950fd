#!/usr/bin/env bash
# The desktop program offscreen: a batch run over 20,000 files of 2 KB against
# tessaline-convert on the same files, a list of 100,000 rows, and adding a
# tree of 100,000 files in 10,000 folders against find; then, on a real X server
# (bench/desktop_on_x.sh), the mix of large and small files and 20,000 small ones.
#   bench/desktop_throughput.sh [FILES] [TREE-FOLDERS]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target tessaline-convert tessaline_desktop_bench >/dev/null
build/release/bench/tessaline_desktop_bench build/release/src/tessaline-convert "${1:-20000}" "${2:-10000}"
# On a real X server, from a real click on Start to "Done.": the mix, and many small files.
bench/desktop_on_x.sh mix
bench/desktop_on_x.sh small
