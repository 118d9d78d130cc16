#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows screen reader is told, under Wine, in a prefix of this
# test's own: the portable zip's program first with Wine's own UI Automation,
# which has no UiaRaiseNotificationEvent, where it starts, calculates by
# keyboard, opens the practice window and ends as ever, announcing nothing;
# then with the stand-in of tests/uia_zapis.c (built here with MinGW) over
# system32\uiautomationcore.dll, which Qt and the program load by that path,
# through the Orca tests' actions in English and in Polish (tests/uia.sh):
# every announcement, in order and with its activity, as the Orca tests'
# marked lines.
#   tests/windows_mowa.sh ZIP
set -uo pipefail
zip=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/xvfb.sh"
. "$here/sprawdz.sh"
. "$here/rachunek.sh"

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all LC_ALL=C.UTF-8
# No offers to download Mono or Gecko; Qt's GDI text is drawn wrong under
# Wine (as in windows_wine.sh).
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEQT_QPA_PLATFORM=windows:fontengine=freetype
trap 'wineserver -k 2>/dev/null; xvfb_stop; rm -rf "$work"' EXIT

x86_64-w64-mingw32-gcc-posix -O2 -Wall -Wextra -Werror -shared -o "$work/uiautomationcore.dll" \
    "$here/uia_zapis.c" 2>"$work/gcc.log"
check "the stand-in uiautomationcore.dll builds" $? "$(cat "$work/gcc.log")"
unzip -q "$zip" -d "$work"
program=$work/Frakcik/frakcik.exe
xvfb_start || { echo "FAIL!  : Xvfb did not start"; exit 1; }
# The prefix's user folders are links into the home it is made in: a home of
# the test's own, not the user's.
export HOME=$work/home
mkdir -p "$HOME"
wineboot -i >"$work/wineboot.log" 2>&1
check "Wine makes a fresh prefix" $? "$(tail -n 5 "$work/wineboot.log")"
system32=$WINEPREFIX/drive_c/windows/system32

# ---- Wine's own UI Automation ----
clipboard() { xclip -selection clipboard -o 2>/dev/null; }
wine "$program" >"$work/stdout" 2>"$work/stderr" &
pid=$!
win=$(xvfb_wait_window Frakcik)
check "Wine's own UI Automation: the program starts" $? "no window"
if [ -n "$win" ]; then
    xdotool windowfocus --sync "$win"
    # Return on the page calculates; Ctrl+Shift+C copies the worked line.
    xdotool key --delay 150 Return ctrl+shift+c
    within 10 clipboard_is "$default_line"
    check "Wine's own UI Automation: Return calculates the default addition" $? "$line"
    xdotool key --delay 150 F2
    xvfb_wait_window Practice >/dev/null
    check "Wine's own UI Automation: F2 opens the practice window" $? "no Practice window"
fi
wine taskkill /im frakcik.exe >/dev/null 2>&1
wait "$pid"
check "Wine's own UI Automation: the program ends when its window is closed" $? "exit status"
check "Wine's own UI Automation: the program wrote nothing to stderr" \
    "$([ ! -s "$work/stderr" ]; echo $?)" "$(cat "$work/stderr")"
pid=
# Wine's server and its desktop process would outlive this display.
wineserver -k
wineserver -w
xvfb_stop

# ---- the stand-in ----
cp "$work/uiautomationcore.dll" "$system32/uiautomationcore.dll"
for test in mowa_x11 mowa_cwiczenia_x11; do
    for language in en pl; do
        FRAKCIK_UIA_PREFIX=$WINEPREFIX bash "$here/$test.sh" --uia "$program" "$language"
        check "$test.sh --uia $language: every announcement as the Orca test marks it" $? \
            "see above"
    done
done

check_summary
