#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages under Wine on a private Xvfb, in one fresh Wine prefix
# of their own: the installer installs silently, the installed program
# calculates, copies, filters a typed letter and opens its help, and the
# uninstaller removes it; then the same program from the portable zip, in a
# folder whose name holds a space and a Polish letter, where the missing
# help file brings up the error box, and on a screen of twice the density.
#   tests/windows_wine.sh ZIP INSTALLER [SCREENSHOT-FOLDER]
# With a third argument it leaves windows-okno.png, windows-wynik.png,
# windows-informacje.png and windows-2x.png there.
set -uo pipefail
zip=$(readlink -f "$1")
installer=$(readlink -f "$2")
shots=${3:+$(readlink -f "$3")}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/xvfb.sh"
. "$here/sprawdz.sh"
. "$here/pozycje.sh"
. "$here/rachunek.sh"
. "$here/windows_instalator.sh"
. "$here/windows_cwiczenia.sh"
. "$here/windows_signing.sh"
. "$here/windows_wdrozenie.sh"
older=${FRAKCIK_OLDER_INSTALLER:-}
msi=${FRAKCIK_MSI:-}
older_msi=${FRAKCIK_OLDER_MSI:-}
policy=${FRAKCIK_POLICY:-}
rebuilt_msi=${FRAKCIK_REBUILT_MSI:-}

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all LC_ALL=C.UTF-8
# No offers to download Mono or Gecko, and no menu entries mirrored into the
# real home folder (~/.local/share/applications) by Wine's menu builder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine passes Qt's variables on without their WINE prefix. Qt's GDI text is
# drawn wrong under Wine; the shipped program keeps Qt's default engine.
export WINEQT_QPA_PLATFORM=windows:fontengine=freetype
cleanup() {
    wineserver -k 2>/dev/null
    xvfb_stop
    rm -rf "$work"
}
trap cleanup EXIT

xvfb_start || { echo "FAIL!  : Xvfb did not start"; exit 1; }
wineboot -i >"$work/wineboot.log" 2>&1
check "Wine makes a fresh prefix" $? "$(tail -n 5 "$work/wineboot.log")"
# Windows hands a .txt file to Notepad; a fresh Wine prefix has Notepad's
# command but not the extension's entry that leads to it.
wine reg add 'HKCR\.txt' /ve /d txtfile /f >/dev/null 2>&1
programs='C:\Program Files\Frakcik'
folder=$WINEPREFIX/drive_c/Program\ Files/Frakcik
installer_needs_windows_10

click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.4; }
pixel() { import -window "$win" -crop "1x1+$1+$2" +repage txt:- | tail -n1 | awk '{print $3}'; }
clipboard() { xclip -selection clipboard -o 2>/dev/null; }
# Wine's X window of a top-level window is its client area.
client_size() { xwininfo -id "$win" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }
# Waits for a visible window with exactly this title to go; fails after 10 s.
window_gone() {
    local i
    for i in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}
shot() {
    [ -n "$shots" ] || return 0
    xdotool mousemove 1000 750
    sleep 0.5
    import -window "$win" "$shots/$1"
}

# One run of the program: PROGRAM is its Windows or Unix path, LABEL names
# the package in the checks.
exercise() {
    local label=$1 program=$2
    wine "$program" >"$work/stdout" 2>"$work/stderr" &
    pid=$!
    win=$(xvfb_wait_window Frakcik) || { check "$label: a Frakcik window appears" 1 "none"; return; }
    check "$label: a window titled Frakcik appears" 0 ""
    local size
    size=$(client_size)
    check "$label: the client area is 489 x 168" "$([ "$size" = 489x168 ]; echo $?)" "$size"
    shot windows-okno.png

    calculation_checks "$label" "shot windows-wynik.png"

    if [ -n "$shots" ]; then
        click $(centre Informacje)
        shot windows-informacje.png
        click $(centre PDodaj)
    fi
}

# Help through the shell: Notepad shows the help file (Info.txt, or the one
# of the program's language beside it).
help_opens() {
    local label=$1 notepad='Info(\.[a-z]+)?\.txt - Notepad'
    click $(centre Pomoc)
    xvfb_wait_window "$notepad" >/dev/null
    check "$label: Pomoc opens Info.txt in Notepad" $? "no Notepad window"
    wine taskkill /f /im notepad.exe >/dev/null 2>&1
    window_gone "$notepad"
}

# Help where Windows has no program for .txt files: the shell refuses, and
# the program's box names the file it could not open (the box's text is
# copied with Ctrl+C, as from any Windows message box).
help_not_opened() {
    local label=$1 box text
    wine reg delete 'HKCR\.txt' /f >/dev/null 2>&1
    click 440 124 # Pomoc
    box=$(xvfb_wait_window "Error")
    check "$label: with no program for .txt files, Pomoc shows a box" $? "no box"
    if [ -n "$box" ]; then
        xdotool key --window "$box" ctrl+c 2>/dev/null
        names_file() {
            text=$(clipboard)
            grep -qE '^Cannot open the file [A-Z]:\\.*\\Info(\.en)?\.txt!' <<<"$text"
        }
        within 5 names_file
        check "$label: the box names the help file it could not open" $? "$text"
        xdotool key --window "$box" Return 2>/dev/null
    fi
    window_gone "Error"
    wine reg add 'HKCR\.txt' /ve /d txtfile /f >/dev/null 2>&1
}

