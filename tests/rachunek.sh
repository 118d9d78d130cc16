# The default addition driven through the window $win, for the X11 smoke
# test and the Wine test. Sourced after sprawdz.sh; the caller defines click,
# pixel and clipboard for its window.
#   calculation_checks [LABEL [AFTER-RESULT]]
# LABEL prefixes the checks' names; AFTER-RESULT runs once the default
# addition's result shows (the Wine test's screenshot).
calculation_checks() {
    local label=${1:+$1: } after_result=${2:-:} before after line

    # Typing into the first whole part: "a" is dropped, "5" typed, Delete
    # removes the first digit: 12 -> 125 -> 25. (Xvfb has no window manager,
    # so xdotool finds no focus and says so on stderr.)
    before=$(pixel 150 93)
    click 35 71
    xdotool key --window "$win" End a 5 Home Delete 2>/dev/null
    sleep 0.2
    click 244 72 # Oblicz
    after=$(pixel 150 93)
    check "${label}Oblicz shows the result panel" "$([ "$before" != "$after" ]; echo $?)" \
        "$before -> $after"
    click 155 124 # Kopiuj obliczenia
    line=$(clipboard)
    check "${label}a letter is dropped and Delete works" \
        "$([[ "$line" == "25 8/16 + 6 6/2 = "* ]]; echo $?)" "$line"

    # The worked line of the default addition on the X clipboard.
    click 258 124 # Jeszcze raz
    click 35 71
    xdotool key --window "$win" End BackSpace BackSpace 1 2 2>/dev/null
    click 244 72
    $after_result
    click 155 124
    line=$(clipboard)
    local expected="12 8/16 + 6 6/2 = 200/16 + 18/2 = 200/16 + 144/16 = 344/16 = 43/2 = 21 1/2"
    check "${label}Kopiuj obliczenia leaves the worked line on the X clipboard" \
        "$([ "$line" = "$expected" ]; echo $?)" "$line"
}
