# SPDX-License-Identifier: GPL-3.0-or-later
# The practice window and the worksheets in the Windows build, under Wine:
# the practice window's Start-menu entries, the window opened by
# `frakcik.exe --cwiczenia` with one slot checked, and a worksheet written
# from cmd by frakcik-karta.exe. Sourced by windows_wine.sh, whose helpers
# (check, close_program, xvfb_wait_window) and prefix it uses.
. "$here/cwiczenia_piksele.sh"

# The practice window's entry in the Start-menu folder $2: a shortcut to
# frakcik.exe with --cwiczenia. Wine's C locale is English, so the
# installer names it "Frakcik — Practice" (in Polish, "Frakcik — Ćwiczenia").
practice_entry_checks() {
    local label=$1 folder=$2 name=${3:-Frakcik — Practice} link text
    link="$folder/$name.lnk"
    check "$label: the Start menu gets a \"$name\" entry" "$([ -f "$link" ]; echo $?)" \
        "$(ls "$folder" 2>&1)"
    text=$( (strings -a "$link"; strings -a -el "$link") 2>/dev/null)
    check "$label: the \"$name\" entry starts frakcik.exe --cwiczenia" \
        "$(grep -qi 'frakcik\.exe' <<<"$text" && grep -qx -- '--cwiczenia' <<<"$text"; echo $?)" \
        "$text"
}

# The practice window $cw as it opens, 894 x 490 (its design's 620 x 340 at
# the scale that opens its edits 25 px high; the places of its controls
# follow from their sizes alone, whatever the fonts). The white of a slot's
# empty edits: the pure white pixels of 40 x 44 in the middle of the first
# slot (58 x 63 at 17,120 of the client area).
slot_white() {
    import -window "$cw" -crop 40x44+26+129 +repage txt:- | grep -c '#FFFFFF'
}
# The message line's picture (860 x 26 at 17,415; 596 x 18 of it), as a
# checksum.
message_line() {
    import -window "$cw" -crop 596x18+20+419 +repage rgb:- | md5sum | cut -d' ' -f1
}
# Whether the picture (860 x 220 at 17,195) shows the mark of the slot in
# hand, over 30 pixels of its colour; $marked holds the count.
picture_marked() {
    marked=$(import -window "$cw" png:- | convert png:- -crop 860x220+17+195 +repage txt:- |
        grep -c '#005AC8')
    [ "$marked" -gt 30 ]
}
practice_client() { xwininfo -id "$cw" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }
practice_size_is() { [ "$(practice_client)" = "$1" ]; }
practice_keys() { xdotool key --window "$cw" --delay 40 "$@"; }
practice_type() { xdotool type --window "$cw" --delay 40 "$1"; }

# `frakcik.exe --cwiczenia` opens the practice window (titled in English
# under Wine) at its opening size; "Moje zadanie" (Ctrl+M) takes the main
# window's 12 8/16 + 6 6/2, and the first slot, the first fraction made
# improper, is typed and checked by keyboard: a slip leaves its edits for
# another try, 200/16 is redrawn as a fraction, and the picture shows with
# the next slot's mark. Then F11 makes the window full screen and back.
practice_window_checks() {
    local label=$1 program=$2 empty wrong right blank wrong_line right_line size marked
    wine "$program" --cwiczenia >"$work/stdout" 2>"$work/stderr" &
    pid=$!
    xvfb_wait_window Frakcik >/dev/null
    cw=$(xvfb_wait_window Practice)
    check "$label: --cwiczenia opens the main window and the practice window" $? "no Practice window"
    [ -n "$cw" ] || { close_program "$label"; return; }
    size=$(practice_client)
    check "$label: the practice window opens at 894 x 490, its edits 25 px high" \
        "$([ "$size" = 894x490 ]; echo $?)" "$size"
    # Each look waits for what the key changes (cwiczenia_piksele.sh).
    xdotool windowfocus --sync "$cw" 2>/dev/null
    practice_keys ctrl+m
    within 10 slot_emptied
    blank=$(message_line)
    practice_type 100
    practice_keys Tab
    practice_type 16
    practice_keys Return
    within 10 line_changed
    wrong=$(slot_white)
    practice_keys shift+Tab End BackSpace BackSpace BackSpace
    practice_type 200
    practice_keys Return
    within 10 slot_taken
    right_line=$(message_line)
    check "$label: a wrong first slot keeps its edits" \
        "$([ "$empty" -gt 600 ] && [ "$wrong" -gt 600 ]; echo $?)" \
        "white pixels: empty $empty, after 100/16 $wrong"
    check "$label: 200/16 in the first slot is redrawn as a fraction, with another line" \
        "$([ "$right" -lt 100 ] && [ "$right_line" != "$wrong_line" ]; echo $?)" \
        "white pixels after 200/16: $right; message line $wrong_line -> $right_line"
    # The picture of 12 8/16 + 6 6/2 beneath, its part for the second slot
    # (now in hand) marked.
    within 10 picture_marked
    check "$label: the exercise's picture shows, the second number marked" $? \
        "pixels in the marking colour: $marked"
    practice_keys F11
    within 10 practice_size_is 1024x768
    check "$label: F11 makes the practice window full screen (1024 x 768)" $? "$(practice_client)"
    practice_keys F11
    within 10 practice_size_is "$size"
    check "$label: F11 again gives it back its size" $? "$(practice_client)"
    close_program "$label"
}

