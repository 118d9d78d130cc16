# SPDX-License-Identifier: GPL-3.0-or-later
# A school's rollout under Wine, in the Wine test's prefix: the machine's
# language from each source in its order (the command line, the policy
# value that the installers' LANGUAGE= and /LANG= and the shipped .reg file
# set, the user's language); a running Frakcik found by its executable's
# path, blocking both packages, where a window titled Frakcik and a
# frakcik.exe from another folder do not; one package at a time; the
# folders given by /D= and INSTALLDIR; a rebuilt MSI of the installed
# version; the version strings. Each part leaves the prefix as it found
# it, which its registry and file diff shows. Sourced by windows_wine.sh,
# whose helpers (check, close_program, xvfb_wait_window) it uses, and
# windows_instalator.sh's (reg_value, prefix_state, quiet_uninstall).
# $installer and $msi are the packages, $policy the folder of the policy
# files beside them, $rebuilt_msi the same MSI built a second time.

policy_key='HKLM\Software\Policies\Frakcik'
# Windows Installer's own keys, empty once nothing is installed, stay.
msi_keys='^\[HKEY_LOCAL_MACHINE\\Software\\(Classes\\Installer|Microsoft\\Windows\\CurrentVersion\\(Installer|Uninstall\]))'
# Windows Installer's exit codes as a Unix exit status shows them (their
# lowest byte): 1603 is 67, 1638 is 102.
msi_failed=$((1603 % 256))

# The title of a one-exercise worksheet that frakcik-karta.exe in the
# folder $1 writes with the further arguments: "Karta pracy 1" in Polish,
# "Worksheet 1" in English, "Аркуш 1" in Ukrainian; with the exit status
# after it. PDF text is the same in every code page, which cmd's is not.
sheet_language() {
    local dir=$1 status
    shift
    rm -f "$WINEPREFIX/drive_c/karty/j.pdf"
    mkdir -p "$WINEPREFIX/drive_c/karty"
    (cd "$dir" && wine frakcik-karta.exe --karta-pracy 'C:\karty\j.pdf' --liczba 1 "$@") \
        >/dev/null 2>&1
    status=$?
    # The title, not the page number that the header also carries.
    echo "$(pdftotext -l 1 "$WINEPREFIX/drive_c/karty/j.pdf" - 2>/dev/null |
        grep -m1 -E '^(Karta pracy|Worksheet|Аркуш) ') ($status)"
}

