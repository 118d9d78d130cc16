# SPDX-License-Identifier: GPL-3.0-or-later
# The practice window on weston's X11 output: F2 in the main window opens
# it, "Moje zadanie" takes the main window's 12 8/16 + 6 6/2, and the first
# slot is worked by keyboard alone: a wrong 100/16 keeps its edits, 200/16 is
# redrawn as a fraction. The frame's maximise button and weston's maximise
# and full-screen keys give the window the compositor's larger size, and the
# same once more its own size back; the frame's close button closes it,
# leaving the main window as it was. Sourced by weston.sh,
# whose helpers (check, within, click, point, at, centre, alive, shown_after,
# frame_colour, wait_size, wait_frame, given_state, toplevel_of,
# program_said), trace ($work/stderr) and main window ($left, $top) it uses.
. "$here/cwiczenia_piksele.sh"

# The practice window's frame: 894 x 490 (its design's 620 x 340 at the scale
# that opens its edits 25 px high) and Qt's frame around it.
practice_size="900 523"

# What is of the frame's colour outside the main window's frame, as "width
# height left top". Nothing else is on the output (the pointer rests inside
# the main window), and the practice window is larger both ways than the
# main one, so each of its four edges shows outside it wherever weston puts
# the window; nothing of it shows once it is closed.
practice_frame() {
    frame_colour -fill black -draw "rectangle $left,$top $((left + 494)),$((top + 200))" |
        python3 "$here/ramka.py" 1024 1 1
}
wait_practice() { wait_size practice_frame "$1"; }
# The pointer out of the way, on the main window's status line (on the
# practice window where that covers it), waited for up to 5 s: until the
# program's last pointer event in the trace puts it there, in the surface of
# the main window, of the practice window at its own place, or of a
# maximised or full-screen one, which lies at the output's corner.
rest_pointer() {
    local x y seen
    read -r x y <<<"$(at $(centre Raport))"
    seen=$(wc -l <"$work/stderr")
    point "$x" "$y"
    within 5 pointer_at "$seen" "$((x - left)) $((y - top))" "$x $y" \
        ${pleft:+"$((x - pleft)) $((y - ptop))"} ||
        echo "    (the pointer was not seen at $x $y: '$(pointer_after "$seen")')"
}
# The surface's point of the last pointer event after line $1 of the trace,
# "x y" (where weston's pointer entered or moved last).
pointer_after() {
    tail -n +$(($1 + 1)) "$work/stderr" |
        sed -n 's/.*wl_pointer@[0-9]*\.\(enter([0-9]*, wl_surface@[0-9]*\|motion([0-9]*\), \([0-9]*\)\.0*, \([0-9]*\)\.0*).*/\2 \3/p' |
        tail -n1
}
# Whether that point is one of the others given, each "x y".
pointer_at() {
    local last want
    last=$(pointer_after "$1")
    shift
    for want; do
        [ "$last" = "$want" ] && return 0
    done
    return 1
}
# The first slot (58 x 63 at 17, 120 of the client area, which lies 3, 30
# inside the frame), 40 x 44 of its middle: its pure white pixels, those of
# its empty edits.
slot_white() {
    import -window "$output" -crop 40x44+$((pleft + 29))+$((ptop + 159)) +repage txt:- 2>/dev/null |
        grep -c '#FFFFFF'
}
# The message line's picture (860 x 26 at 17, 415; 596 x 18 of it), as a
# checksum.
message_line() {
    import -window "$output" -crop 596x18+$((pleft + 20))+$((ptop + 449)) +repage rgb:- 2>/dev/null |
        md5sum | cut -d' ' -f1
}
# Keys to the practice window, waited for up to 5 s: until weston has shown a
# frame of it drawn after the last key's press (each key here redraws it).
keys() {
    local seen presses
    seen=$(wc -l <"$work/stderr")
    presses=$(printf '%s\n' "$@" | tr '+' '\n' | wc -l)
    xdotool key --delay 40 "$@"
    within 5 shown_after "$seen" "$(surface_of Ćwiczenia)" keys "$presses" ||
        echo "    (no frame of the practice window was shown after: $*)"
}
type_() { xdotool type --delay 40 "$1"; }

