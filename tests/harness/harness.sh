#!/usr/bin/env bash
# What the tests on a real X server share, sourced by them and by the window
# benchmarks. harness_begin NAME WORK empties WORK and sets up:
#   fail MESSAGE      says what went wrong, keeps a screenshot, exits 1
#   pids+=(PID)       processes ended when the script ends
#   on_exit COMMAND   more clean-up when the script ends
#   start_display     Xvfb on a free display and a window manager on it
#   window_origin ID  the client area's top left corner on the screen, "X Y"
#   wait_for_window TITLE [NOT-ID]   a visible window of that title, its ID
#   load_points POINTS_PROGRAM      point[NAME]="X Y" for every control
#   use_window ID     once placed, the window the next three point within
#   move_to X Y, click_at X Y, pointer_at X Y
#   drag_onto SOURCE-ID X Y        a real drag with the pointer
#   drop_on_list SECONDS PATH...    PATHs dragged from another program onto the
#                     list; waits SECONDS (0: not) for the drag to end
#   drop_copied       true when the last drop was taken
#   same_as_converter EXPECTED RESULTS   every .htm in EXPECTED, byte for byte
# Helper programs come from the release build: harness_tool NAME finds them.

harness_begin() {
    harness_name=$1
    work=$2
    rm -rf "$work"
    mkdir -p "$work"
    pids=()
    exit_hooks=()
    origin="0 0"
    trap harness_end EXIT
}

harness_end() {
    local hook pid
    for hook in "${exit_hooks[@]}"; do eval "$hook" || true; done
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}

on_exit() { exit_hooks+=("$1"); }

fail() {
    echo "$harness_name: $*" >&2
    import -window root "$work/failure.png" 2>/dev/null || true
    exit 1
}

# Tries COMMAND every tenth of a second for up to SECONDS.
wait_until() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    while ((tries-- > 0)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

harness_tool() {
    local tool="${TESSALINE_HOST_TOOLS:?the helper programs folder is not set}/$1"
    [ -x "$tool" ] || fail "$tool is missing: build the release preset first"
    echo "$tool"
}

window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

start_display() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    wait_until 10 test -s "$work/display" || fail "Xvfb did not start"
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_until 10 window_manager_running || fail "the window manager did not start"
}

window_origin() {
    xwininfo -id "$1" |
        awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'
}

# The first visible window titled TITLE (an extended regular expression)
# other than NOT-ID, within 30 seconds.
wait_for_window() {
    local title=$1 not=${2:-} tries=300 w
    while ((tries-- > 0)); do
        for w in $(xdotool search --onlyvisible --name "$title" 2>/dev/null); do
            [ "$w" != "$not" ] && { echo "$w"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

# The window manager has framed and placed the window once its origin stays put.
wait_until_placed() {
    local last="" now tries=50
    while ((tries-- > 0)); do
        now=$(window_origin "$1")
        [ "$now" = "$last" ] && [ "$now" != "0 0" ] && return 0
        last=$now
        sleep 0.2
    done
    fail "window $1 was never placed"
}

# The window that move_to and its kin point within: the client area's top
# left corner, below a menu bar that the X window may hold above it (any
# extra height lies above the client area, extra width is an even border).
use_window() {
    local x y width height client_width client_height side
    wait_until_placed "$1"
    read -r x y <<<"$(window_origin "$1")"
    read -r width height <<<"$(xwininfo -id "$1" | awk '/^  Width:/{w=$2} /^  Height:/{h=$2} END{print w, h}')"
    read -r client_width client_height <<<"${point[client]:?load_points first}"
    side=$(((width - client_width) / 2))
    origin="$((x + side)) $((y + height - client_height - side))"
}

declare -A point
load_points() {
    local name x y
    while read -r name x y; do point[$name]="$x $y"; done < <("$1")
    [ -n "${point[PushButton7]:-}" ] || fail "no layout points from $1"
}

move_to() {
    local x=$1 y=$2 ox oy
    read -r ox oy <<<"$origin"
    xdotool mousemove $((ox + x - 1)) $((oy + y))
    sleep 0.1
    xdotool mousemove $((ox + x)) $((oy + y))
    sleep 0.3
}
click_at() { move_to "$@"; xdotool click 1; }
pointer_at() { move_to "$@"; "$(harness_tool pointer_image)"; }

# From the middle of the drag source window to the screen point X Y, in small
# steps, as a hand does, and let go there.
drag_onto() {
    local source=$1 x=$2 y=$3 sx sy step
    read -r sx sy < <(window_origin "$source")
    xdotool mousemove $((sx + 60)) $((sy + 60))
    sleep 0.3
    xdotool mousedown 1
    sleep 0.3
    for step in $(seq 1 20); do
        xdotool mousemove $((sx + 60 + (x - sx - 60) * step / 20)) \
            $((sy + 60 + (y - sy - 60) * step / 20))
        sleep 0.05
    done
    sleep 0.5
    xdotool mouseup 1
}

drop_on_list() {
    local seconds=$1 source lx ly ox oy
    shift
    "$(harness_tool drag_source)" "$@" >"$work/drag.log" 2>&1 &
    pids+=($!)
    source=$(wait_for_window '^drag source$') || fail "the drag source did not show"
    wait_until_placed "$source"
    read -r ox oy <<<"$origin"
    read -r lx ly <<<"${point[ListView1]}"
    drag_onto "$source" $((ox + lx)) $((oy + ly))
    if [ "$seconds" != 0 ]; then
        wait_until "$seconds" grep -q 'drag ended' "$work/drag.log" || fail "the drag never ended"
    fi
}
drop_copied() { grep -q 'drag ended: copied' "$work/drag.log"; }

same_as_converter() {
    local expected=$1 results=$2 file count=0
    for file in "$expected"/*.htm; do
        [ -e "$file" ] || fail "the converter made nothing in $expected"
        cmp "$file" "$results/$(basename "$file")" ||
            fail "$(basename "$file") differs from the converter's"
        count=$((count + 1))
    done
    echo "$count results, byte for byte the converter's"
}
