# SPDX-License-Identifier: GPL-3.0-or-later
# What the Orca tests share (sourced): Debian's Orca on a D-Bus session and an
# accessibility bus of the test's own, in a private Xvfb and a private home,
# its speech going through speech-dispatcher and espeak-ng to a silent ALSA
# device, and the comparison of the lines its debug log gives as "SPEECH
# OUTPUT", action by action, with the blocks of an expected file.
#   . tests/orca.sh
#   orca_test "$0" mowa "$@"        # PROGRAM LANG: Orca running, mowa_LANG.txt
#   action "start" start_program    # the program, compared with the block "start"
#   action NAME COMMAND...          # compares with NAME's block
#   orca_finish                     # the program ends; nothing on its stderr
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/../scripts/xvfb.sh"
. "$here/sprawdz.sh"

# No Orca of a test from this folder runs; the test's own Orca has ended.
no_test_orca() { ! pgrep -u "$(id -u)" -f "$here/orca_zapis.py" >/dev/null; }
orca_ended() { ! kill -0 "$orca" 2>/dev/null; }

# Runs the test script $1 (with the rest as its arguments) again on a D-Bus
# session of its own and in a private home, and exits with its status; in
# that second run it returns at once.
orca_session() {
    [ -n "${FRAKCIK_SESJA_DBUS:-}" ] && return 0
    local script=$1 tool home rc
    shift
    for tool in orca speech-dispatcher espeak-ng localedef; do
        command -v "$tool" >/dev/null || {
            echo "FAIL!  : $tool is missing (./test.sh installs it with the set-up's packages)"
            exit 1
        }
    done
    # Orca runs once per user: a second one refuses to start. The Orca tests,
    # from this build folder and others, wait for each other here; an Orca of
    # the user's own desktop is named as the reason.
    exec 9>"/tmp/frakcik-orca-$(id -u).lock"
    flock -w 150 9 || { echo "FAIL!  : another Orca test kept Orca for 150 s"; exit 1; }
    # An Orca test that CTest stopped at its time-out may still be ending its
    # own Orca (CTest ends the script it started, not the session inside):
    # that one is waited for, then stopped, so that the next test can run.
    within 30 no_test_orca || pkill -u "$(id -u)" -f "$here/orca_zapis.py"
    if pgrep -u "$(id -u)" -x orca >/dev/null; then
        echo "FAIL!  : an Orca of this user is running already, and Orca runs once per user"
        exit 1
    fi
    home=$(mktemp -d)
    mkdir -m 700 "$home/run"
    FRAKCIK_SESJA_DBUS=1 HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/.config" \
        XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
        dbus-run-session -- bash "$script" "$@" 9>&- 2>&1 |
        grep --line-buffered -v -e '^dbus-daemon' -e '^SpiRegistry'
    rc=${PIPESTATUS[0]}
    rm -rf "$home"
    exit $rc
}

# The locale of language $1, made in the test's own folder without touching
# the system's; sets $language and $locale.
orca_language() {
    language=$1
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
}

# Xvfb, the accessibility bus and Orca, until it has said its first words.
# The program the test starts goes in $pid; all of it ends with the test.
orca_start() {
    # Speech that goes nowhere: espeak-ng through speech-dispatcher's ALSA
    # output into ALSA's null device.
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
    # Orca's own ending on SIGTERM can hang on a loaded machine (seen on 2
    # cores, for minutes): it gets 10 s, then it is killed.
    trap '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; kill "$orca" 2>/dev/null
          within 10 orca_ended || kill -9 "$orca" 2>/dev/null; wait "$orca" 2>/dev/null
          for f in "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid; do
              [ -s "$f" ] && kill "$(cat "$f")" 2>/dev/null; done
          [ -n "${FRAKCIK_MOWA_LOG:-}" ] && cp "$log" "$FRAKCIK_MOWA_LOG"; xvfb_stop; rm -rf "$work"' EXIT
    for _ in $(seq 100); do [ "$(count)" -gt 0 ] && break; sleep 0.1; done
    check "Orca speaks" "$([ "$(count)" -gt 0 ]; echo $?)" "$(tail -n 5 "$work/orca.out")"
    settled 0 1
}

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

