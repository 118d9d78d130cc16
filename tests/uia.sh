# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows screen reader is told, under Wine (sourced after orca.sh,
# whose actions, keys and comparison it keeps): the Orca tests' actions, given
# --uia, drive the Windows build in the Wine prefix $FRAKCIK_UIA_PREFIX, whose
# uiautomationcore.dll is the stand-in of tests/uia_zapis.c (made by
# tests/windows_mowa.sh). Each UI Automation notification the program raises
# is a line of the stand-in's record, "[Kind] text" for the activity
# Frakcik.Kind; after each action those lines are compared with the marked
# lines of its block. The program speaks the language of the locale Wine is
# started in (pl or en, made as for Orca). Wine's settings (WINEARCH,
# WINEDEBUG, …) come from the caller.
#   tests/mowa_x11.sh --uia build-windows/.../frakcik.exe pl

hearer="UI Automation"

# orca_test SCRIPT NAME PROGRAM LANG, as with Orca: the program's record in
# $record; Xvfb started. The program is started by start_program.
orca_test() {
    program=$(readlink -f "$3")
    expected_file="$here/$2_$4.txt"
    [ -n "${FRAKCIK_UIA_PREFIX:-}" ] || { echo "FAIL!  : no FRAKCIK_UIA_PREFIX"; exit 1; }
    work_folder
    orca_language "$4"
    export WINEPREFIX=$FRAKCIK_UIA_PREFIX
    export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;uiautomationcore=n"
    # Wine links the prefix's Documents, where the save dialog opens, to
    # $HOME/Documents of whoever made the prefix: each run saves into an
    # empty folder of its own, never into a real home nor over a file an
    # earlier run (the other language) left there.
    local documents
    documents="$WINEPREFIX/drive_c/users/$(id -un)/Documents"
    mkdir -p "$work/Documents"
    rm -rf "$documents" && ln -s "$work/Documents" "$documents" ||
        { echo "FAIL!  : the prefix's Documents could not be made the test's own"; exit 1; }
    record=$work/uia.txt
    : >"$record"
    # Its Windows name on Wine's drive Z:, the Unix root (winepath would
    # start Wine before the display is there, and Wine keeps its first one).
    export FRAKCIK_UIA_ZAPIS="Z:${record//\//\\}"
    trap 'wineserver -k 2>/dev/null; xvfb_stop; rm -rf "$work"' EXIT
    xvfb_start || { echo "FAIL!  : Xvfb did not start"; exit 1; }
}

start_program() {
    xvfb_hold
    wine "$program" >"$work/stdout" 2>"$work/stderr" &
    pid=$!
    win=$(xvfb_wait_window Frakcik)
    check "the program's window appears" $? "none"
    [ -n "$win" ] && xdotool windowfocus --sync "$win"
}

# The record's lines as "[Kind] text", each ending as Orca ends what it says:
# with a full stop where the text has no mark of its own ("Subtraction.").
spoken() {
    sed -n -e 's/^Frakcik\.\([A-Za-z]*\)\t[^\t]*\t[^\t]*\t[^\t]*\t/[\1] /' \
        -e 's/\([^.!?]\)$/\1./' -e p "$record"
}
count() { wc -l <"$record"; }
# Only what the program announces is heard: the marked lines, mark and all.
expected_heard() {
    awk -v a="$1" '/^== / { on = (substr($0, 4) == a); next }
        on && /^\[[A-Za-z]+\] /' "$expected_file"
}
# Tab, with nothing announced: each key once the program is quiet again.
tabs() {
    local _
    for _ in $(seq "$1"); do
        keys Tab
        settled "$(count)" 0
    done
}

program_gone() { ! kill -0 "$pid" 2>/dev/null; }
# The program ends; every notification was a "most recent" one (3) of kind
# "other" (4), from a provider that answers as a server-side provider with
# COM threading (0x22); nothing on stderr.
orca_finish() {
    wine taskkill /im frakcik.exe >/dev/null 2>&1
    within 20 program_gone
    check "the program ends when its windows are closed" $? "still running"
    kill "$pid" 2>/dev/null
    wait "$pid"
    pid=
    local other
    other=$(cut -f1-4 "$record" | grep -v -P '^Frakcik\.[A-Za-z]+\t4\t3\t34$')
    check "every notification is processed \"most recent\" from a working provider" \
        "$([ -s "$record" ] && [ -z "$other" ]; echo $?)" "$other"
    other=$(cat "$work/stderr")
    check "the program wrote nothing to stderr" "$([ -z "$other" ]; echo $?)" "$other"
    check_summary
}
