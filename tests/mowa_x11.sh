#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca says while a pupil works Frakcik with the keyboard alone. Debian's
# Orca runs on a D-Bus session and an accessibility bus of the test's own, in
# a private Xvfb and a private home, its speech going through speech-dispatcher
# and espeak-ng to a silent ALSA device. After each action the lines that its
# debug log gives as "SPEECH OUTPUT" are compared, in order, with what the
# pupil must hear (tests/mowa_LANG.txt); no text of a hidden panel or page may
# ever be spoken. LANG is pl (pl_PL.UTF-8, made with localedef into the test's
# own folder) or en (en_US.UTF-8, the same way).
#   tests/mowa_x11.sh build/frakcik pl
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${FRAKCIK_SESJA_DBUS:-}" ]; then
    for tool in orca speech-dispatcher espeak-ng localedef; do
        command -v "$tool" >/dev/null || {
            echo "FAIL!  : $tool is missing (./test.sh installs it with the set-up's packages)"
            exit 1
        }
    done
    # Orca runs once per user: a second one refuses to start. Runs of this
    # test from other build folders wait for each other here; an Orca of the
    # user's own desktop is named as the reason.
    exec 9>"/tmp/frakcik-orca-$(id -u).lock"
    flock -w 150 9 || { echo "FAIL!  : another run of this test kept Orca for 150 s"; exit 1; }
    if pgrep -u "$(id -u)" -x orca >/dev/null; then
        echo "FAIL!  : an Orca of this user is running already, and Orca runs once per user"
        exit 1
    fi
    home=$(mktemp -d)
    mkdir -m 700 "$home/run"
    FRAKCIK_SESJA_DBUS=1 HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/.config" \
        XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
        dbus-run-session -- bash "$0" "$@" 9>&- 2>&1 | grep --line-buffered -v -e '^dbus-daemon' -e '^SpiRegistry'
    rc=${PIPESTATUS[0]}
    rm -rf "$home"
    exit $rc
fi
program=$(readlink -f "$1")
language=$2
expected_file="$here/mowa_$language.txt"
. "$here/../scripts/xvfb.sh"
. "$here/sprawdz.sh"
work_folder

# The locale of the language, without touching the system's.
case "$language" in
pl) locale=pl_PL ;;
en) locale=en_US ;;
*) echo "FAIL!  : no language $language"; exit 1 ;;
esac
mkdir -p "$work/locale"
localedef -i "$locale" -f UTF-8 "$work/locale/$locale.UTF-8" >/dev/null 2>&1 ||
    { echo "FAIL!  : localedef could not make $locale.UTF-8"; exit 1; }
unset LANGUAGE LC_ALL LC_MESSAGES
export LOCPATH="$work/locale"
export LANG="$locale.UTF-8"

# Speech that goes nowhere: espeak-ng through speech-dispatcher's ALSA output
# into ALSA's null device.
mkdir -p "$HOME/.config/speech-dispatcher"
cat >"$HOME/.config/speech-dispatcher/speechd.conf" <<CONF
AudioOutputMethod "alsa"
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
CONF
printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"

xvfb_start || { echo "FAIL!  : Xvfb did not start"; exit 1; }
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || { echo "FAIL!  : no accessibility bus"; exit 1; }

log="$work/orca.log"
/usr/bin/python3 "$here/orca_zapis.py" -d braille -d braille-monitor -u "$work/orca" \
    --debug-file "$log" >"$work/orca.out" 2>&1 &
orca=$!
# FRAKCIK_MOWA_LOG=FILE keeps Orca's debug log.
# Orca started speech-dispatcher, which would outlive the test by a few
# seconds; it goes with the rest.
trap '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; kill "$orca" 2>/dev/null; wait "$orca" 2>/dev/null
      for f in "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid; do
          [ -s "$f" ] && kill "$(cat "$f")" 2>/dev/null; done
      [ -n "${FRAKCIK_MOWA_LOG:-}" ] && cp "$log" "$FRAKCIK_MOWA_LOG"; xvfb_stop; rm -rf "$work"' EXIT

