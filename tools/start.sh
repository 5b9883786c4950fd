#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tessaline.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake --preset release
cmake --build --preset release --target tessaline-convert
exec build/release/src/tessaline-convert --help
