#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One whole calculation with the keyboard alone, in a real X server, and what
# a screen reader finds on the way: the window's accessibility tree read over
# AT-SPI, on a session bus of the test's own.
#   tests/klawiatura_x11.sh build/frakcik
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

opener_stand_in "$work"

PATH="$work/bin:$PATH" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" \
    >"$work/stdout" 2>"$work/stderr" &
pid=$!
win=$(xvfb_wait_window Frakcik) || {
    echo "FAIL!  : no Frakcik window"
    kill -0 "$pid" 2>/dev/null || echo "the program has ended"
    cat "$work/stderr" "$XVFB_DIR/log"
    exit 1
}
xdotool windowfocus --sync "$win"

# Real key presses (XTEST) into the focused window.
keys() { xdotool key --delay 30 "$@"; }
# The objects directly under a path, "role name|role name|...".
children() { awk -F'\t' -v p="$1" 'index($1, p ".") == 1 && $1 !~ "^" p "\\.[0-9]+\\." {
    print $2 " " $3 }' "$work/tree" | paste -sd'|'; }
# The texts of the edits directly under a path, "1|1|2|...".
texts() { awk -F'\t' -v p="$1" 'index($1, p ".") == 1 && $1 !~ "^" p "\\.[0-9]+\\." &&
    $2 == "text" { print $6 }' "$work/tree" | paste -sd'|'; }
showing() { awk -F'\t' -v p="$1" '$1 == p {print $4}' "$work/tree"; }
clipboard() { xclip -selection clipboard -o 2>/dev/null; }

tree
pages=$(awk -F'\t' '$2 == "layered pane" {print $1}' "$work/tree")
check "the page container is in the tree" "$([ -n "$pages" ]; echo $?)" "$(head -n 20 "$work/tree")"
# Page k's result panel is $pages.k.0, its input panel $pages.k.1.

# Every button by its caption, with its key as a screen reader announces it.
buttons=$(awk -F'\t' '$2 == "push button" {print $3 "=" $5}' "$work/tree" | sort | paste -sd'|')
expected="Dodawanie=Ctrl+1|Informacje=Ctrl+I|Jeszcze raz=Esc|Kopiuj obliczenia=Ctrl+Shift+C|\
Kopiuj wynik=Ctrl+Shift+W|Mnożenie=Ctrl+3|Oblicz=Return|Oblicz=Return|Oblicz=Return|\
Oblicz=Return|Oblicz=Return|Odejmowanie=Ctrl+2|Pomoc=F1|Dzielenie=Ctrl+4|Skracanie=Ctrl+5"
expected=$(tr '|' '\n' <<<"$expected" | sort | paste -sd'|')
check "every button speaks its caption and its key" "$([ "$buttons" = "$expected" ]; echo $?)" \
    "$buttons"

# Tab from the page container into the first edit, then through all six,
# each emptied (no starting text has more than two digits) and given a new
# one: 1 1/2 + 2 1/3.
keys Tab BackSpace BackSpace 1 Tab BackSpace BackSpace 1 Tab BackSpace BackSpace 2 \
    Tab BackSpace BackSpace 2 Tab BackSpace BackSpace 1 Tab BackSpace BackSpace 3
typed() { [ "$(texts "$pages.0.1")" = "1|1|2|2|1|3" ]; }
eventually typed
check "Tab and the digits filled the six edits" $? "$(texts "$pages.0.1")"
edits=$(children "$pages.0.1" | tr '|' '\n' | grep '^text ' | paste -sd'|')
check "each edit is named by its purpose" "$([ "$edits" = "text całości pierwszej liczby|\
text licznik pierwszej liczby|text mianownik pierwszej liczby|text całości drugiej liczby|\
text licznik drugiej liczby|text mianownik drugiej liczby" ]; echo $?)" "$edits"

# Page k's panels: "1 0" when the result is shown, "0 1" for the input.
panels() { [ "$(showing "$pages.$1.0") $(showing "$pages.$1.1")" = "$2" ]; }
keys Return
eventually panels 0 "1 0"
check "Return calculates: the result panel shows, the input panel is gone" $? \
    "result $(showing "$pages.0.0"), input $(showing "$pages.0.1")"
steps=$(children "$pages.0.0")
check "each fraction is a label named by its value, the sum last" "$([ "$steps" = "label 1 1/2|\
label +|label 2 1/3|label =|label 3/2|label +|label 7/3|label =|label 9/6|label +|label 14/6|\
label =|label 23/6|label =|label 23/6|label =|label 3 5/6" ]; echo $?)" "$steps"

keys ctrl+shift+c
expected="1 1/2 + 2 1/3 = 3/2 + 7/3 = 9/6 + 14/6 = 23/6 = 23/6 = 3 5/6"
copied() { [ "$(clipboard)" = "$expected" ]; }
eventually copied
check "Ctrl+Shift+C puts the worked line on the X clipboard" $? "$(clipboard)"

keys Escape
eventually panels 0 "0 1"
check "Escape brings the input panel back" $? \
    "result $(showing "$pages.0.0"), input $(showing "$pages.0.1")"

# The reduction page, calculated with the keypad's Enter: 15/10 is 1 1/2.
# Since the calculation the window itself holds the focus; the first Tab
# goes to the page container, the second into the first edit. Ctrl+5 turns
# the page when its button's click comes, so the typing waits for that.
keys ctrl+5
page4() { [ "$(showing "$pages.4") $(showing "$pages.0")" = "1 0" ]; }
eventually page4
check "Ctrl+5 shows the reduction page" $? "$(showing "$pages.4") $(showing "$pages.0")"
keys Tab Tab BackSpace BackSpace BackSpace 1 5 Tab BackSpace BackSpace 1 0 KP_Enter
reduced() { panels 4 "1 0" && [ "$(children "$pages.4.0")" = "label 15/10|label =|label 1 1/2" ]; }
eventually reduced
check "keypad Enter reduces" $? "$(children "$pages.4.0")"

keys F1
help="$(dirname "$program")/Info.txt"
asked() { grep -qxF "file://$help" "$work/opened"; }
eventually asked
check "F1 asks the opener for Info.txt" $? "$(cat "$work/opened")"

kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=
other=$(cat "$work/stderr")
check "the program wrote nothing to stderr" "$([ -z "$other" ]; echo $?)" "$other"

check_summary