# Whether a box of the program captioned $1 shows (Qt may add the
# program's name), within 15 s.
box_captioned() {
    local caption=$1 i id name
    for i in $(seq 150); do
        for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            name=$(xdotool getwindowname "$id" 2>/dev/null)
            if [ "$name" = "$caption" ] || [ "$name" = "$caption — Frakcik" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# ---- the language ----
rollout_language_checks() {
    local portable=$1 before after status v
    # A fresh Wine prefix holds HKLM\Software\Policies empty (Windows' holds
    # Microsoft's), and Wine's msi removes it with the emptied Frakcik key
    # below it.
    local keys="$msi_keys|^\\[HKEY_LOCAL_MACHINE\\\\Software\\\\(Wow6432Node\\\\)?Policies\\]\$"
    wineserver -w
    before=$(prefix_state "$keys")
    v=$(sheet_language "$portable")
    check "language: with no other source the user's (Wine's English) is used" \
        "$([ "$v" = "Worksheet 1 (0)" ]; echo $?)" "$v"

    # The shipped .reg file sets the machine's language; the command line
    # comes first; a value the program lacks passes to the next source.
    wine regedit /s "$(winepath -w "$policy/frakcik-language-pl.reg")" >/dev/null 2>&1
    check "language: the shipped .reg file sets the policy value Language = pl" \
        "$([ "$(reg_value "$policy_key" Language)" = "REG_SZ pl" ]; echo $?)" \
        "$(reg_value "$policy_key" Language)"
    v=$(sheet_language "$portable")
    check "language: the machine's comes before the user's" \
        "$([ "$v" = "Karta pracy 1 (0)" ]; echo $?)" "$v"
    v=$(sheet_language "$portable" --jezyk uk)
    check "language: --jezyk comes before the machine's" "$([ "$v" = "Аркуш 1 (0)" ]; echo $?)" "$v"
    v=$(sheet_language "$portable" --jezyk de)
    check "language: worksheets refuse --jezyk de with exit 2 and no file" \
        "$([ "$v" = " (2)" ]; echo $?)" "$v"
    # The window: a box in the next source's language, the machine's.
    wine "$portable/frakcik.exe" --jezyk de >/dev/null 2>&1 &
    pid=$!
    box_captioned Błąd >/dev/null
    check "language: the window refuses --jezyk de in a box in the machine's language (Błąd)" $? \
        "$(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
    wine taskkill /f /im frakcik.exe >/dev/null 2>&1
    wait "$pid" 2>/dev/null
    window_gone Frakcik
    wine reg add "$policy_key" /v Language /d xx /f >/dev/null 2>&1
    v=$(sheet_language "$portable")
    check "language: a machine's value the program lacks passes to the user's" \
        "$([ "$v" = "Worksheet 1 (0)" ]; echo $?)" "$v"
    wine reg delete "$policy_key" /f >/dev/null 2>&1

    # The installers' property: the policy value and the practice entry's
    # name in that language, both gone with the program.
    local uk_entry="Frakcik — Вправи"
    wine "$installer" /S /allusers /LANG=uk
    status=$?
    check "NSIS /LANG=uk: exit 0, Language = uk, the practice entry named \"$uk_entry\"" \
        "$([ $status -eq 0 ] && [ "$(reg_value "$policy_key" Language)" = "REG_SZ uk" ] &&
            [ -f "$menu_all/$uk_entry.lnk" ]; echo $?)" \
        "exit $status, $(reg_value "$policy_key" Language), $(ls "$menu_all" | tr '\n' '|')"
    v=$(sheet_language "$folder")
    check "NSIS /LANG=uk: the installed program speaks Ukrainian" \
        "$([ "$v" = "Аркуш 1 (0)" ]; echo $?)" "$v"
    quiet_uninstall "NSIS /LANG=uk" "HKLM\\$frakcik_key" "$folder"
    for v in "/allusers /LANG=de" "/currentuser /LANG=uk"; do
        # shellcheck disable=SC2086 # the switches are words
        wine "$installer" /S $v
        status=$?
        check "NSIS $v: refused with exit code 2, nothing installed" \
            "$([ $status -eq 2 ] && ! wine reg query "HKLM\\$frakcik_key" >/dev/null 2>&1 &&
                ! wine reg query "HKCU\\$frakcik_key" >/dev/null 2>&1; echo $?)" "exit $status"
    done

    wine msiexec /i "$msi" /qn LANGUAGE=uk
    status=$?
    # Wine's msi puts a per-machine shortcut into the user's Start menu.
    check "MSI LANGUAGE=uk: exit 0, Language = uk, the practice entry named \"$uk_entry\"" \
        "$([ $status -eq 0 ] && [ "$(reg_value "$policy_key" Language)" = "REG_SZ uk" ] &&
            { [ -f "$menu_all/$uk_entry.lnk" ] || [ -f "$menu_user/$uk_entry.lnk" ]; } &&
            [ "$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Frakcik — *' | wc -l)" = 1 ]
            echo $?)" \
        "exit $status, $(reg_value "$policy_key" Language), $(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Frakcik*')"
    v=$(sheet_language "$folder")
    check "MSI LANGUAGE=uk: the installed program speaks Ukrainian" \
        "$([ "$v" = "Аркуш 1 (0)" ]; echo $?)" "$v"
    wine msiexec /x "$msi" /qn
    check "MSI LANGUAGE=uk: /x removes the policy value" \
        "$(! wine reg query "$policy_key" >/dev/null 2>&1; echo $?)" "$(reg_value "$policy_key" Language)"
    wine msiexec /i "$msi" /qn LANGUAGE=de
    status=$?
    check "MSI LANGUAGE=de: refused with 1603, nothing installed" \
        "$([ $status -eq $msi_failed ] && [ ! -e "$folder/frakcik.exe" ]; echo $?)" "exit $status"
    wineserver -w
    rmdir "$folder" 2>/dev/null
    rm -rf "$WINEPREFIX/drive_c/karty"
    after=$(prefix_state "$keys")
    check "language: after the removals the registry and the files are as before" \
        "$([ "$before" = "$after" ]; echo $?)" "$(diff <(echo "$before") <(echo "$after") | head -n 20)"
}

