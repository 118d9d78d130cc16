#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Smoke tests of the built program in a real X server: the window, typing,
# a calculation, the X clipboard, the links and help through the desktop's
# opener, and the information page's ticking fraction.
#   tests/smoke_x11.sh build/frakcik
set -uo pipefail
program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/xvfb.sh"
. "$(dirname "$0")/sprawdz.sh"
. "$(dirname "$0")/pozycje.sh"
. "$(dirname "$0")/rachunek.sh"
work_folder

xvfb_start || { echo "FAIL!  : Xvfb did not start"; exit 1; }

opener_stand_in "$work"

PATH="$work/bin:$PATH" "$program" >"$work/stdout" 2>"$work/stderr" &
pid=$!
win=$(xvfb_wait_window Frakcik) || { echo "FAIL!  : no Frakcik window"; exit 1; }

# The window takes its clicks and keys in the order they come: a click
# needs no pause of its own, what follows waits for its effect.
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; }
pixel() { import -window "$win" -crop "1x1+$1+$2" +repage txt:- | tail -n1 | awk '{print $3}'; }
fraction() { import -window "$win" -crop "$(area Ulamek)" +repage rgb:- | md5sum | cut -d' ' -f1; }
clipboard() { xclip -selection clipboard -o 2>/dev/null; }

geometry=$(xwininfo -id "$win")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
check "the window is 489 x 168" "$([ "$width" = 489 ] && [ "$height" = 168 ]; echo $?)" "${width}x${height}"
title=$(xdotool getwindowname "$win")
check "the window is titled Frakcik" "$([ "$title" = Frakcik ]; echo $?)" "$title"

calculation_checks

# Equal numbers subtract to 0: 1 1/2 - 1 2/4, typed into the subtraction
# page's six edits (none starts with more than two digits) and copied.
click 125 26 # Odejmowanie
click 35 71
xdotool key --window "$win" End BackSpace BackSpace 1 Tab End BackSpace BackSpace 1 Tab \
    End BackSpace BackSpace 2 Tab End BackSpace BackSpace 1 Tab \
    End BackSpace BackSpace 2 Tab End BackSpace BackSpace 4 2>/dev/null
click 244 72 # Oblicz
click 52 124 # Kopiuj wynik
within 5 clipboard_is 0
check "1 1/2 - 1 2/4 copies the result 0" $? "$line"
click 155 124 # Kopiuj obliczenia
within 5 clipboard_is "1 1/2 - 1 2/4 = 3/2 - 6/4 = 6/4 - 6/4 = 0/4 = 0/1 = 0 0/1"
check "and the worked line ends in 0 0/1" $? "$line"
# Back in the input fields nothing is copied: the clipboard keeps its text.
# xclip holds it until another program takes the clipboard, or the test ends.
# The window takes its clicks in order, so the click on Kopiuj wynik's place
# has been taken once Oblicz after it shows the result panel again.
before=$(pixel 150 93)
click 258 124 # Jeszcze raz
within 5 panel_changed
check "Jeszcze raz goes back to the input fields" $? "$before -> $after"
printf 'coś innego' | xclip -selection clipboard -quiet 2>/dev/null &
holder=$!
within 5 clipboard_is "coś innego"
check "xclip holds the clipboard" $? "$line"
before=$(pixel 150 93)
click 52 124
click 244 72 # Oblicz
within 5 panel_changed
shown=$?
line=$(clipboard)
check "after Jeszcze raz Kopiuj wynik leaves the clipboard alone" \
    "$([ "$shown" -eq 0 ] && [ "$line" = "coś innego" ]; echo $?)" \
    "clipboard '$line'; result panel after Oblicz: $before -> $after"
kill "$holder" 2>/dev/null
wait "$holder" 2>/dev/null

# Help opens Info.txt beside the program.
click $(centre Pomoc)
help="$(dirname "$program")/Info.txt"
within 5 grep -qxF "file://$help" "$work/opened"
check "Pomoc asks the opener for Info.txt" $? "$(cat "$work/opened")"

# The information page: its two links, and the fraction ticking once a
# second while the page is shown.
click $(centre Informacje)
click $(centre mail)
click $(centre www)
within 5 grep -q '^mailto:' "$work/opened"
check "the mail link asks the opener for its mailto: target" $? "$(cat "$work/opened")"
within 5 grep -q '^https\?://' "$work/opened"
check "the web link asks the opener for its page" $? "$(cat "$work/opened")"

# The fraction ticks while the page is shown: two changes seen within 10 s
# (tst_informacje checks the timer's 1 s interval; a busy machine may draw
# a tick late, so the count of a few seconds says nothing here).
changes=0
last=$(fraction)
ticked() {
    local now
    now=$(fraction)
    [ "$now" != "$last" ] && changes=$((changes + 1))
    last=$now
    [ "$changes" -ge 2 ]
}
within 10 ticked
check "the small fraction changes while the page is shown" $? "$changes changes in 10 s"

# Away from the page it stops: coming back shows the last fraction until
# the next tick. A tick may fall between the last look and the page button,
# so this gets three tries. Each page is waited for by its look: the
# fraction's place shows something else on the other page.
differs() {
    now=$(fraction)
    [ "$now" != "$1" ]
}
stopped=1
for _ in 1 2 3; do
    before=$(fraction)
    click $(centre PDodaj)
    within 5 differs "$before" || continue
    other=$now
    # Not a wait for an effect: the fraction is out of sight on this page,
    # so time has to pass (two ticks) for a fraction that went on ticking to
    # show a change when its page comes back.
    sleep 2.5
    click $(centre Informacje)
    within 5 differs "$other" || continue
    if [ "$before" = "$now" ]; then stopped=0; break; fi
done
check "the fraction does not change while another page is shown" "$stopped" "changed every time"

kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=
check "the program printed nothing" "$([ ! -s "$work/stdout" ]; echo $?)" "$(head -c 300 "$work/stdout")"
# Qt itself may warn about the missing runtime folder; our own output would
# show up as anything else.
other=$(grep -v 'XDG_RUNTIME_DIR' "$work/stderr")
check "the program wrote nothing to stderr" "$([ -z "$other" ]; echo $?)" "$other"

check_summary
