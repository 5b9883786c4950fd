#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tessaline.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t packages <tools/build-packages.txt
tools/ensure-packages.sh "${packages[@]}"
cmake --preset release
cmake --build --preset release --target tessaline
tools/need-display.sh
exec build/release/src/desktop/tessaline