# A message box of a package (not its wizard, which bears the same title):
# its window within 15 s, small.
package_box() {
    local id size
    id=$(xvfb_wait_window "$1") || return 1
    size=$(xwininfo -id "$id" | awk '/Height:/ {print $2}')
    [ "$size" -lt 200 ]
}

# Closes every Frakcik window and waits for the processes given.
stop_programs() {
    wine taskkill /im frakcik.exe >/dev/null 2>&1
    wait "$@" 2>/dev/null
}

# ---- a running Frakcik ----
rollout_running_checks() {
    local portable=$1 before after status stamp ppid epid
    wineserver -w
    # Two windows titled Frakcik that are not a running Frakcik: Explorer's
    # on a folder named Frakcik, and a frakcik.exe from another folder.
    # Neither package minds them.
    mkdir -p "$WINEPREFIX/drive_c/Frakcik"
    wine explorer 'C:\Frakcik' >/dev/null 2>&1 &
    epid=$!
    wine "$portable/frakcik.exe" >/dev/null 2>&1 &
    ppid=$!
    two_windows() { [ "$(xdotool search --onlyvisible --name '^Frakcik$' 2>/dev/null | wc -l)" -ge 2 ]; }
    within 15 two_windows
    xvfb_release
    # Taken while Wine's session runs, which holds keys of its own that go
    # with it (Temporary System Parameters).
    local keys="$msi_keys|^\\[HKEY_CURRENT_USER\\\\Software\\\\Wine\\\\Temporary System Parameters"
    before=$(prefix_state "$keys")
    wine "$installer" /S /allusers
    status=$?
    check "running elsewhere: with Explorer on a folder Frakcik and another folder's frakcik.exe, the installer exits 0" \
        "$([ $status -eq 0 ] && [ -f "$folder/frakcik.exe" ] && kill -0 "$ppid" 2>/dev/null &&
            kill -0 "$epid" 2>/dev/null && two_windows; echo $?)" \
        "exit $status; windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
    quiet_uninstall "running elsewhere" "HKLM\\$frakcik_key" "$folder"
    wine msiexec /i "$msi" /qn
    status=$?
    check "running elsewhere: msiexec /i exits 0" "$([ $status -eq 0 ]; echo $?)" "exit $status"
    stop_programs "$ppid"
    kill "$epid" 2>/dev/null
    wait "$epid" 2>/dev/null

    # frakcik.exe from the install folder: the MSI's removal and a repeated
    # install fail with 1603, its reason in the log, and change nothing.
    wine "$programs\\frakcik.exe" >/dev/null 2>&1 &
    pid=$!
    xvfb_wait_window Frakcik >/dev/null
    stamp=$(stat -c %Y "$folder/frakcik.exe")
    wine msiexec /x "$msi" /qn /l*v "$(winepath -w "$work/msi-x.log")"
    status=$?
    check "running: msiexec /x /qn fails with 1603, the reason logged, Frakcik left as it was" \
        "$([ $status -eq $msi_failed ] && grep -aq 'Frakcik is running from C:\\Program Files\\Frakcik' "$work/msi-x.log" &&
            [ "$(stat -c %Y "$folder/frakcik.exe")" = "$stamp" ] && [ -f "$folder/Qt6Core.dll" ]
            echo $?)" "exit $status; $(grep -a -i running "$work/msi-x.log" | head -n 2)"
    # With its window, Windows Installer shows the reason in a box.
    wine msiexec /x "$msi" &
    local mpid=$!
    package_box "Windows Installer"
    check "running: msiexec /x with its window shows a box" $? "no box"
    xdotool key --window "$(xvfb_wait_window "Windows Installer")" Return 2>/dev/null
    wait "$mpid"
    status=$?
    check "running: ... and fails with 1603" \
        "$([ $status -eq $msi_failed ] && [ -f "$folder/frakcik.exe" ]; echo $?)" "exit $status"
    stop_programs "$pid"
    wine msiexec /x "$msi" /qn
    status=$?
    check "running: once it is closed, msiexec /x exits 0" "$([ $status -eq 0 ]; echo $?)" "exit $status"
    rmdir "$folder" 2>/dev/null

    # The same for the NSIS installer and uninstaller: exit code 3 silent,
    # a box without /S, the folder as it was.
    wine "$installer" /S /allusers
    wine "$programs\\frakcik.exe" >/dev/null 2>&1 &
    pid=$!
    xvfb_wait_window Frakcik >/dev/null
    # _?= unquoted, as NSIS reads it (Wine would quote one word with a space).
    wine "$folder/Uninstall.exe" /S '_?=C:\Program' 'Files\Frakcik'
    status=$?
    check "running: the silent uninstall exits with 3 and removes nothing" \
        "$([ $status -eq 3 ] && [ -f "$folder/frakcik.exe" ] && [ -f "$folder/Qt6Core.dll" ]; echo $?)" \
        "exit $status"
    wine "$installer" &
    local ipid=$!
    package_box "Frakcik $version Setup"
    check "running: the installer without /S says so in a box at once" $? "no box"
    xdotool key --window "$(xvfb_wait_window "Frakcik $version Setup")" Escape 2>/dev/null
    wait "$ipid"
    status=$?
    check "running: ... and Cancel ends it with exit code 1" "$([ $status -eq 1 ]; echo $?)" "exit $status"
    stop_programs "$pid"
    quiet_uninstall "running, closed" "HKLM\\$frakcik_key" "$folder"
    wineserver -w
    rm -f "$work/msi-x.log"
    after=$(prefix_state "$keys")
    rmdir "$WINEPREFIX/drive_c/Frakcik"
    check "running: afterwards the registry and the files are as before" \
        "$([ "$before" = "$after" ]; echo $?)" "$(diff <(echo "$before") <(echo "$after") | head -n 20)"
}