# Closing the window ends the program normally.
close_program() {
    local label=$1
    wine taskkill /im frakcik.exe >/dev/null 2>&1
    wait "$pid"
    check "$label: the program ends when its window is closed" $? "exit status"
    local other
    other=$(cat "$work/stderr")
    check "$label: the program wrote nothing to stderr" "$([ -z "$other" ]; echo $?)" "$other"
}

# ---- the installer ----
programs='C:\Program Files\Frakcik'
folder=$WINEPREFIX/drive_c/Program\ Files/Frakcik
# One entry, straight in the Start menu's programs.
menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs
wine "$installer" /S
check "the installer runs silently" $? "exit status"
missing=
for f in frakcik.exe frakcik-karta.exe Info.txt Licencje.txt Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll translations/qtbase_pl.qm licences/qt-source.txt \
    Uninstall.exe; do
    [ -f "$folder/$f" ] || missing+=" $f"
done
check "the installer puts the program, its DLLs, help and licences in Program Files" \
    "$([ -z "$missing" ]; echo $?)" "missing:$missing"
check "the Start menu gets a Frakcik entry" "$([ -f "$menu/Frakcik.lnk" ]; echo $?)" \
    "$(ls "$menu" 2>&1)"
# The shortcut names the program, whose own icon it then shows.
target=$( (strings -a "$menu/Frakcik.lnk"; strings -a -el "$menu/Frakcik.lnk") 2>/dev/null)
check "the Start-menu entry starts frakcik.exe" "$(grep -qi 'frakcik.exe' <<<"$target"; echo $?)" \
    "$target"

practice_entry_checks installed "$menu"
# Signed packages (scripts/windows.sh test signs them with a throw-away
# certificate whose CA it names): the program and the uninstaller the
# installer wrote are signed too, which only an install shows.
if [ -n "${FRAKCIK_SIGN_CA:-}" ]; then
    signature_checks "the installed frakcik.exe" "$FRAKCIK_SIGN_CA" "$folder/frakcik.exe"
    signature_checks "the installed Uninstall.exe" "$FRAKCIK_SIGN_CA" "$folder/Uninstall.exe"
fi

exercise installed "$programs\\frakcik.exe"
help_opens installed
close_program installed
practice_window_checks installed "$programs\\frakcik.exe"

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Frakcik'
wine reg query "$uninstall_key" >/dev/null 2>&1
check "the installer registers its uninstaller with Windows" $? "no $uninstall_key"
# The uninstaller copies itself away and returns at once; the copy does the
# work (NSIS's _?= would wait, but Wine quotes an argument that holds a
# space, which hides it from NSIS). Wine's server ends once the copy has.
wine "$folder/Uninstall.exe" /S
check "the uninstaller runs silently" $? "exit status"
wineserver -w
left=$(find "$folder" 2>/dev/null)
check "the uninstaller removes the program's folder" "$([ -z "$left" ]; echo $?)" "$left"
check "the uninstaller removes the Start menu entries" \
    "$([ ! -e "$menu/Frakcik.lnk" ] && [ ! -e "$menu/Frakcik — Practice.lnk" ]; echo $?)" "$(ls "$menu" 2>&1)"
wine reg query "$uninstall_key" >/dev/null 2>&1
check "the uninstaller removes its entry from Windows' list" "$([ $? -ne 0 ]; echo $?)" \
    "$uninstall_key is still there"

menu_all=$menu
menu_user=$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs
installer_for_schools
installer_in_polish
msi_checks
if [ -n "$msi" ] && [ -n "$policy" ] && [ -n "$rebuilt_msi" ]; then
    # A copy of the portable program in a folder of its own: a frakcik.exe
    # that is not the installed one, its window titled Frakcik too.
    unzip -q "$zip" -d "$work/Inna szkoła"
    for part in language running mixing folder version; do
        from=$SECONDS
        "rollout_${part}_checks" "$work/Inna szkoła/Frakcik"
        echo "(the rollout's $part checks took $((SECONDS - from)) s)"
    done
fi

# ---- the portable zip ----
portable="$work/Zajęcia szkolne"
mkdir -p "$portable"
unzip -q "$zip" -d "$portable"
program=$(find "$portable" -name frakcik.exe | head -n1)
exercise portable "$program"
help_opens portable
help_not_opened portable
worksheet_checks portable "$(dirname "$program")"
rm "$(dirname "$program")"/Info*.txt
click $(centre Pomoc)
# Wine gives the C locale the user interface language en-US, so the program
# speaks English here: the box of "Błąd" is captioned "Error".
box=$(xvfb_wait_window "Error")
check "portable: without Info.txt, Pomoc shows the error box, in English" $? "no box"
[ -n "$box" ] && xdotool key --window "$box" Return 2>/dev/null
window_gone "Error"
close_program portable

# On a screen of twice the density (Windows' 192 dpi setting, read when the
# prefix starts), Qt doubles the window and draws the larger pictures.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >/dev/null 2>&1
wineserver -w
wine "$program" >"$work/stdout" 2>"$work/stderr" &
pid=$!
if win=$(xvfb_wait_window Frakcik); then
    size=$(client_size)
    check "192 dpi: the client area doubles to 978 x 336" "$([ "$size" = 978x336 ]; echo $?)" \
        "$size"
    xdotool mousemove --window "$win" $(centre Dodaj 2) click 1
    shot windows-2x.png
else
    check "192 dpi: a Frakcik window appears" 1 "none"
fi
close_program "192 dpi"

check_summary