# Every line Orca has spoken so far, as it gave it to the synthesiser.
spoken() { sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' \?\({.*\|None\)$/\1/p" "$log" 2>/dev/null; }
count() { spoken | wc -l; }
# Waits until Orca has said at least $2 lines after line $1 and then kept
# quiet for a second (at most 20 s in all).
settled() {
    local last now quiet=0 i
    last=$(count)
    for i in $(seq 100); do
        sleep 0.2
        now=$(count)
        if [ "$now" -ge $(($1 + $2)) ] && [ "$now" -eq "$last" ]; then
            quiet=$((quiet + 1))
            [ "$quiet" -ge 5 ] && return 0
        else
            quiet=0
        fi
        last=$now
    done
    return 1
}
for _ in $(seq 100); do [ "$(count)" -gt 0 ] && break; sleep 0.1; done
check "Orca speaks" "$([ "$(count)" -gt 0 ]; echo $?)" "$(tail -n 5 "$work/orca.out")"
settled 0 1

# The lines expected after action $1: its block in the file, "{ms}" standing
# for the milliseconds of the status line.
expected() {
    awk -v a="$1" '/^== / { on = (substr($0, 4) == a); next } on && !/^#/ && NF' "$expected_file"
}
matches() {
    local got=$1 want=$2
    [ "$(wc -l <<<"$got")" -eq "$(wc -l <<<"$want")" ] || return 1
    paste -d '\n' <(printf '%s\n' "$want") <(printf '%s\n' "$got") |
        while IFS= read -r w && IFS= read -r g; do
            if [[ "$w" == *"{ms}"* ]]; then
                local before=${w%%\{ms\}*} after=${w#*\{ms\}}
                [[ "$g" == "$before"* && "$g" == *"$after" ]] || exit 1
                local ms=${g#"$before"}
                ms=${ms%"$after"}
                [[ "$ms" == "< 1" || "$ms" =~ ^[0-9]+$ ]] || exit 1
            else
                [ "$g" = "$w" ] || exit 1
            fi
        done
}
# action NAME COMMAND...: runs the command, waits for Orca to finish speaking
# and compares what it said with NAME's block.
action() {
    local name=$1 before got want
    shift
    want=$(expected "$name")
    before=$(count)
    "$@"
    settled "$before" "$(wc -l <<<"$want")"
    got=$(spoken | tail -n +$((before + 1)))
    matches "$got" "$want"
    check "$language, $name: Orca says what is expected" $? \
        "$(printf '\nexpected:\n%s\nspoken:\n%s' "$want" "$got")"
}
keys() { xdotool key --delay 150 "$@"; }
start() {
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/stdout" 2>"$work/stderr" &
    pid=$!
    win=$(xvfb_wait_window Frakcik) || return 1
    xdotool windowfocus --sync "$win"
}

action "start" start
# The keypad's plus twice: Orca's flat review reads the whole window, line by
# line, as it is on the screen (the first press reads the focused object).
action "screen review" xdotool key --delay 100 KP_Add KP_Add
action "Tab through the six edits" keys Tab Tab Tab Tab Tab Tab Tab
action "Return calculates" keys Return
action "Ctrl+2 shows the subtraction page" keys ctrl+2
# Into the first numerator of the subtraction page, its 8 replaced by a 0.
action "Tab to the first numerator, 0 typed" keys Tab Tab Tab BackSpace 0
action "Return: the zero warning" keys Return
action "Return closes the warning" keys Return

# Texts that only hidden panels and pages hold: fractions 1 and 2 of a result
# panel never calculated, the information page, the reduction page.
hidden_texts=$(expected "never spoken")
while IFS= read -r text; do
    heard=$(spoken | grep -F -- "$text")
    check "$language: \"$text\" of a hidden panel is never spoken" "$([ -z "$heard" ]; echo $?)" \
        "$heard"
done <<<"$hidden_texts"

kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=
other=$(grep -v -e '^QSpiApplication::keyEventError' "$work/stderr")
check "$language: the program wrote nothing to stderr" "$([ -z "$other" ]; echo $?)" "$other"
check_summary
