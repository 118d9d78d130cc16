# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds, for the shell-driven tests: the accessibility
# tree over AT-SPI on a session bus of the test's own. Sourced after
# sprawdz.sh, with $here the tests' folder.
#   atspi_own_session "$0" "$@"  runs the calling script again under its own
#                                session bus and runtime folder (the
#                                accessibility bus puts its socket there, else
#                                in ~/.cache, shared with every other session
#                                of the user), and exits with its status
#   atspi_bus                    starts the accessibility bus: Qt joins it only
#                                when it is there as the program starts
#   tree                         the tree of Frakcik into $work/tree
#                                (atspi_drzewo.py gives its columns)
#   eventually COMMAND...        COMMAND on a fresh tree, tried for up to 5 s:
#                                a button's key clicks it about 100 ms later,
#                                and a loaded machine may take longer still

atspi_own_session() {
    [ -n "${FRAKCIK_SESJA_DBUS:-}" ] && return 0
    local runtime rc
    runtime=$(mktemp -d)
    FRAKCIK_SESJA_DBUS=1 XDG_RUNTIME_DIR="$runtime" dbus-run-session -- bash "$@"
    rc=$?
    rm -rf "$runtime"
    exit $rc
}

atspi_bus() {
    # Asking for its address starts it (the session bus activates
    # at-spi2-core's launcher).
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null || { echo "FAIL!  : no accessibility bus"; exit 1; }
}

tree() { /usr/bin/python3 "$here/atspi_drzewo.py" Frakcik >"$work/tree" || exit 1; }

eventually() {
    local i
    for i in $(seq 25); do
        tree
        "$@" && return 0
        sleep 0.2
    done
    return 1
}
