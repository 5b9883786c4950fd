#!/usr/bin/env bash
# Runs a Windows program under Wine as set up by tools/wine-env.sh; the
# cross build's emulator, so that every test reaches Wine the same way.
#   tools/wine-run.sh PROGRAM.exe [ARGS...]
set -euo pipefail
# shellcheck source=tools/wine-env.sh
source "$(dirname "$0")/wine-env.sh"
exec wine "$@"
