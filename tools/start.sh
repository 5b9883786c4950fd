#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tessaline.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/ensure-packages.sh $(cat tools/build-packages.txt)
cmake --preset release
cmake --build --preset release --target tessaline
exec build/release/src/desktop/tessaline
