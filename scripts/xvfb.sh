# SPDX-License-Identifier: GPL-3.0-or-later
# A private Xvfb server on a display of its own choosing, for the smoke tests and the
# screenshot script. Sourced; xvfb_start sets DISPLAY and XAUTHORITY.
#
# An X server resets when its last client leaves, and a program that
# connects during the reset fails ("cannot connect to the display"); on a
# busy machine the reset takes a while. The tests rely on the resets between
# their programs, so the server keeps them: xvfb_hold waits for the reset to
# end by connecting a client of its own (xprop), and keeps that client
# connected, so that no new reset begins, until xvfb_wait_window has seen the
# next program's window (or xvfb_release). xvfb_start ends with a hold;
# a test starting another program after one has gone holds again first.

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
    # The check was the server's only client: its reset is waited for.
    xvfb_hold || { cat "$XVFB_DIR/log" >&2; return 1; }
    export QT_QPA_PLATFORM=xcb
}

# Waits up to 15 s for the server to take a connection, then holds it; a
# hold still there is kept.
xvfb_hold() {
    [ -f "$XVFB_DIR/holder" ] && kill -0 "$(cat "$XVFB_DIR/holder")" 2>/dev/null && return 0
    xvfb_release
    local deadline=$((SECONDS + 15))
    while [ "$SECONDS" -le "$deadline" ]; do
        # xprop says at once that the property is not there, and then waits
        # for it to change, which it never does; without a connection it
        # ends.
        xprop -root -spy _FRAKCIK_HOLD >"$XVFB_DIR/hold" 2>&1 &
        local holder=$!
        while kill -0 "$holder" 2>/dev/null && [ "$SECONDS" -le "$deadline" ]; do
            if grep -q '^_FRAKCIK_HOLD' "$XVFB_DIR/hold"; then
                echo "$holder" >"$XVFB_DIR/holder"
                return 0
            fi
            sleep 0.02
        done
        # Past the deadline xprop may still be waiting for its connection.
        kill "$holder" 2>/dev/null || true
        wait "$holder" 2>/dev/null || true
        sleep 0.05
    done
    return 1
}

# Ends the hold, once: xvfb_wait_window runs in a subshell ($(...)), so the
# holder's id is kept in a file, which the first release removes.
xvfb_release() {
    [ -n "${XVFB_DIR:-}" ] && [ -f "$XVFB_DIR/holder" ] || return 0
    local holder
    holder=$(cat "$XVFB_DIR/holder")
    rm -f "$XVFB_DIR/holder"
    # Safe under set -e: the killed holder's status is not the caller's.
    kill "$holder" 2>/dev/null || true
    wait "$holder" 2>/dev/null || true
    return 0
}

xvfb_stop() {
    xvfb_release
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
        [ -n "$id" ] && { xvfb_release; echo "$id"; return 0; }
        sleep 0.1
    done
    echo "no window named $1" >&2
    return 1
}
