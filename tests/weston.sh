#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Frakcik as a Wayland client of a private weston. DISPLAY and
# QT_QPA_PLATFORM are unset for the clients, WAYLAND_DISPLAY names weston's
# own socket in a private XDG_RUNTIME_DIR.
#   tests/weston.sh headless TST_WAYLAND FRAKCIK
#       weston's headless output, which has no seat: the window and its box
#       keep their size through tst_wayland, the practice window takes the
#       maximised and full-screen states, and the program starts.
#   tests/weston.sh x11 TST_WAYLAND FRAKCIK METODA_WAYLAND
#       weston's X11 output inside a private Xvfb, driven with xdotool: also
#       the practice window opened by F2, one slot of it worked by keyboard
#       and the window maximised, full screen and back, a calculation and the clipboard
#       through wl-paste, the frame's maximise button and weston's own
#       maximise and full-screen keys, and an input method (METODA_WAYLAND)
#       committing "5a" into a numerator.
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
    # The input method types only once this file exists (weston hands it its
    # own environment).
    export FRAKCIK_METODA_PISZ="$work/pisz"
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

# The wl_surface of the window titled $1, "wl_surface@N", as the trace
# names it when the title is set (libwayland gives a destroyed object's
# number to the next new one).
surface_of() {
    awk -v title="$1" '
        /-> xdg_wm_base@[0-9]+\.get_xdg_surface\(/ {
            x = $0; sub(/.*new id /, "", x); w = x; sub(/,.*/, "", x)
            sub(/.*, /, "", w); sub(/\).*/, "", w); surface[x] = w
        }
        /-> xdg_surface@[0-9]+\.get_toplevel\(/ {
            x = $0; sub(/.*-> /, "", x); sub(/\..*/, "", x)
            t = $0; sub(/.*new id /, "", t); sub(/\).*/, "", t); of[t] = surface[x]
        }
        index($0, ".set_title(\"" title "\")") {
            t = $0; sub(/.*-> /, "", t); sub(/\..*/, "", t); found = of[t]
        }
        END { print found }' "$work/stderr"
}
# Whether a frame that the surface $2 committed after line $1 of the trace
# is on the output: weston has called back a frame callback of the surface
# after that commit, having taken the frame (a frame out of the state weston
# gave ends the program instead). The callback may be one asked for before:
# while one is due, Qt commits without asking for another. With $3
# "pointer", only a commit after a pointer event counts; with $3 "keys" and
# $4 a count, one after that many key presses.
shown_after() {
    awk -v from="$1" -v s="$2" -v after="${3:-}" -v presses="${4:-0}" '
        index($0, "-> " s ".frame(new id ") {
            c = $0; sub(/.*new id /, "", c); sub(/\).*/, "", c); due[c] = 1
        }
        NR <= from { next }
        !ready {
            if (after == "pointer") ready = /wl_pointer@[0-9]+\.(enter|motion)\(/
            else if (after == "keys") ready = /wl_keyboard@[0-9]+\.key\(.*, 1\)$/ && ++n >= presses
            else ready = 1
            if (after != "") next
        }
        !committed { committed = index($0, "-> " s ".commit()") > 0; next }
        { for (c in due) if (index($0, " " c ".done(")) { found = 1; exit } }
        END { exit !found }' "$work/stderr"
}

client() { env -u DISPLAY -u QT_QPA_PLATFORM -u XAUTHORITY WAYLAND_DISPLAY="$socket" "$@"; }
# In the sanitizer build, LeakSanitizer needs whole stacks to tell the leaks
# of Qt's Wayland plug-in (tests/lsan.supp) from any of ours.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
fi

# The window and its error box maximised and made full-screen.
client "$tst" >"$work/tst.log" 2>&1
rc=$?
check "tst_wayland passes under weston ($mode)" "$rc" "$(grep -E 'FAIL!|Actual|Expected|Loc:|QWARN|ERROR|fatal|Totals' "$work/tst.log")"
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
    # Its first frame on the output: the window drawn, its event loop
    # running, and the frame taken by weston.
    surface=$(surface_of Frakcik)
    within 10 shown_after 0 "$surface"
    shown=$?
    check "weston shows its first frame, and it is still running" \
        "$([ "$shown" -eq 0 ] && kill -0 "$pid" 2>/dev/null; echo $?)" \
        "surface '$surface'; $(grep -v '^\[' "$work/stderr" | head -n 20)"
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