# orca_test SCRIPT NAME PROGRAM LANG: all of the above for a test script, its
# expected lines in tests/NAME_LANG.txt; sets $program and $expected_file.
orca_test() {
    orca_session "$1" "${@:3}"
    program=$(readlink -f "$3")
    expected_file="$here/$2_$4.txt"
    work_folder
    orca_language "$4"
    orca_start
}

# The program, its window given the focus.
start_program() {
    xvfb_hold
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/stdout" 2>"$work/stderr" &
    pid=$!
    win=$(xvfb_wait_window Frakcik) || return 1
    xdotool windowfocus --sync "$win"
}

# Ends the program and checks that it wrote nothing to stderr but the AT-SPI
# bridge's notes on keys (Orca, on a busy machine, answering a key late);
# then the summary of all checks.
orca_finish() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
    local other
    other=$(grep -v -e '^QSpiApplication::keyEventError' \
        -e '^QSpiApplication::notifyKeyboardListenerCallback with no queued key called' "$work/stderr")
    check "$language: the program wrote nothing to stderr" "$([ -z "$other" ]; echo $?)" "$other"
    check_summary
}

# The lines expected after action $1: its block in $expected_file. A line
# the program announces itself, not Orca on its own (a key's echo, the focus),
# is marked with the announcement's kind, "[Wynik] ", which Orca does not say
# (tests/uia.sh compares those lines with what Windows is told).
expected() {
    awk -v a="$1" '/^== / { on = (substr($0, 4) == a); next }
        on && !/^#/ && NF { sub(/^\[[A-Za-z]+\] /, ""); print }' "$expected_file"
}
# The lines an action must be heard saying: with Orca, all of its block.
expected_heard() { expected "$1"; }
lines() { if [ -z "$1" ]; then echo 0; else wc -l <<<"$1"; fi; }
# An expected line as a pattern for the whole line: "{ms}" stands for the
# milliseconds of the status line, "{ułamek}" for any fraction as it is
# said ("jedna trzecia", "two and one half", "43 przez 200"), as a generated
# exercise has them, "{ułamki}" for a list of them ("jedna trzecia, jedna
# czwarta, jeden"), "{obrazek}" for the sentence of a generated exercise's
# picture, "{liczba}" for a number and "{folder}" for a folder's path (C:\... under Wine).
pattern() {
    local p
    p=$(printf '%s' "$1" | sed -e 's/[][\.*^$+?(){}|]/\\&/g')
    p=${p//'\{ms\}'/'(< 1|[0-9]+)'}
    local u="([a-z0-9' -]|ą|ć|ę|ł|ń|ó|ś|ź|ż)+"
    p=${p//'\{ułamek\}'/"$u"}
    p=${p//'\{ułamki\}'/"$u(, $u)*"}
    p=${p//'\{obrazek\}'/'[^:]+: .+\.'}
    p=${p//'\{liczba\}'/'[0-9]+'}
    p=${p//'\{folder\}'/'(/|[A-Z]:).+'}
    printf '^%s$' "$p"
}
matches() {
    local got=$1 want=$2
    [ "$(wc -l <<<"$got")" -eq "$(wc -l <<<"$want")" ] || return 1
    paste -d '\n' <(printf '%s\n' "$want") <(printf '%s\n' "$got") |
        while IFS= read -r w && IFS= read -r g; do
            local re
            re=$(pattern "$w")
            [[ "$g" =~ $re ]] || exit 1
        done
}
# action NAME COMMAND...: runs the command, waits for Orca to finish speaking
# and compares what it said with NAME's block.
action() {
    local name=$1 before got want
    shift
    want=$(expected_heard "$name")
    before=$(count)
    "$@"
    settled "$before" "$(lines "$want")"
    got=$(spoken | tail -n +$((before + 1)))
    matches "$got" "$want"
    check "$language, $name: ${hearer:-Orca} says what is expected" $? \
        "$(printf '\nexpected:\n%s\nspoken:\n%s' "$want" "$got")"
}
keys() { xdotool key --delay 150 "$@"; }
# tabs N: Tab N times, each time letting Orca say where the focus went before
# the next key; on a busy machine the echo of the next key would otherwise
# come first.
tabs() {
    local i n
    for i in $(seq "$1"); do
        n=$(count)
        keys Tab
        settled "$n" 2
    done
}
