#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca says while a pupil works Frakcik with the keyboard alone, in the
# setting of tests/orca.sh (Debian's Orca on buses of the test's own, in Xvfb,
# with silent speech). After each action the lines Orca speaks are compared,
# in order, with what the pupil must hear (tests/mowa_LANG.txt); no text of a
# hidden panel or page may ever be spoken. LANG is pl or en.
#   tests/mowa_x11.sh build/frakcik pl
set -uo pipefail
. "$(dirname "$0")/orca.sh"
# --uia: the Windows build under Wine, what UI Automation is told (tests/uia.sh).
[ "${1:-}" = --uia ] && shift && . "$(dirname "$0")/uia.sh"
orca_test "$0" mowa "$@"

action "start" start_program
# The keypad's plus twice: Orca's flat review reads the whole window, line by
# line, as it is on the screen (the first press reads the focused object).
action "screen review" xdotool key --delay 100 KP_Add KP_Add
action "Tab through the six edits" tabs 7
action "Return calculates" keys Return
# With the result shown, a digit goes nowhere: the way back is told once.
action "a digit with the result shown" keys 5
action "another digit: nothing more" keys 5
action "F5 repeats the result" keys F5
action "Ctrl+Shift+W copies the result" keys ctrl+shift+w
action "Ctrl+2 shows the subtraction page" keys ctrl+2
# Into the first denominator of the subtraction page: Backspace deletes its
# 6, which is what is said.
tab_in() {
    tabs 4
    keys BackSpace
}
action "Tab to the first denominator, Backspace" tab_in
# The 6 back, then to the numerator, its 8 replaced by a 0.
numerator() {
    local before
    before=$(count)
    keys 6 shift+Tab
    settled "$before" 4
    keys BackSpace 0
}
action "Shift+Tab to the first numerator, 0 typed" numerator
action "Return: the zero warning" keys Return
action "Return closes the warning" keys Return
# The first whole part emptied and the numerator's 8 back, what is said not
# compared: the window's focus given back by hand (without a window manager
# it is not active again after a box, and its keys would not work), Tab to
# the pages, to the whole part (its 12 deleted), to the numerator (its
# selected 0 replaced).
empty_whole() {
    xdotool windowfocus --sync "$win"
    tabs 2
    xdotool key --delay 100 End BackSpace BackSpace
    tabs 1
    xdotool key --delay 100 BackSpace 8
    settled "$(count)" 0
}
empty_whole
action "Return: an empty whole part" keys Return
# Return closes the box; the window is made active again by hand, as a
# window manager (and Windows) does.
close_box() {
    keys Return
    xdotool windowfocus --sync "$win"
}
action "Return closes the box" close_box

# Texts that only hidden panels and pages hold: fractions 1 and 2 of a result
# panel never calculated, the information page, the reduction page.
hidden_texts=$(expected "never spoken")
while IFS= read -r text; do
    heard=$(spoken | grep -F -- "$text")
    check "$language: \"$text\" of a hidden panel is never spoken" "$([ -z "$heard" ]; echo $?)" \
        "$heard"
done <<<"$hidden_texts"

orca_finish
