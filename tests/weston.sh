#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Frakcik as a Wayland client of a private weston. DISPLAY and
# QT_QPA_PLATFORM are unset for the clients, WAYLAND_DISPLAY names weston's
# own socket in a private XDG_RUNTIME_DIR.
#   tests/weston.sh headless TST_WAYLAND FRAKCIK
#       weston's headless output, which has no seat: the window and its box
#       keep their size through tst_wayland, and the program starts.
#   tests/weston.sh x11 TST_WAYLAND FRAKCIK METODA_WAYLAND
#       weston's X11 output inside a private Xvfb, driven with xdotool: also
#       a calculation and the clipboard through wl-paste, the frame's
#       maximise button and weston's own maximise and full-screen keys, and
#       an input method (METODA_WAYLAND) committing "5a" into a numerator.
set -uo pipefail
mode=$1
tst=$(readlink -f "$2")
program=$(readlink -f "$3")
metoda=${4:+$(readlink -f "$4")}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/sprawdz.sh"
. "$here/pozycje.sh"
. "$here/rachunek.sh"

work=$(mktemp -d)
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
    [ "$mode" = x11 ] && xvfb_stop
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket="frakcik-$$"

# A black desktop without panel, animations or locking, so that the only
# thing on the output is the program's window (and the pointer).
cat >"$work/weston.ini" <<INI
[core]
idle-time=0
[shell]
background-color=0xff000000
panel-position=none
locking=false
animation=none
startup-animation=none
close-animation=none
INI
if [ -n "$metoda" ]; then
    printf '[input-method]\npath=%s\n' "$metoda" >>"$work/weston.ini"
fi

backend=headless-backend.so
if [ "$mode" = x11 ]; then
    . "$here/../scripts/xvfb.sh"
    xvfb_start || { echo "FAIL!  : Xvfb did not start"; exit 1; }
    backend=x11-backend.so
fi
weston --backend=$backend --socket="$socket" --config="$work/weston.ini" \
    --width=1024 --height=640 >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    sleep 0.1
done
check "weston listens on its own socket" "$([ -S "$XDG_RUNTIME_DIR/$socket" ]; echo $?)" \
    "$(tail -n 20 "$work/weston.log")"
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { check_summary; exit 1; }

client() { env -u DISPLAY -u QT_QPA_PLATFORM -u XAUTHORITY WAYLAND_DISPLAY="$socket" "$@"; }
# In the sanitizer build, LeakSanitizer needs whole stacks to tell the leaks
# of Qt's Wayland plug-in (tests/lsan.supp) from any of ours.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
fi

# The window and its error box maximised and made full-screen.
client "$tst" >"$work/tst.log" 2>&1
rc=$?
check "tst_wayland passes under weston ($mode)" "$rc" "$(grep -E 'FAIL!|QWARN|ERROR|fatal|Totals' "$work/tst.log")"
grep -E '^(PASS|QINFO)' "$work/tst.log" | sed 's/^/    /'

if [ "$mode" = headless ]; then
    # The program itself as a Wayland client: libwayland's own trace shows
    # its window's title set on weston's shell.
    client WAYLAND_DEBUG=1 "$program" >"$work/stdout" 2>"$work/stderr" &
    pid=$!
    pids+=($pid)
    for _ in $(seq 50); do
        grep -q 'xdg_toplevel@[0-9]*\.set_title("Frakcik")' "$work/stderr" && break
        sleep 0.1
    done
    check "the program starts as a Wayland client of weston with its window Frakcik" \
        "$(grep -q 'xdg_toplevel@[0-9]*\.set_title("Frakcik")' "$work/stderr"; echo $?)" \
        "$(grep -v '^\[' "$work/stderr" | head -n 20)"
    sleep 1
    check "it is still running a second later" "$(kill -0 "$pid" 2>/dev/null; echo $?)" \
        "$(grep -v '^\[' "$work/stderr" | head -n 20)"
    other=$(grep -v '^\[' "$work/stderr")
    check "it wrote nothing but the protocol trace" \
        "$([ -z "$other" ] && [ ! -s "$work/stdout" ]; echo $?)" "$other"
    check_summary
    exit
fi

# ---- weston's X11 output ----
# The X window that shows weston's output, as weston's log names it.
output=$(sed -n 's/.*x11 output .*window id \([0-9]*\).*/\1/p' "$work/weston.log" | head -n1)
check "weston shows its output in an X window" "$([ -n "$output" ]; echo $?)" \
    "$(tail -n 20 "$work/weston.log")"
[ -n "$output" ] || { check_summary; exit 1; }

client "$program" >"$work/stdout" 2>"$work/stderr" &
pid=$!
pids+=($pid)

