#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca says while a pupil works one exercise of the practice window by
# keyboard: F2 opens it, Ctrl+M takes the main window's numbers as the task,
# then a right slot, a wrong one whose mistake is named, the task and the
# worked steps again (F5, Shift+F5), "Pokaż krok" (F3: a question, then the
# step), the rest of the chain up to the summary line, the level changed, and
# a worksheet made. The lines Orca speaks are
# compared, action by action, with tests/mowa_cwiczenia_LANG.txt (pl or en).
#   tests/mowa_cwiczenia_x11.sh build/frakcik pl
set -uo pipefail
. "$(dirname "$0")/orca.sh"
# --uia: the Windows build under Wine, what UI Automation is told (tests/uia.sh).
[ "${1:-}" = --uia ] && shift && . "$(dirname "$0")/uia.sh"
orca_test "$0" mowa_cwiczenia "$@"

practice() {
    keys F2
    cw=$(xvfb_wait_window "$1") || return 1
    xdotool windowfocus --sync "$cw"
}
# slot PART...: the slot's edits typed, Tab between them, Return to check.
# Return clicks "Sprawdź" 100 ms later, which moves the focus on.
slot() {
    local first=1 part
    for part in "$@"; do
        [ $first -eq 1 ] || tabs 1
        first=0
        xdotool type --delay 150 "$part"
    done
    keys Return
}

title=$(expected "title")
action "start" start_program
action "F2 opens the practice window" practice "$title"
# 12 8/16 + 6 6/2, the main window's numbers, as the pupil's own task.
action "Ctrl+M takes the main window's numbers" keys ctrl+m
action "a right slot" slot 200 16
# The second improper fraction, with the whole part added to the numerator.
action "a wrong slot names the mistake" slot 12 2
# From inside the slot: the task with the last line and the step in hand,
# then the steps worked so far.
action "F5 repeats the task and the line" keys F5
action "Shift+F5 reads the worked steps" keys shift+F5
# "Pokaż krok" asks a question first, then shows the step.
action "F3 asks about the step" keys F3
action "F3 shows the step" keys F3
# The slots between, without comparing what is said, then the last one.
for entry in "200 16" "144 16" "344 16" "43 2"; do
    before=$(count)
    # shellcheck disable=SC2086
    slot $entry
    settled "$before" 1
done
action "the last slot and the summary" slot 21 1 2
# The focus waits on the operation box; Return there starts the next exercise.
action "Return starts the next exercise" keys Return
# The level: below the lowest, then one up.
action "Ctrl+Down at the lowest level" keys ctrl+Down
action "Ctrl+Up: the next level" keys ctrl+Up

# A worksheet: the dialog's lists say their values; Return saves it through
# the save dialog (its own speech not compared), the sheet's name and folder
# are told; saved again under the same name, the question is read.
mkdir -p "$HOME/Documents"
action "Ctrl+P opens the worksheet dialog" keys ctrl+p
action "Down picks the next operation" keys Down
action "Tab to the paper list" tabs 4
# The paper the locale uses first (A4 in Poland, Letter in the US), then the
# other one.
other_paper=Down
[ "$language" = en ] && other_paper=Up
action "an arrow picks the other paper" keys $other_paper
# The save dialog with the sheet's file name typed, what is said not compared.
save_dialog() {
    local before
    before=$(count)
    keys Return
    settled "$before" 4
    before=$(count)
    # Wine's own save dialog leaves its proposed name unselected.
    [ "${hearer:-}" = "UI Automation" ] && xdotool key --delay 100 End shift+Home
    xdotool type --delay 100 karta.pdf
    settled "$before" 9
}
save_dialog
action "the sheet saved is told" keys Return
# Without a window manager the focus goes back by hand.
before=$(count)
xdotool windowfocus --sync "$cw"
settled "$before" 1
before=$(count)
keys ctrl+p
settled "$before" 3
save_dialog
action "saved again: the question is read" keys Return
action "Return: not replaced" keys Return

# The method of wholes and fractions apart: subtraction at level 4, where F4
# offers it; then the main window's subtraction page, given 3 1/4 - 1 3/4
# (which borrows a whole), as the pupil's own task, and its borrowed whole.
before=$(count)
xdotool windowfocus --sync "$cw"
keys ctrl+2 ctrl+Up ctrl+Up
settled "$before" 3
action "F4 switches the method" keys F4
# In the main window, each edit of the subtraction page given its number,
# what is said not compared. Under Wine only a click gives a window the
# keyboard (and without a window manager the X focus only the focus given
# by hand): a click into the first number's whole part (at 8, 5 in the input
# panel) takes the window, and once more, on the subtraction page, its edit.
main_subtraction() {
    local before part first=1
    xdotool windowraise "$win"
    xdotool windowfocus --sync "$win"
    xdotool mousemove --window "$win" 35 71 click 1
    before=$(count)
    keys ctrl+2
    settled "$before" 1
    xdotool mousemove --window "$win" 35 71 click 1
    for part in 3 1 4 1 3 4; do
        [ $first -eq 1 ] || tabs 1
        first=0
        xdotool key --delay 100 End BackSpace BackSpace BackSpace
        xdotool type --delay 100 "$part"
    done
    # Back in the practice window by a click where it shows nothing; Orca
    # names the window and the slot in hand.
    local lines=2
    [ "${hearer:-}" = "UI Automation" ] && lines=0
    before=$(count)
    xdotool windowraise "$cw"
    xdotool windowfocus --sync "$cw"
    xdotool mousemove --window "$cw" 450 440 click 1
    settled "$before" $lines
}
main_subtraction
# Ctrl+M, then 1/4 and 3/4 over the common denominator, what is said not
# compared: Orca may or may not name the first slot's edit before the task,
# as the focus comes back from the main window.
before=$(count)
keys ctrl+m
settled "$before" 1
before=$(count)
slot 1 4 3 4
settled "$before" 1
action "the borrowed whole" slot 2 5 4

orca_finish
