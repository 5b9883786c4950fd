#!/usr/bin/env bash
# Builds the engine, tessaline-convert, the Windows window and the tests for
# 32-bit Windows with MinGW-w64 and runs the tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

# The window's test runs on an X server of its own, with helper programs
# (pointer probe, drag source, layout points) from the release build.
mapfile -t packages < <(cat tools/build-packages.txt tools/windows-packages.txt)
tools/ensure-packages.sh "${packages[@]}"
cmake --preset release >/dev/null
cmake --build --preset release --target pointer_image drag_source layout_points

cmake --preset windows
cmake --build --preset windows

# Booted once here with a server that stays up, so that no test pays for it.
# shellcheck source=tools/wine-env.sh
source tools/wine-env.sh
trap 'wineserver -k 2>/dev/null || true' EXIT
wineserver -p

ctest --preset windows
