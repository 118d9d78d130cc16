# SPDX-License-Identifier: GPL-3.0-or-later
# The checks of the shell-driven tests, in Qt Test's words. Sourced.
#   check NAME STATUS DETAIL   STATUS is 0 for a pass; DETAIL shows on failure
#   check_summary              prints the totals; fails if anything failed
#   within SECONDS COMMAND...  runs COMMAND until it succeeds, for up to
#                              SECONDS; fails if it never did. What a test
#                              waits for is the effect it then checks: a
#                              busy machine may take long, an idle one takes
#                              no longer than the effect does
#   clipboard_is TEXT          the caller's `clipboard` reads TEXT; $line
#                              holds what it read
#   clipboard_begins TEXT      likewise, it begins with TEXT
#   opener_stand_in DIR        puts DIR/bin/xdg-open, which appends what it is
#                              asked to open to DIR/opened, for DIR/bin first
#                              on PATH
#   work_folder                makes $work, a temporary folder; at exit the
#                              program started as $pid is killed, the Xvfb of
#                              scripts/xvfb.sh stopped and $work removed

failures=0
passes=0

check() {
    if [ "$2" -eq 0 ]; then
        passes=$((passes + 1)); echo "PASS   : $1"
    else
        failures=$((failures + 1)); echo "FAIL!  : $1 -- $3"
    fi
}

within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -gt "$deadline" ] && return 1
        sleep 0.1
    done
}

clipboard_is() {
    line=$(clipboard)
    [ "$line" = "$1" ]
}

clipboard_begins() {
    line=$(clipboard)
    [ "${line#"$1"}" != "$line" ]
}

opener_stand_in() {
    mkdir -p "$1/bin"
    cat >"$1/bin/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$*" >>"$1/opened"
STANDIN
    chmod +x "$1/bin/xdg-open"
    touch "$1/opened"
}

work_folder() {
    work=$(mktemp -d)
    trap '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; xvfb_stop; rm -rf "$work"' EXIT
}

check_summary() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}