# The MSI's entries in Windows' list of programs.
msi_entries() {
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
        tr -d '\r' | grep -c 'DisplayName *REG_SZ *Frakcik$'
}

# Runs the command and checks that it exits with $2 and leaves the
# prefix's registry and files as $state holds them.
refuses_unchanged() {
    local label=$1 expected=$2 status now
    shift 2
    "$@"
    status=$?
    wineserver -w
    now=$(prefix_state "$msi_keys")
    check "$label" "$([ $status -eq "$expected" ] && [ "$state" = "$now" ]; echo $?)" \
        "exit $status; $(diff <(echo "$state") <(echo "$now") | head -n 10)"
}

# ---- one package at a time ----
rollout_mixing_checks() {
    local before after status state
    wineserver -w
    before=$(prefix_state "$msi_keys")
    # The NSIS installer's Frakcik, then the MSI: refused, nothing changed.
    wine "$installer" /S /allusers
    wineserver -w
    state=$(prefix_state "$msi_keys")
    refuses_unchanged "mixing: over the NSIS install, msiexec /i fails with 1603 and changes nothing" \
        $msi_failed wine msiexec /i "$msi" /qn
    quiet_uninstall "mixing, NSIS" "HKLM\\$frakcik_key" "$folder"
    # The MSI's Frakcik, then the NSIS installer either way: exit code 7.
    wine msiexec /i "$msi" /qn
    wineserver -w
    state=$(prefix_state "$msi_keys")
    for mode in /allusers /currentuser; do
        refuses_unchanged "mixing: over the MSI, the installer $mode exits with 7 and changes nothing" \
            7 wine "$installer" /S $mode
    done
    wine msiexec /x "$msi" /qn
    rmdir "$folder" 2>/dev/null

    # Per user, then per machine: the machine's install takes the user's
    # place, so the Start menu holds one Frakcik; per user again is refused.
    local user_folder=$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/AppData/Local/Programs/Frakcik
    wine "$installer" /S /currentuser
    wine "$installer" /S /allusers
    status=$?
    check "mixing: per machine over per user exits 0 and removes the user's Frakcik first" \
        "$([ $status -eq 0 ] && [ ! -e "$user_folder" ] && [ ! -e "$menu_user/Frakcik.lnk" ] &&
            [ -f "$menu_all/Frakcik.lnk" ] && ! wine reg query "HKCU\\$frakcik_key" >/dev/null 2>&1
            echo $?)" "exit $status; $(ls "$menu_user" | tr '\n' '|'); $(ls "$user_folder" 2>&1 | head -n 2)"
    wine "$installer" /S /currentuser
    status=$?
    check "mixing: per user beside per machine exits with 7" \
        "$([ $status -eq 7 ] && [ ! -e "$user_folder" ]; echo $?)" "exit $status"
    quiet_uninstall "mixing, per machine" "HKLM\\$frakcik_key" "$folder"
    wineserver -w
    after=$(prefix_state "$msi_keys")
    check "mixing: afterwards the registry and the files are as before" \
        "$([ "$before" = "$after" ]; echo $?)" "$(diff <(echo "$before") <(echo "$after") | head -n 20)"
}

