#!/usr/bin/env bash
# Builds the engine, tessaline-convert and the tests for 32-bit Windows with
# MinGW-w64 and runs the tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/ensure-packages.sh cmake ninja-build googletest g++-mingw-w64-i686-posix wine wine32:i386

cmake --preset windows
cmake --build --preset windows

# A prefix and a home of the build's own, the prefix made only now that every
# Wine package is in, and booted once with a server that stays up, so that no
# test pays for it. The prefix's Desktop lives in that home, so both stay.
export WINEPREFIX="$PWD/build/windows/wineprefix"
export HOME="$PWD/build/windows/home"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$HOME"
trap 'wineserver -k 2>/dev/null || true' EXIT
wineboot -i >/dev/null 2>&1
wineserver -w || true
wineserver -p

ctest --preset windows
