#!/usr/bin/env bash
# Builds the engine, tessaline-convert, the Windows window and the tests for
# 32-bit Windows with MinGW-w64 and runs the tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

# The window's test needs a display (Xvfb), a window manager, xdotool, and the
# X and Qt headers for the pointer probe and drag source it builds here.
tools/ensure-packages.sh cmake ninja-build googletest g++-mingw-w64-i686-posix wine wine32:i386 \
    g++ xvfb xdotool openbox x11-utils imagemagick libx11-dev libxfixes-dev qt6-base-dev \
    pkg-config

cmake --preset windows
cmake --build --preset windows

# The test preset names a prefix and a home inside the build; booted once
# here with a server that stays up, so that no test pays for it.
export WINEPREFIX="$PWD/build/windows/wineprefix" HOME="$PWD/build/windows/home"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8 LC_ALL=C.UTF-8
mkdir -p "$HOME"
trap 'wineserver -k 2>/dev/null || true' EXIT
wineboot -i >/dev/null 2>&1
wineserver -w || true
wineserver -p

ctest --preset windows
