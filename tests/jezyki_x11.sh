#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program started under each locale setting in a real X server:
# the box for a zero numerator bears the caption of the program's language,
# and "Pomoc" asks the desktop's opener for the help file of that language.
#   tests/jezyki_x11.sh build/frakcik
set -uo pipefail
program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/xvfb.sh"

. "$(dirname "$0")/sprawdz.sh"
. "$(dirname "$0")/pozycje.sh"
work_folder

xvfb_start || { echo "FAIL!  : Xvfb did not start"; exit 1; }
opener_stand_in "$work"

# The machine's language, as an administrator sets it for every user:
# frakcik/frakcik.conf in a folder of XDG_CONFIG_DIRS (here the test's own).
for l in en uk; do
    mkdir -p "$work/xdg-$l/frakcik"
    printf 'Language=%s\n' "$l" >"$work/xdg-$l/frakcik/frakcik.conf"
done
mkdir -p "$work/xdg--"

# LANG, the caption of the program's boxes, the help file, the machine's
# language (- for none) and the program's arguments.
while read -r lang caption help machine args; do
    : >"$work/opened"
    xvfb_hold
    # shellcheck disable=SC2086 # the arguments are words
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" PATH="$work/bin:$PATH" \
        XDG_CONFIG_DIRS="$work/xdg-$machine" "$program" $args >"$work/stdout" 2>"$work/stderr" &
    pid=$!
    if ! win=$(xvfb_wait_window Frakcik); then
        check "$lang: the window shows" 1 "$(head -c 300 "$work/stderr")"
        continue
    fi
    # A "0" typed into the first numerator, then "Oblicz".
    xdotool mousemove --window "$win" $(centre Skladnik1L) click 1
    xdotool key --window "$win" End BackSpace BackSpace BackSpace 0
    xdotool mousemove --window "$win" $(centre Dodaj) click 1
    # Qt may write the program's name after a box's caption.
    box=
    for _ in $(seq 50); do
        for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            name=$(xdotool getwindowname "$id")
            [[ "$name" == "$caption" || "$name" == "$caption — Frakcik" ]] && box=$id
        done
        [ -n "$box" ] && break
        sleep 0.1
    done
    lang="$lang $machine $args"
    check "$lang: the zero numerator's box is captioned $caption" "$([ -n "$box" ]; echo $?)" \
        "windows: $(for id in $(xdotool search --onlyvisible --name .); do xdotool getwindowname "$id"; done | tr '\n' '|')"
    # Pomoc is clicked once the box has gone.
    box_gone() { ! xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$box"; }
    [ -n "$box" ] && xdotool key --window "$box" Return && within 5 box_gone
    xdotool mousemove --window "$win" $(centre Pomoc) click 1
    for _ in $(seq 30); do
        [ -s "$work/opened" ] && break
        sleep 0.1
    done
    check "$lang: Pomoc opens $help" \
        "$(grep -qxF "file://$(dirname "$program")/$help" "$work/opened"; echo $?)" \
        "opened: $(cat "$work/opened")"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
    # The next program must not find this one's window.
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name . >/dev/null 2>&1 || break
        sleep 0.1
    done
done <<'ROWS'
C.UTF-8 Błąd Info.txt -
pl_PL.UTF-8 Błąd Info.txt -
en_US.UTF-8 Error Info.en.txt -
uk_UA.UTF-8 Помилка Info.uk.txt -
de_DE.UTF-8 Błąd Info.txt -
pl_PL.UTF-8 Помилка Info.uk.txt uk
pl_PL.UTF-8 Error Info.en.txt uk --jezyk=en
en_US.UTF-8 Błąd Info.txt - --jezyk pl
ROWS

# A --jezyk the program lacks: a box says so as the window shows, in the
# language of the next source (the machine's, then the user's).
for row in "en Error" "- Błąd"; do
    xvfb_hold
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=pl_PL.UTF-8 XDG_CONFIG_DIRS="$work/xdg-${row% *}" \
        "$program" --jezyk xx >"$work/stdout" 2>"$work/stderr" &
    pid=$!
    caption=${row#* }
    captioned() {
        local id name
        for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            name=$(xdotool getwindowname "$id")
            [[ "$name" == "$caption" || "$name" == "$caption — Frakcik" ]] && return 0
        done
        return 1
    }
    within 10 captioned
    status=$?
    xvfb_release
    check "--jezyk xx, machine ${row% *}: a box captioned $caption shows" $status \
        "windows: $(for id in $(xdotool search --onlyvisible --name .); do xdotool getwindowname "$id"; done | tr '\n' '|')"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name . >/dev/null 2>&1 || break
        sleep 0.1
    done
done

check_summary
