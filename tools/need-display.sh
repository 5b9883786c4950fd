#!/usr/bin/env bash
# Exits 0 when a display is there for the desktop program; otherwise says
# what to do and exits 1, where Qt would abort.
set -euo pipefail
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
    exit 0
fi
echo "Tessaline needs a display: DISPLAY or WAYLAND_DISPLAY is not set." >&2
echo "Start it from a desktop session, or on a virtual one: xvfb-run -a tools/start.sh" >&2
exit 1