# ---- the folders an administrator chooses ----
rollout_folder_checks() {
    local before after status dir unix
    wineserver -w
    before=$(prefix_state "$msi_keys")
    # /D= (last, unquoted, as NSIS takes it) per machine and per user, with
    # spaces and Polish letters; Wine would quote one word with a space, so
    # the folder goes as words. Wine turns a command line's letters into
    # those of Windows' ANSI code page (English: "ę" becomes "e"), so these
    # installs and their uninstalls run in the Polish locale compiled by
    # installer_in_polish.
    wine() { LOCPATH=$work/locale LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8 LANGUAGE= command wine "$@"; }
    for mode in /allusers /currentuser; do
        dir="C:\\Zajęcia szkolne\\Frakcik ${mode#/}"
        unix="$WINEPREFIX/drive_c/Zajęcia szkolne/Frakcik ${mode#/}"
        # shellcheck disable=SC2086 # the folder's words
        wine "$installer" /S $mode /D=$dir
        status=$?
        local root=HKLM
        [ $mode = /currentuser ] && root=HKCU
        # (reg export keeps the letters, which reg query prints in the
        # console's code page)
        entry_export "$root\\$frakcik_key"
        check "folders: $mode /D=$dir installs there and nowhere else" \
            "$([ $status -eq 0 ] && [ -f "$unix/frakcik.exe" ] && [ ! -e "$folder" ] &&
                [ "$(entry_value InstallLocation)" = "REG_SZ $dir" ]; echo $?)" \
            "exit $status, $(entry_value InstallLocation), $(ls "$WINEPREFIX/drive_c" | tr '\n' '|')"
        quiet_uninstall "folders, $mode /D=" "$root\\$frakcik_key" "$unix"
    done
    unset -f wine
    rmdir "$WINEPREFIX/drive_c/Zajęcia szkolne" 2>/dev/null

    # INSTALLDIR: there, and /x (which is not told the folder) removes
    # every file from there.
    unix="$WINEPREFIX/drive_c/Szkoła/FrakcikMSI"
    wine msiexec /i "$msi" /qn 'INSTALLDIR=C:\Szkoła\FrakcikMSI'
    status=$?
    check "folders: msiexec INSTALLDIR=C:\\Szkoła\\FrakcikMSI installs there and nowhere else" \
        "$([ $status -eq 0 ] && [ -f "$unix/frakcik.exe" ] && [ ! -e "$folder" ]; echo $?)" "exit $status"
    wine msiexec /x "$msi" /qn
    status=$?
    check "folders: msiexec /x removes every file from INSTALLDIR" \
        "$([ $status -eq 0 ] && [ -z "$(find "$unix" -type f 2>/dev/null)" ]; echo $?)" \
        "exit $status; $(find "$unix" -type f | wc -l) files left"
    # Wine's msi leaves the emptied folders, Windows Installer does not.
    rm -rf "$WINEPREFIX/drive_c/Szkoła"
    wineserver -w
    after=$(prefix_state "$msi_keys")
    check "folders: afterwards the registry and the files are as before" \
        "$([ "$before" = "$after" ]; echo $?)" "$(diff <(echo "$before") <(echo "$after") | head -n 20)"
}

