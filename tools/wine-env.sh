#!/usr/bin/env bash
# The one place that sets up Wine for the Windows build: sourced by
# tools/test-windows.sh, tools/wine-run.sh (which CTest runs every Windows
# program through), the Wine tests and the benchmarks.
#   [TESSALINE_WINEPREFIX=FOLDER] source tools/wine-env.sh
# exports a prefix and a home inside build/windows, never the user's ~/.wine
# or real Desktop, with the locale pinned so that Wine's ANSI code page is
# 1252 on every machine, and boots the prefix on first use. A test that wants
# a fresh prefix names a folder of its own in TESSALINE_WINEPREFIX.
wine_build="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/windows"
export WINEPREFIX="${TESSALINE_WINEPREFIX:-$wine_build/wineprefix}" HOME="$wine_build/home"
# No Mono or Gecko downloads, and no menu entries on the host for what a test installs.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" LANG=C.UTF-8 LC_ALL=C.UTF-8
mkdir -p "$HOME"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >/dev/null 2>&1
    wineserver -w || true
fi