# The frame that Qt draws around the window, found on the output as the
# rows and columns full of the frame's colour: "width height left top".
frame() {
    import -window "$output" txt:- 2>/dev/null | awk -F'[,: ]+' '
        NR > 1 && /#EFEFEF/ { row[$2]++; col[$1]++ }
        END {
            for (y in row) if (row[y] >= 100) { if (t == "" || y < t) t = y; if (y > b) b = y }
            for (x in col) if (col[x] >= 40) { if (l == "" || x < l) l = x; if (x > r) r = x }
            if (t != "") print r - l + 1, b - t + 1, l, t
        }'
}
wait_frame() {
    local f i
    for i in $(seq 50); do
        f=$(frame)
        [ "${f% * *}" = "495 201" ] && { echo "$f"; return 0; }
        sleep 0.2
    done
    echo "$f"
    return 1
}
# Weston's pointer follows the X pointer by relative steps: a long move to
# the top-left corner first pins it there, then the move to x, y is exact.
click() {
    xdotool mousemove 1023 767 mousemove 0 0 mousemove "$1" "$2" click 1
    sleep 0.4
}
# The pointer resting on a page button, which lights up.
hover() {
    xdotool mousemove 1023 767 mousemove 0 0 mousemove $(at $(centre PDodaj))
    sleep 0.4
}
# A point of the window's client area, which lies 3, 30 inside the frame.
at() { echo $((left + 3 + $1)) $((top + 30 + $2)); }
alive() { kill -0 "$pid" 2>/dev/null; }
# The clipboard's text through wl-paste, waiting up to 3 s for it to be $1.
paste() {
    local text i
    for i in $(seq 15); do
        text=$(client timeout 5 wl-paste -n 2>&1)
        [ "$text" = "$1" ] && break
        sleep 0.2
    done
    echo "$text"
}

f=$(wait_frame)
check "the program's frame is 495 x 201 on weston (client area 489 x 168)" "$?" "frame: $f"
read -r _ _ left top <<<"$f"

# The input method commits "5a" into the first numerator, "8", with the
# caret after it: only the "5" enters.
click $(at $(centre Skladnik1L))
for _ in $(seq 30); do
    grep -q 'committed "5a"' "$work/weston.log" && break
    sleep 0.1
done
check "the input method committed \"5a\" into the numerator" \
    "$(grep -q 'committed "5a"' "$work/weston.log"; echo $?)" "$(tail -n 5 "$work/weston.log")"

click $(at $(centre Dodaj))
click $(at $(centre KopiujObliczenia))
expected="12 85/16 + 6 6/2 = 277/16 + 18/2 = 277/16 + 144/16 = 421/16 = 421/16 = 26 5/16"
line=$(paste "$expected")
check "Kopiuj obliczenia gives the worked line through wl-paste, with only the 5 of \"5a\"" \
    "$([ "$line" = "$expected" ]; echo $?)" "$line"

# The maximise button of the frame, then weston's own keys for maximise and
# full screen (its modifier is Super): the program stays, at its size.
# A frame drawn after each (the pointer lighting up a button) is what weston
# checks against the state it gave.
survives() {
    hover
    f=$(wait_frame)
    check "$1 leaves the program running at 495 x 201" \
        "$(alive && [ "${f% * *}" = "495 201" ]; echo $?)" "frame: $f; $(cat "$work/stderr")"
    alive || { check_summary; exit 1; }
    read -r _ _ left top <<<"$f"
}
click $((left + 455)) $((top + 15))
survives "the frame's maximise button"
# The frame's bottom-right corner dragged 100, 60 further.
xdotool mousemove 1023 767 mousemove 0 0 mousemove $((left + 493)) $((top + 199))
sleep 0.3
xdotool mousedown 1 mousemove_relative 5 5 sleep 0.1 mousemove_relative 95 55 sleep 0.3 mouseup 1
survives "dragging the frame's corner"
for keys in super+shift+m super+shift+f; do
    click $(at $(centre Raport)) # the status line: the window has the keyboard
    xdotool key "$keys"
    sleep 0.5
    survives "weston's $keys"
done

# Still working: back to the input state, the default numerator again, and
# the result line of the default addition.
click $(at $(centre Nowe))
click $(at $(centre Skladnik1L))
xdotool key BackSpace
click $(at $(centre Dodaj))
click $(at $(centre KopiujWynik))
line=$(paste "$default_result")
check "after all that a calculation still runs and copies" \
    "$([ -n "$default_result" ] && [ "$line" = "$default_result" ]; echo $?)" "$line"

kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
check "the program printed nothing" \
    "$([ ! -s "$work/stdout" ] && [ ! -s "$work/stderr" ]; echo $?)" \
    "$(head -c 300 "$work/stdout" "$work/stderr")"
check_summary