# ---- the same version again; the version strings ----
rollout_version_checks() {
    local status stamp code expected v entry
    # The product code, derived from the upgrade code and the version.
    code=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p')
    expected=$(python3 -c 'import uuid; print("{%s}" % str(uuid.uuid5(uuid.UUID("69EFC3BA-B8BC-4C7E-940E-C7D0472DE656"), "Frakcik 1.1.0")).upper())')
    check "versions: the product code is the name-based UUID of the upgrade code and 1.1.0" \
        "$([ "$code" = "$expected" ] && [ "$(msiinfo export "$rebuilt_msi" Property | tr -d '\r' |
            sed -n 's/^ProductCode\t//p')" = "$code" ] && ! cmp -s "$msi" "$rebuilt_msi"; echo $?)" \
        "$code, expected $expected"
    wine msiexec /i "$msi" /qn
    stamp=$(stat -c %Y "$folder/frakcik.exe")
    # Windows ends with 1638 here; Wine's msi takes it as the installed
    # product and does nothing: one entry, the files as they were.
    wine msiexec /i "$rebuilt_msi" /qn
    status=$?
    check "versions: the rebuilt MSI of the installed version installs nothing beside it" \
        "$({ [ $status -eq 0 ] || [ $status -eq $((1638 % 256)) ]; } && [ "$(msi_entries)" = 1 ] &&
            [ "$(stat -c %Y "$folder/frakcik.exe")" = "$stamp" ]; echo $?)" \
        "exit $status, $(msi_entries) entries"
    wine msiexec /i "$rebuilt_msi" /qn REINSTALL=ALL REINSTALLMODE=vomus
    status=$?
    # (v: the rebuilt package becomes the cached one; o: files of the same
    # version stay.)
    check "versions: REINSTALL=ALL REINSTALLMODE=vomus takes the rebuilt MSI, one entry" \
        "$([ $status -eq 0 ] && [ "$(msi_entries)" = 1 ] && [ -f "$folder/frakcik.exe" ]; echo $?)" \
        "exit $status, $(msi_entries) entries"
    # Windows Installer writes the list's version from ProductVersion.
    entry="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$code"
    v=$(reg_value "$entry" DisplayVersion)
    check "versions: the MSI's entry in the list says 1.1.0 for $version" \
        "$([ "$v" = "REG_SZ 1.1.0" ]; echo $?)" "$v"
    v=$(python3 "$here/pe_info.py" "$folder/frakcik.exe" | sed -n 's/^FileVersion=//p')
    check "versions: frakcik.exe's version text says $version" "$([ "$v" = "$version" ]; echo $?)" "$v"
    wine msiexec /x "$rebuilt_msi" /qn
    rmdir "$folder" 2>/dev/null
}
