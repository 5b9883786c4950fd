# Sourced by the tests that need a real X server: start_display WORK starts
# Xvfb on whichever display number is free and a window manager on it,
# exports DISPLAY, and adds both processes to the caller's pids array.
# Needs the caller's fail function.
start_display() {
    local work=$1
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n 1 "$work/display")"
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    sleep 1
}

# The client area's top left corner of a window on the screen, as "X Y".
window_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'
}

# Drags with the real pointer from the middle of the drag source window
# (tests/x11/drag_source.cpp) to the screen point X Y, in small steps, as a
# hand does, and lets go there.
drag_onto() {
    local source=$1 x=$2 y=$3 sx sy
    read -r sx sy < <(window_origin "$source")
    xdotool mousemove $((sx + 60)) $((sy + 60)); sleep 0.3
    xdotool mousedown 1; sleep 0.3
    for step in $(seq 1 20); do
        xdotool mousemove $((sx + 60 + (x - sx - 60) * step / 20)) \
            $((sy + 60 + (y - sy - 60) * step / 20))
        sleep 0.05
    done
    sleep 0.5
    xdotool mouseup 1
}
