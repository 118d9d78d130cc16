# SPDX-License-Identifier: GPL-3.0-or-later
# A private Xvfb server on a display of its own choosing, for the smoke tests and the
# screenshot script. Sourced; xvfb_start sets DISPLAY and XAUTHORITY.

xvfb_start() {
    XVFB_DIR=$(mktemp -d)
    export XAUTHORITY="$XVFB_DIR/Xauthority"
    local cookie
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    # The server accepts every cookie in its file, whatever display an entry
    # names; the clients' entry follows once the display is known.
    touch "$XAUTHORITY"
    xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
    # -displayfd: the server takes a free display itself and writes its
    # number, so servers started at the same time never collide.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -auth "$XAUTHORITY" \
        3>"$XVFB_DIR/display" >"$XVFB_DIR/log" 2>&1 &
    XVFB_PID=$!
    local i
    for i in $(seq 100); do
        [ -s "$XVFB_DIR/display" ] && break
        sleep 0.1
    done
    [ -s "$XVFB_DIR/display" ] || { cat "$XVFB_DIR/log" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$XVFB_DIR/display")"
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
    xdpyinfo >/dev/null 2>&1 || { cat "$XVFB_DIR/log" >&2; return 1; }
    # The check was the server's only client, and an X server resets when its
    # last client leaves: a program started during that reset cannot connect
    # (seen once, under a loaded sanitizer suite). The tests rely on the
    # resets between their programs, so the server keeps them; the reset is
    # given time to end instead.
    sleep 0.3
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
