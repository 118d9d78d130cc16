# A private Xvfb server on a free display, for the smoke tests and the
# screenshot script. Sourced; xvfb_start sets DISPLAY and XAUTHORITY.

xvfb_start() {
    XVFB_DIR=$(mktemp -d)
    export XAUTHORITY="$XVFB_DIR/Xauthority"
    local n
    for n in $(seq 90 190); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
    done
    export DISPLAY=":$n"
    touch "$XAUTHORITY"
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
    Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp -auth "$XAUTHORITY" \
        >"$XVFB_DIR/log" 2>&1 &
    XVFB_PID=$!
    local i
    for i in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
    xdpyinfo >/dev/null 2>&1 || { cat "$XVFB_DIR/log" >&2; return 1; }
    export QT_QPA_PLATFORM=xcb
}

xvfb_stop() {
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
    [ -n "${XVFB_PID:-}" ] && wait "$XVFB_PID" 2>/dev/null
    [ -n "${XVFB_DIR:-}" ] && rm -rf "$XVFB_DIR"
    return 0
}

# Waits for a viewable window with the given title; prints its id.
xvfb_wait_window() {
    local id i
    for i in $(seq 150); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "no window named $1" >&2
    return 1
}
