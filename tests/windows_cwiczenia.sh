# SPDX-License-Identifier: GPL-3.0-or-later
# The practice window in the Windows build, under Wine: its Start-menu
# entries and the window opened by `frakcik.exe --cwiczenia`, with one slot
# checked. Sourced by windows_wine.sh, whose helpers
# (check, close_program, xvfb_wait_window) and prefix it uses.

# The practice window's entry in the Start-menu folder $2: a shortcut to
# frakcik.exe with --cwiczenia. Wine's C locale is English, so the
# installer names it "Practice" (in Polish, "Ćwiczenia").
practice_entry_checks() {
    local label=$1 folder=$2 name=${3:-Practice} link text
    link="$folder/$name.lnk"
    check "$label: the Start menu gets a \"$name\" entry" "$([ -f "$link" ]; echo $?)" \
        "$(ls "$folder" 2>&1)"
    text=$( (strings -a "$link"; strings -a -el "$link") 2>/dev/null)
    check "$label: the \"$name\" entry starts frakcik.exe --cwiczenia" \
        "$(grep -qi 'frakcik\.exe' <<<"$text" && grep -qx -- '--cwiczenia' <<<"$text"; echo $?)" \
        "$text"
}

# The white of a slot's empty edits in the practice window $cw: its pure
# white pixels in the first slot (40 x 44 at 12,84 of the client area).
slot_white() {
    import -window "$cw" -crop 40x44+12+84 +repage txt:- | grep -c '#FFFFFF'
}
# The message line's picture, as a checksum.
message_line() {
    import -window "$cw" -crop 596x18+12+136 +repage rgb:- | md5sum | cut -d' ' -f1
}
practice_click() { xdotool mousemove --window "$cw" "$1" "$2" click 1; sleep 0.4; }
practice_type() {
    practice_click "$1" "$2"
    shift 2
    xdotool key --window "$cw" End BackSpace BackSpace BackSpace BackSpace "$@" 2>/dev/null
    sleep 0.2
}

# `frakcik.exe --cwiczenia` opens the practice window (titled in English
# under Wine); "Moje zadanie" takes the main window's 12 8/16 + 6 6/2, and
# the first slot, the first fraction made improper, is checked: a slip
# leaves its edits for another try, 200/16 is redrawn as a fraction.
practice_window_checks() {
    local label=$1 program=$2 empty wrong right wrong_line right_line
    wine "$program" --cwiczenia >"$work/stdout" 2>"$work/stderr" &
    pid=$!
    xvfb_wait_window Frakcik >/dev/null
    cw=$(xvfb_wait_window Practice)
    check "$label: --cwiczenia opens the main window and the practice window" $? "no Practice window"
    [ -n "$cw" ] || { close_program "$label"; return; }
    local size
    size=$(xwininfo -id "$cw" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
    check "$label: the practice window's client area is 620 x 188" \
        "$([ "$size" = 620x188 ]; echo $?)" "$size"
    practice_click 360 19 # Moje zadanie
    empty=$(slot_white)
    practice_type 32 94 1 0 0
    practice_type 32 117 1 6
    practice_click 458 19 # Sprawdź
    wrong=$(slot_white)
    wrong_line=$(message_line)
    practice_type 32 94 2 0 0
    practice_type 32 117 1 6
    practice_click 458 19
    sleep 0.3
    right=$(slot_white)
    right_line=$(message_line)
    check "$label: a wrong first slot keeps its edits" \
        "$([ "$empty" -gt 600 ] && [ "$wrong" -gt 600 ]; echo $?)" \
        "white pixels: empty $empty, after 100/16 $wrong"
    check "$label: 200/16 in the first slot is redrawn as a fraction, with another line" \
        "$([ "$right" -lt 100 ] && [ "$right_line" != "$wrong_line" ]; echo $?)" \
        "white pixels after 200/16: $right; message line $wrong_line -> $right_line"
    close_program "$label"
}