practice_checks() {
    local f empty wrong right blank wrong_line right_line
    # The main window has the keyboard: a click on its status line.
    click $(at $(centre Raport))
    rest_pointer
    xdotool key F2
    f=$(wait_practice "$practice_size")
    check "F2 opens the practice window on weston, its frame 900 x 523 (client area 894 x 490)" \
        "$?" "frame outside the main window: '$f'"
    [ -n "$f" ] || return
    read -r _ _ pleft ptop <<<"$f"

    # The focus is in the first slot's numerator after "Moje zadanie"; Tab
    # to the denominator, Return checks. The edits stay after a wrong
    # entry, with the focus in the denominator: Shift+Tab back to the
    # numerator (its text and the caret as they were), which is typed anew.
    # Each look waits for what the key changes (cwiczenia_piksele.sh).
    keys ctrl+m
    within 5 slot_emptied
    blank=$(message_line)
    type_ 100
    keys Tab
    type_ 16
    keys Return
    within 5 line_changed
    wrong=$(slot_white)
    check "a wrong 100/16 in the first slot is not taken: its edits stay, a line tells why" \
        "$([ "$empty" -gt 600 ] && [ "$wrong" -gt 600 ] && [ "$wrong_line" != "$blank" ]; echo $?)" \
        "white pixels: empty $empty, after 100/16 $wrong; message line $blank -> $wrong_line"
    keys shift+Tab End BackSpace BackSpace BackSpace
    type_ 200
    keys Return
    within 5 slot_taken
    right_line=$(message_line)
    check "200/16 in the first slot is taken: redrawn as a fraction, with another line" \
        "$([ "$right" -lt 100 ] && [ "$right_line" != "$wrong_line" ]; echo $?)" \
        "white pixels after 200/16: $right; message line $wrong_line -> $right_line"

    # The frame's maximise button, then weston's maximise and full-screen
    # keys to the practice window, which has the keyboard: weston gives the
    # window the state and a size larger than its own (in libwayland's
    # trace), and the window fills it; the same button or key again, and it
    # is back at its own size.
    local toplevel seen given size how what i big fw
    toplevel=$(toplevel_of Ćwiczenia)
    fw=${practice_size% *}
    for how in button super+shift+m super+shift+f; do
        seen=$(wc -l <"$work/stderr")
        case $how in
        button) what="the frame's maximise button" ;;
        super+shift+m) what="weston's $how (maximise)" ;;
        super+shift+f) what="weston's $how (full screen)" ;;
        esac
        if [ "$how" = button ]; then
            click $((pleft + fw - 40)) $((ptop + 15))
            rest_pointer
        else
            xdotool key "$how"
        fi
        for i in $(seq 50); do
            given=$(given_state "$toplevel" "$fw" "$seen")
            [ -n "$given" ] && break
            sleep 0.2
        done
        size=${given%% *}
        big=""
        for i in $(seq 50); do
            f=$(practice_frame)
            read -r bw bh _ _ <<<"$f"
            [ -n "$bw" ] && [ "$bw" -gt "$fw" ] && [ "$bh" -gt "${practice_size#* }" ] && {
                big=$f
                break
            }
            sleep 0.2
        done
        check "$what: weston gives the practice window ${size:-no larger size}, and it fills it" \
            "$(alive && [ -n "$size" ] && [ -n "$big" ]; echo $?)" \
            "states: '$given', frame: '$f'; toplevel '$toplevel'; $(program_said)"
        alive || { check_summary; exit 1; }
        # Back: the button, now at the right end of the larger frame, or
        # the key again.
        if [ "$how" = button ]; then
            read -r bw _ bleft btop <<<"$big"
            click $((bleft + bw - 40)) $((btop + 15))
            rest_pointer
        else
            xdotool key "$how"
        fi
        f=$(wait_practice "$practice_size")
        check "$what again: the practice window is back at its own size" \
            "$(alive && [ "${f% * *}" = "$practice_size" ]; echo $?)" \
            "frame: '$f'; $(program_said)"
        alive || { check_summary; exit 1; }
        read -r _ _ pleft ptop <<<"$f"
    done

    # Its frame's close button, 18, 15 from the frame's top-right corner.
    click $((pleft + fw - 18)) $((ptop + 15))
    rest_pointer
    f=$(wait_practice "")
    check "the close button closes the practice window" "$?" "frame outside the main window: '$f'"
    f=$(wait_frame)
    check "the main window is where it was, at its size" \
        "$([ "$f" = "495 201 $left $top" ]; echo $?)" "frame: $f, was at $left $top"
}
