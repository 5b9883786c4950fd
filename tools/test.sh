#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
#   tools/test.sh             the release build's tests
#   tools/test.sh --sanitize  the same tests built with ASan and UBSan
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
    "") preset=release ;;
    --sanitize) preset=sanitize ;;
    *)
        echo "usage: tools/test.sh [--sanitize]" >&2
        exit 2
        ;;
esac

mapfile -t packages <tools/build-packages.txt
tools/ensure-packages.sh "${packages[@]}"
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