# Worksheets from cmd: frakcik-karta.exe in the folder $1 waits, prints the
# file's name and returns 0; the PDF holds the stored sheet's exercises and
# answers (the same numbers, in the same order, as the Linux build's, whose
# text is in Polish); a sheet of two versions, answers only, with review;
# a value out of range, or review with all operations, gives exit 2, its one
# line, and no file.
worksheet_checks() {
    local label=$1 dir=$2 status out err numbers expected
    local sheets=$WINEPREFIX/drive_c/karty
    mkdir -p "$sheets"
    (cd "$dir" && wine cmd /c 'frakcik-karta.exe --karta-pracy C:\karty\k.pdf --poziom 4 --liczba 10 --numer 1234 --papier a4') \
        >"$work/karta.out" 2>"$work/karta.err"
    status=$?
    out=$(tr -d '\r' <"$work/karta.out")
    check "$label: frakcik-karta.exe from cmd exits 0 and prints the file's name" \
        "$([ $status -eq 0 ] && [ "$out" = 'C:\karty\k.pdf' ] && [ ! -s "$work/karta.err" ]; echo $?)" \
        "exit $status, stdout '$out', stderr '$(cat "$work/karta.err")'"
    # Every number of the sheet, one per line, in the order it is drawn.
    numbers() { grep -oE '[0-9]+' | grep -vx 1234; }
    numbers=$(pdftotext -raw "$sheets/k.pdf" - 2>&1 | numbers)
    expected=$(numbers <"$here/wzorce/karta_1234.txt")
    check "$label: the PDF holds the stored sheet's exercises and worked answers" \
        "$([ -n "$expected" ] && [ "$numbers" = "$expected" ]; echo $?)" \
        "$(diff <(echo "$expected") <(echo "$numbers") | head -n 10)"

    # Two versions for a test, with review: every page headed and marked,
    # the key's divisions multiplying by "·".
    (cd "$dir" && wine cmd /c 'frakcik-karta.exe --karta-pracy C:\karty\w.pdf --dzialanie dzielenie --powtorka --wersje 2 --rodzaj odpowiedzi --poziom 4 --liczba 8 --numer 1234') \
        >"$work/karta.out" 2>"$work/karta.err"
    status=$?
    local text missing=
    text=$(pdftotext -raw "$sheets/w.pdf" - 2>&1)
    for expected in 'Worksheet 1234, version A' 'Worksheet 1234, version B' \
        'Answers to worksheet 1234, version B' 'Class:' 'Review' 'Work it out.' '·'; do
        grep -qF "$expected" <<<"$text" || missing="$missing '$expected'"
    done
    check "$label: frakcik-karta.exe writes two versions of answers with review and their keys" \
        "$([ $status -eq 0 ] && [ -z "$missing" ] && [ ! -s "$work/karta.err" ]; echo $?)" \
        "exit $status, stderr '$(cat "$work/karta.err")', missing:$missing"

    # Refused: exit 2, the one line, nothing written.
    refused() {
        (cd "$dir" && wine cmd /c "frakcik-karta.exe --karta-pracy C:\\karty\\zla.pdf $1") \
            >"$work/karta.out" 2>"$work/karta.err"
        status=$?
        # The ANSI code page of Wine's English Windows.
        err=$(iconv -f CP1252 -t UTF-8 "$work/karta.err" | tr -d '\r')
        check "$label: $1 exits 2 with its one line and writes nothing" \
            "$([ $status -eq 2 ] && [ "$err" = "$2" ] && [ ! -e "$sheets/zla.pdf" ] &&
                [ ! -s "$work/karta.out" ]; echo $?)" \
            "exit $status, stderr '$err'"
    }
    refused '--liczba 41' 'frakcik: --liczba takes a number from 1 to 40, not “41”.'
    refused '--powtorka' 'frakcik: --powtorka needs one operation (--dzialanie), not “wszystkie”.'
}