# libwayland's trace on stderr shows the states weston gives each window.
client WAYLAND_DEBUG=1 "$program" >"$work/stdout" 2>"$work/stderr" &
pid=$!
pids+=($pid)
# What the program wrote itself: stderr without the trace's lines.
program_said() { grep -v '^\[' "$work/stderr"; }
# The toplevel of the window titled $1 in the trace, "xdg_toplevel@N".
toplevel_of() {
    local t
    t=$(grep -o "xdg_toplevel@[0-9]*\\.set_title(\"$1\")" "$work/stderr" | tail -n1)
    echo "${t%%.*}"
}
# The sizes weston gave the toplevel $1 after line $3 of the trace: the
# first wider than the window's own width $2, as "WIDTHxHEIGHT", and "back"
# after it once a later one is not (0 x 0: the window's own size).
given_state() {
    tail -n +$(($3 + 1)) "$work/stderr" |
        sed -n "s/.*$1\.configure(\([0-9]*\), \([0-9]*\),.*/\1 \2/p" |
        awk -v own="$2" '!given && $1 > own { given = $1 "x" $2; next }
             given && $1 <= own { back = 1; exit }
             END { if (given) print given, (back ? "back" : "") }'
}

# The output with only the frame's colour left, the rest black, after the
# ImageMagick operators given, as one byte a pixel for tests/ramka.py.
frame_colour() {
    import -window "$output" png:- 2>/dev/null |
        convert png:- "$@" -fill black +opaque '#EFEFEF' -depth 8 gray:- 2>/dev/null
}
# The frame that Qt draws around the window, found on the output as the
# rows and columns full of the frame's colour: "width height left top".
frame() { frame_colour | python3 "$here/ramka.py" 1024 100 40; }
# Waits up to 10 s for the frame that the function $1 finds to be "$2"
# ("width height"; empty: no frame); prints the last one found.
wait_size() {
    local f i
    for i in $(seq 50); do
        f=$($1)
        [ "${f% * *}" = "$2" ] && { echo "$f"; return 0; }
        sleep 0.2
    done
    echo "$f"
    return 1
}
wait_frame() { wait_size frame "495 201"; }
# Weston's pointer follows the X pointer by relative steps: a long move to
# the top-left corner first pins it there, then the move to x, y is exact.
point() { xdotool mousemove 1023 767 mousemove 0 0 mousemove "$1" "$2"; }
# The window takes its pointer and button events in the order they come,
# so a click needs no wait of its own: what follows waits for its effect.
click() {
    point "$1" "$2"
    xdotool click 1
}
# The pointer resting on a page button, which lights up: waited for until
# weston has shown the main window's frame drawn after it, up to 2 s, three
# times. A pointer that came while weston was still giving the window back
# its own size may have lit nothing; it is moved away and back again.
hover() {
    local seen i
    for i in 1 2 3; do
        seen=$(wc -l <"$work/stderr")
        point $(at $(centre PDodaj))
        within 2 shown_after "$seen" "$main_surface" pointer && return 0
    done
    echo "    (no frame of $main_surface was shown after the pointer moved onto PDodaj)"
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

# ---- the practice window ----
. "$here/weston_cwiczenia.sh"
practice_checks

# The input method commits "5a" into the first numerator, "8", with the
# caret after it: only the "5" enters.
touch "$work/pisz"
click $(at $(centre Skladnik1L))
committed='committed "5a" after "8"'
for _ in $(seq 30); do
    grep -qF "$committed" "$work/weston.log" && break
    sleep 0.1
done
check "the input method committed \"5a\" into the numerator" \
    "$(grep -qF "$committed" "$work/weston.log"; echo $?)" "$(grep 'metoda_wayland' "$work/weston.log")"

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
# Each first waits for weston to have given the window a larger size (in
# the trace, after line $seen), so that the frame is not found before that.
main_toplevel=$(toplevel_of Frakcik)
main_surface=$(surface_of Frakcik)
mark() { seen=$(wc -l <"$work/stderr"); }
survives() {
    local given i
    for i in $(seq 50); do
        given=$(given_state "$main_toplevel" 495 "$seen")
        [ -n "$given" ] && break
        sleep 0.2
    done
    hover
    f=$(wait_frame)
    check "$1 leaves the program running at 495 x 201" \
        "$(alive && [ -n "$given" ] && [ "${f% * *}" = "495 201" ]; echo $?)" \
        "given: '$given' ($main_toplevel); frame: $f; $(program_said)"
    alive || { check_summary; exit 1; }
    read -r _ _ left top <<<"$f"
}
mark
click $((left + 455)) $((top + 15))
survives "the frame's maximise button"
# The frame's bottom-right corner dragged 100, 60 further, once the program
# has asked weston to resize the window (weston then holds the pointer).
point $((left + 493)) $((top + 199))
mark
xdotool mousedown 1 mousemove_relative 5 5
resizing() { tail -n +$((seen + 1)) "$work/stderr" | grep -q -- "-> $main_toplevel\.resize("; }
within 5 resizing || echo "    (the program did not ask weston to resize $main_toplevel)"
xdotool mousemove_relative 95 55 mouseup 1
survives "dragging the frame's corner"
for keys in super+shift+m super+shift+f; do
    click $(at $(centre Raport)) # the status line: the window has the keyboard
    mark
    xdotool key "$keys"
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
other=$(program_said)
check "the program printed nothing but the protocol trace" \
    "$([ ! -s "$work/stdout" ] && [ -z "$other" ]; echo $?)" \
    "$(head -c 300 "$work/stdout"; head -c 300 <<<"$other")"
check_summary
