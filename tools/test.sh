#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
#   tools/test.sh             the release build's tests
#   tools/test.sh --sanitize  the same tests built with ASan and UBSan
set -euo pipefail
cd "$(dirname "$0")/.."

preset=release
[ "${1:-}" = "--sanitize" ] && preset=sanitize

tools/ensure-packages.sh $(cat tools/build-packages.txt)
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
