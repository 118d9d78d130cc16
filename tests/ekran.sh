#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A display that cannot be reached: the program says so in one line naming
# it and exits with status 1 (no abort, so no core dump); ./run.sh asks the X
# display first, with a time limit, and says the same; on Wayland it does not
# ask X.
#   tests/ekran.sh build/frakcik
set -uo pipefail
program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/xvfb.sh"
. "$here/sprawdz.sh"

work=$(mktemp -d)
cleanup() {
    [ -n "${XVFB_PID:-}" ] && kill -CONT "$XVFB_PID" 2>/dev/null
    xvfb_stop
    rm -rf "$work"
}
trap cleanup EXIT

# A display number that no server holds.
unused=600
while [ -e "/tmp/.X11-unix/X$unused" ] || [ -e "/tmp/.X$unused-lock" ]; do
    unused=$((unused + 1))
done

# The program from a folder of its own, where a core dump would land when
# the kernel writes cores as plain files.
mkdir "$work/cwd"
start() {
    (cd "$work/cwd" && ulimit -c unlimited &&
        env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$@" "$program" \
            >"$work/out" 2>"$work/err")
    echo $?
}
rc=$(start DISPLAY=":$unused")
check "unreachable display: exit status 1" "$([ "$rc" = 1 ]; echo $?)" "status $rc"
check "unreachable display: one line naming it" \
    "$([ "$(cat "$work/err")" = "Frakcik cannot connect to the display DISPLAY=:$unused." ]; echo $?)" \
    "$(cat "$work/err")"
check "unreachable display: no core dump" "$([ -z "$(ls "$work/cwd")" ]; echo $?)" \
    "$(ls "$work/cwd")"
rc=$(start -u DISPLAY)
check "no DISPLAY: exit status 1 and one line" \
    "$([ "$rc" = 1 ] && [ "$(cat "$work/err")" = "Frakcik needs a graphical display: DISPLAY is not set." ]; echo $?)" \
    "status $rc: $(cat "$work/err")"

# run.sh as it ships, beside a setup that installs and builds nothing and a
# program that only notes that it was started.
mkdir -p "$work/tree/scripts" "$work/tree/build"
cp "$here/../run.sh" "$work/tree/"
cat >"$work/tree/scripts/setup.sh" <<'STANDIN'
frakcik_program_packages=()
frakcik_install_missing() { :; }
frakcik_build_program() { :; }
STANDIN
cat >"$work/tree/build/frakcik" <<STANDIN
#!/bin/sh
echo started >"$work/started"
STANDIN
chmod +x "$work/tree/build/frakcik"
runsh() {
    rm -f "$work/started"
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY "$@" \
        timeout 30 bash "$work/tree/run.sh" >"$work/out" 2>"$work/err"
    echo $?
}
started() { [ -e "$work/started" ]; echo $?; }

rc=$(runsh DISPLAY=":$unused")
check "run.sh, unreachable display: the line, status 1, no start" \
    "$([ "$rc" = 1 ] && [ "$(started)" = 1 ] &&
        [ "$(cat "$work/err")" = "Frakcik cannot connect to the display DISPLAY=:$unused." ]; echo $?)" \
    "status $rc: $(cat "$work/err")"
rc=$(runsh WAYLAND_DISPLAY=wayland-9)
check "run.sh on Wayland: X is not asked" "$([ "$rc" = 0 ] && [ "$(started)" = 0 ]; echo $?)" \
    "status $rc: $(cat "$work/err")"

if xvfb_start; then
    rc=$(runsh DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY")
    check "run.sh, a served display: the program starts" \
        "$([ "$rc" = 0 ] && [ "$(started)" = 0 ]; echo $?)" "status $rc: $(cat "$work/err")"
    # A server that takes the connection and never answers.
    kill -STOP "$XVFB_PID"
    SECONDS=0
    rc=$(runsh DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY")
    waited=$SECONDS
    kill -CONT "$XVFB_PID"
    check "run.sh, a display that hangs: the line within the time limit" \
        "$([ "$rc" = 1 ] && [ "$(started)" = 1 ] && [ "$waited" -lt 15 ] &&
            [ "$(cat "$work/err")" = "Frakcik cannot connect to the display DISPLAY=$DISPLAY." ]; echo $?)" \
        "status $rc after ${waited}s: $(cat "$work/err")"
else
    check "Xvfb starts" 1 "no server"
fi
check_summary
