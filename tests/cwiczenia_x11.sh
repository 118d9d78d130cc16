#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The practice window in a real X server: F2 opens it, one exercise is worked
# by keyboard alone, each check's line read as a screen reader finds it (the
# accessibility tree over AT-SPI, on a session bus of the test's own), and
# `frakcik --cwiczenia` opens it in front.
#   tests/cwiczenia_x11.sh build/frakcik
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/xvfb.sh"
. "$here/sprawdz.sh"
. "$here/atspi.sh"
atspi_own_session "$0" "$@"
program=$(readlink -f "$1")

work_folder

xvfb_start || { echo "FAIL!  : Xvfb did not start"; exit 1; }
atspi_bus

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/stdout" 2>"$work/stderr" &
pid=$!
win=$(xvfb_wait_window Frakcik) || { echo "FAIL!  : no Frakcik window"; exit 1; }
xdotool windowfocus --sync "$win"

keys() { xdotool key --delay 30 "$@"; }
type_() { xdotool type --delay 30 "$1"; }
# Whether a static text, a label or the status bar (the summary line) of the
# tree reads exactly $1.
says() { awk -F'\t' -v t="$1" '($2 == "label" || $2 == "static" || $2 == "status bar") &&
    ($3 == t || $6 == t) {
    found = 1 } END { exit !found }' "$work/tree"; }
# Whether slot $1's edits are showing (empty for the pupil to fill: 0), or
# gone, the slot taken and drawn as a fraction (1).
slot_taken() { awk -F'\t' -v n="licznik .*, krok $1 z [0-9]+$" -v taken="$2" '$2 == "text" && $3 ~ n {
    found = 1; showing = $4 } END { exit !(found && showing == !taken) }' "$work/tree"; }

keys F2
cw=$(xvfb_wait_window "Ćwiczenia")
check "F2 opens the practice window" $? "no window named Ćwiczenia"
geometry=$(xwininfo -id "$cw")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
check "the practice window opens at 894 x 490, its edits 25 px high" "$([ "$width" = 894 ] && [ "$height" = 490 ]; echo $?)" \
    "${width}x${height}"
xdotool windowfocus --sync "$cw"

# The main window's operands, 12 8/16 + 6 6/2, as the pupil's own task (every
# slot empty, the first one too); then every slot by keyboard, Tab between
# the edits, Return to check.
keys ctrl+m
eventually slot_taken 1 0
check "Moje zadanie empties every slot" $? "$(cut -f2-4 "$work/tree" | grep 'krok ' | head -20)"
slot() {
    local first=1 part
    for part in "$@"; do
        [ $first -eq 1 ] || keys Tab
        first=0
        type_ "$part"
    done
    keys Return
}
# Slot $1 worked right: Return clicks "Sprawdź" 100 ms later, which takes the
# slot and moves the focus on; the next slot's typing waits for that.
right_slot() {
    local k=$1
    shift
    slot "$@"
    eventually slot_taken "$k" 1 ||
        check "slot $k is taken" 1 "$(cut -f2-4 "$work/tree" | grep 'krok ' | head -20)"
}
right_slot 1 200 16
eventually says "Dobrze!"
check "a right slot is told Dobrze!" $? "$(cut -f2,3,6 "$work/tree" | grep -v '^\s*$' | head -40)"
slot 18 3
eventually says "Jeszcze nie. Całości razy mianownik, potem dodaj licznik."
check "a slip gets the neutral line" $? "$(cut -f2,3,6 "$work/tree" | head -40)"
keys F3
eventually says "Każda całość to 2/2. Ile części jest w 6 6/2?"
check "F3 first asks about the step" $? "$(cut -f2,3,6 "$work/tree" | head -40)"
keys F3
eventually says "6·2 + 6 = 18, więc 18/2"
check "F3 shows the step with its why" $? "$(cut -f2,3,6 "$work/tree" | head -40)"
eventually slot_taken 2 1
check "and takes its slot" $? "$(cut -f2-4 "$work/tree" | grep 'krok ' | head -20)"
right_slot 3 200 16
right_slot 4 144 16
right_slot 5 344 16
right_slot 6 43 2
slot 21 1 2
eventually says "Kroki: 7, za pierwszym razem: 6, podpowiedzi: 1, pokazane: 1."
check "the exercise ends with its summary line" $? "$(cut -f1-3,6 "$work/tree" | grep -v '	label	[-+=0-9 /]*$' | tail -30)"

# The focus now waits on the operation box; Return there starts the next
# exercise (the first of a level: only its last slot empty) and opens no list.
keys Return
next_exercise() {
    ! says "Kroki: 7, za pierwszym razem: 6, podpowiedzi: 1, pokazane: 1." &&
        awk -F'\t' '$2 == "text" && $3 == "licznik wyniku, krok 7 z 7" && $4 == 1 { slot = 1 }
            $2 == "list" && $4 == 1 { list = 1 } END { exit !(slot && !list) }' "$work/tree"
}
eventually next_exercise
check "Return after the summary starts the next exercise" $? "$(cut -f1-4,6 "$work/tree" | tail -30)"

kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null

# From the command line: both windows, the practice window in front.
xvfb_hold
"$program" --cwiczenia >"$work/stdout2" 2>"$work/stderr2" &
pid=$!
xvfb_wait_window Frakcik >/dev/null
main=$?
cw=$(xvfb_wait_window "Ćwiczenia")
check "--cwiczenia opens the main window and the practice window" \
    "$([ $main -eq 0 ] && [ -n "$cw" ]; echo $?)" "main $main, practice '$cw'"
# No window manager runs: the window that holds the keyboard focus.
in_front() {
    active=$(xdotool getwindowfocus getwindowname 2>/dev/null)
    [ "$active" = "Ćwiczenia" ]
}
within 5 in_front
check "the practice window is in front" $? "$active"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=
other=$(cat "$work/stderr" "$work/stderr2")
check "the program wrote nothing to stderr" "$([ -z "$other" ]; echo $?)" "$other"

check_summary
