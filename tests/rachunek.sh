# SPDX-License-Identifier: GPL-3.0-or-later
# The default addition driven through the window $win, for the X11 smoke
# test and the Wine test. Sourced after sprawdz.sh; the caller defines click,
# pixel and clipboard for its window.
#   calculation_checks [LABEL [AFTER-RESULT]]
# LABEL prefixes the checks' names; AFTER-RESULT runs once the default
# addition's result shows (the Wine test's screenshot).
#   $default_line   the default addition's worked line, as the Qt tests know
#                   it (tests/DomyslneObliczenia.h), and $default_result, its
#                   result

. "$(dirname "${BASH_SOURCE[0]}")/pozycje.sh"

default_line=$(sed -n 's/^ *return QStringLiteral("\(.*\)");$/\1/p' \
    "$(dirname "${BASH_SOURCE[0]}")/DomyslneObliczenia.h")
default_result=${default_line##* = }

calculation_checks() {
    local label=${1:+$1: } after_result=${2:-:} before after line

    # Typing into the first whole part: "a" is dropped, "5" typed, Delete
    # removes the first digit: 12 -> 125 -> 25. (Xvfb has no window manager,
    # so xdotool finds no focus and says so on stderr.)
    before=$(pixel 150 93)
    click $(centre Skladnik1C)
    xdotool key --window "$win" End a 5 Home Delete 2>/dev/null
    sleep 0.2
    click $(centre Dodaj)
    within 5 panel_changed
    check "${label}Oblicz shows the result panel" $? "$before -> $after"
    click $(centre KopiujObliczenia)
    within 5 clipboard_begins "25 8/16 + 6 6/2 = "
    check "${label}a letter is dropped and Delete works" $? "$line"

    # The worked line of the default addition on the X clipboard.
    click $(centre Nowe)
    click $(centre Skladnik1C)
    xdotool key --window "$win" End BackSpace BackSpace 1 2 2>/dev/null
    click $(centre Dodaj)
    $after_result
    click $(centre KopiujObliczenia)
    [ -n "$default_line" ] && within 5 clipboard_is "$default_line"
    check "${label}Kopiuj obliczenia leaves the worked line on the X clipboard" $? "$line"
}

# The pixel that the result panel covers, in $after, is no longer $before.
panel_changed() {
    after=$(pixel 150 93)
    [ "$before" != "$after" ]
}
