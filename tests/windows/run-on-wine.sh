#!/usr/bin/env bash
# Runs a Windows test program under Wine and fails loudly unless it reports
# that its tests ran and passed: without Wine's 32-bit part a 32-bit program
# can exit 0 having run nothing.
#   run-on-wine.sh PROGRAM.exe [ARGS...]
set -uo pipefail
# shellcheck source=tools/wine-env.sh
source "$(dirname "$0")/../../tools/wine-env.sh"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Into a file, not a pipe: Wine's own background services would hold a pipe
# open long after the program ended.
wine "$@" >"$log" 2>&1 </dev/null
status=$?
grep -v -E '^[0-9a-f]{4}:(fixme|err|warn):' "$log"
if [ $status -ne 0 ]; then
    echo "run-on-wine: $1 exited with $status" >&2
    exit 1
fi
passed=$(sed -n 's/^\[  PASSED  \] \([0-9][0-9]*\) test.*/\1/p' "$log" | tail -n 1)
if [ -z "$passed" ] || [ "$passed" -eq 0 ]; then
    echo "run-on-wine: $1 reported no passed tests; is Wine's 32-bit part installed?" >&2
    exit 1
fi
echo "run-on-wine: $passed tests passed on Wine"
