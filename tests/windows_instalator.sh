# SPDX-License-Identifier: GPL-3.0-or-later
# The installer as a school's administrator uses it, under Wine in the Wine
# test's prefix: Windows 10 required, per-machine and per-user installs, the
# uninstall entry's values and types, a silent install while the program
# runs, an upgrade from an older build and a refused downgrade, silent
# uninstalls that wait, and nothing left behind. Sourced by windows_wine.sh,
# whose helpers (check, exercise, close_program, xvfb_wait_window) it uses.
# $older is the installer of the same program built as version 1.00.

frakcik_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Frakcik'

# Wine's registry value VALUE of KEY as "TYPE DATA".
reg_value() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        awk -v name="$2" '$1 == name { $1 = ""; sub(/^ +/, ""); print }'
}

# Wine calls itself Windows 7 in a fresh prefix: the installer refuses it,
# installs nothing and exits with 5; then the prefix becomes Windows 10, as
# Qt 6.4 needs.
installer_needs_windows_10() {
    wine "$installer" /S
    local status=$?
    check "on Windows 7 the installer refuses with exit code 5 and installs nothing" \
        "$([ $status -eq 5 ] && [ ! -e "$folder" ] &&
            ! wine reg query "HKLM\\$frakcik_key" >/dev/null 2>&1; echo $?)" "exit $status"
    wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1
    wineserver -w
}

# What an install leaves to compare with: the registry's software keys and
# every file of the prefix outside Windows' own folder and the temporary ones.
prefix_state() {
    local hive ignore=${1:-'^$'}
    for hive in 'HKLM\Software' 'HKCU\Software'; do
        wine reg export "$hive" "$work/export.reg" /y >/dev/null 2>&1
        iconv -f UTF-16 -t UTF-8 "$work/export.reg" | tr -d '\r' |
            grep -v -e '^"MRU' -e 'Explorer\\\\RecentDocs' -e '^#time=' -e '^$' | grep -vE "$ignore"
    done
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path '*/Temp' -prune \
        -o -print | sort)
}

# VALUE of the key exported by entry_export as "TYPE DATA": REG_SZ with
# the text as it is, REG_DWORD in hexadecimal.
entry_export() {
    wine reg export "$1" "$work/entry.reg" /y >/dev/null 2>&1
    iconv -f UTF-16 -t UTF-8 "$work/entry.reg" 2>/dev/null | tr -d '\r' >"$work/entry.txt"
}
entry_value() {
    local line
    line=$(grep -m1 "^\"$1\"=" "$work/entry.txt")
    line=${line#*=}
    case $line in
    dword:*) printf 'REG_DWORD 0x%x\n' "$((16#${line#dword:}))" ;;
    \"*) line=${line#\"}; line=${line%\"}; line=${line//\\\"/\"}; echo "REG_SZ ${line//\\\\/\\}" ;;
    ?*) echo "other $line" ;;
    esac
}

# The uninstall entry of one install: every value with its type.
entry_checks() {
    local label=$1 key=$2 location=$3 switch=$4 tree=$5 value v kib
    entry_export "$key"
    for v in "DisplayName:REG_SZ Frakcik" "DisplayVersion:REG_SZ $version" \
        "Publisher:REG_SZ Zespół Frakcika" "DisplayIcon:REG_SZ $location\\frakcik.exe,0" \
        "InstallLocation:REG_SZ $location" "NoModify:REG_DWORD 0x1" "NoRepair:REG_DWORD 0x1" \
        "UninstallString:REG_SZ \"$location\\Uninstall.exe\" $switch" \
        "QuietUninstallString:REG_SZ \"$location\\Uninstall.exe\" $switch /S _?=$location"; do
        value=$(entry_value "${v%%:*}")
        check "$label: the uninstall entry has ${v%%:*} = ${v#*:}" \
            "$([ "$value" = "${v#*:}" ]; echo $?)" "$value"
    done
    value=$(entry_value EstimatedSize)
    kib=$(du -sk --apparent-size "$tree" | cut -f1)
    # NSIS sums each file's size in whole KiB, so it may come out a little
    # under the folder's total.
    check "$label: EstimatedSize is a REG_DWORD of the folder's size in KiB" \
        "$([[ "$value" == "REG_DWORD 0x"* ]] && [ $((${value#REG_DWORD } - kib)) -le $((kib / 50)) ] &&
            [ $((kib - ${value#REG_DWORD })) -le $((kib / 50)) ]; echo $?)" "$value, folder $kib KiB"
}

# The entry's QuietUninstallString, run as Windows' tools run it: it returns
# when everything is gone.
quiet_uninstall() {
    local label=$1 key=$2 dir=$3 command status
    entry_export "$key"
    command=$(entry_value QuietUninstallString)
    command=${command#REG_SZ }
    eval "wine $(sed 's/\\/\\\\/g' <<<"$command")"
    status=$?
    check "$label: the quiet uninstall returns 0 with only its own file left" \
        "$([ $status -eq 0 ] && [ "$(ls -A "$dir" 2>&1)" = Uninstall.exe ]; echo $?)" \
        "exit $status; $(ls "$dir" 2>&1 | head -n 3)"
    local i
    for i in $(seq 50); do
        [ -e "$dir" ] || break
        sleep 0.2
    done
    check "$label: its file and the folder are gone seconds later" "$([ ! -e "$dir" ]; echo $?)" \
        "$(ls "$dir" 2>&1 | head -n 3)"
    check "$label: the uninstall entry is gone" \
        "$(! wine reg query "$key" >/dev/null 2>&1; echo $?)" "$key"
}

installer_for_schools() {
    local before after status
    version=$(sed -n 's/.*frakcik-\(.*\)-windows-x64-setup\.exe$/\1/p' <<<"$installer")
    four="${version%%.*}.$((10#${version#*.})).0.0"
    wineserver -w
    before=$(prefix_state)

    # Per machine, silently, with its switch.
    wine "$installer" /S /allusers
    status=$?
    check "per machine: /S /allusers installs, exit code 0" \
        "$([ $status -eq 0 ] && [ -f "$folder/frakcik.exe" ]; echo $?)" "exit $status"
    entry_checks "per machine" "HKLM\\$frakcik_key" "$programs" /allusers "$folder"
    check "per machine: the Start menu holds Frakcik and no Uninstall entry" \
        "$([ -f "$menu_all/Frakcik.lnk" ] && [ -z "$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' \
            -iname '*uninstall*')" ]; echo $?)" "$(ls "$menu_all")"

    # A silent install while the program runs fails with 3 and changes nothing.
    wine "$programs\\frakcik.exe" >/dev/null 2>"$work/stderr" &
    pid=$!
    win=$(xvfb_wait_window Frakcik)
    local stamp
    stamp=$(stat -c %Y "$folder/frakcik.exe")
    wine "$installer" /S /allusers
    status=$?
    check "while Frakcik runs, a silent install exits with 3 and leaves it as it was" \
        "$([ $status -eq 3 ] && kill -0 "$pid" 2>/dev/null &&
            [ "$(stat -c %Y "$folder/frakcik.exe")" = "$stamp" ]; echo $?)" "exit $status"
    close_program "while installing"

    # A downgrade is refused with 4 unless forced; the upgrade after it
    # replaces the older files.
    if [ -n "${older:-}" ]; then
        wine "$older" /S /allusers
        status=$?
        check "the older installer refuses to downgrade with exit code 4" \
            "$([ $status -eq 4 ] && [ "$(reg_value "HKLM\\$frakcik_key" DisplayVersion)" = "REG_SZ $version" ]
                echo $?)" "exit $status, $(reg_value "HKLM\\$frakcik_key" DisplayVersion)"
        wine "$older" /S /allusers /downgrade
        status=$?
        check "/downgrade installs the older version" \
            "$([ $status -eq 0 ] && [ "$(reg_value "HKLM\\$frakcik_key" DisplayVersion)" = "REG_SZ 1.00" ] &&
                grep -qx 'FILEVERSION=1.0.0.0' <<<"$(python3 "$here/pe_info.py" "$folder/frakcik.exe")"
                echo $?)" "exit $status, $(reg_value "HKLM\\$frakcik_key" DisplayVersion)"
        wine "$installer" /S /allusers
        status=$?
        # The old uninstaller, run in place by the upgrade, must not delete
        # the new one a moment later: looked at once every program of the
        # prefix has ended, so that nothing is left that could.
        wineserver -w
        check "after the upgrade the new Uninstall.exe stays" \
            "$([ -f "$folder/Uninstall.exe" ]; echo $?)" "$(ls "$folder" | head -n 3)"
        check "the newer installer upgrades 1.00 silently to $version" \
            "$([ $status -eq 0 ] && [ "$(reg_value "HKLM\\$frakcik_key" DisplayVersion)" = "REG_SZ $version" ] &&
                grep -qx "FILEVERSION=$four" <<<"$(python3 "$here/pe_info.py" "$folder/frakcik.exe")"
                echo $?)" "exit $status, $(reg_value "HKLM\\$frakcik_key" DisplayVersion)"
    fi
    quiet_uninstall "per machine" "HKLM\\$frakcik_key" "$folder"

    # Per user: no administrator needed, into the user's own programs folder.
    local user_folder=$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/AppData/Local/Programs/Frakcik
    local user_programs="C:\\users\\${USER:-$(id -un)}\\AppData\\Local\\Programs\\Frakcik"
    wine "$installer" /S /currentuser
    status=$?
    check "per user: /S /currentuser installs into %LOCALAPPDATA%\\Programs\\Frakcik" \
        "$([ $status -eq 0 ] && [ -f "$user_folder/frakcik.exe" ] && [ ! -e "$folder" ] &&
            ! wine reg query "HKLM\\$frakcik_key" >/dev/null 2>&1; echo $?)" "exit $status"
    entry_checks "per user" "HKCU\\$frakcik_key" "$user_programs" /currentuser "$user_folder"
    check "per user: the user's Start menu holds Frakcik" \
        "$([ -f "$menu_user/Frakcik.lnk" ]; echo $?)" "$(ls "$menu_user")"
    exercise "per user" "$user_programs\\frakcik.exe"
    close_program "per user"
    quiet_uninstall "per user" "HKCU\\$frakcik_key" "$user_folder"

    wineserver -w
    after=$(prefix_state)
    check "after both uninstalls the registry and the files are as before" \
        "$([ "$before" = "$after" ]; echo $?)" "$(diff <(echo "$before") <(echo "$after") | head -n 20)"
}

# In a Polish Windows (a Polish locale compiled into the test's own folder,
# LOCPATH, so the machine's locales stay as they are): the installer's window
# is Polish, where the C locale's is English, and so are the program's boxes.
installer_in_polish() {
    local locales=$work/locale title status
    mkdir -p "$locales"
    localedef -c -i pl_PL -f UTF-8 "$locales/pl_PL.UTF-8" 2>/dev/null
    check "a Polish locale is compiled into the test's folder" \
        "$([ -d "$locales/pl_PL.UTF-8" ]; echo $?)" "$(ls "$locales")"
    polish() { LOCPATH=$locales LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8 LANGUAGE= "$@"; }

    local run
    for run in "English:Frakcik $version Setup" "Polish:Instalator Frakcik $version"; do
        title=${run#*:}
        if [ "${run%%:*}" = Polish ]; then
            polish wine "$installer" >/dev/null 2>&1 &
        else
            wine "$installer" >/dev/null 2>&1 &
        fi
        xvfb_wait_window "$title" >/dev/null
        check "in ${run%%:*} the installer's window is \"$title\"" $? \
            "$(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
        wine taskkill /f /im "$(basename "$installer")" >/dev/null 2>&1
        wait $! 2>/dev/null
        window_gone "$title"
    done

    # Installed in Polish, the practice window's entry has its Polish name.
    polish wine "$installer" /S /allusers
    practice_entry_checks Polish "$menu_all" "Frakcik — Ćwiczenia"
    polish wine "$programs\\frakcik.exe" >/dev/null 2>"$work/stderr" &
    pid=$!
    win=$(xvfb_wait_window Frakcik)
    wine reg delete 'HKCR\.txt' /f >/dev/null 2>&1
    click 440 124 # Pomoc
    local box
    box=$(xvfb_wait_window "Błąd")
    check "in Polish the program's box is captioned Błąd" $? "no box"
    [ -n "$box" ] && xdotool key --window "$box" Return 2>/dev/null
    window_gone "Błąd"
    wine reg add 'HKCR\.txt' /ve /d txtfile /f >/dev/null 2>&1
    close_program Polish
    quiet_uninstall Polish "HKLM\\$frakcik_key" "$folder"
    check "Polish: the uninstall removes the Ćwiczenia entry" \
        "$([ ! -e "$menu_all/Frakcik — Ćwiczenia.lnk" ]; echo $?)" "$(ls "$menu_all" 2>&1)"
}

# The MSI, per machine, as Group Policy or Intune deploy it: msiexec /qn
# installs the older build, the newer one replaces it (one entry in
# Windows' list), the older one is then refused, /x removes everything.
# $msi and $older_msi are the two MSIs.
msi_checks() {
    [ -n "${msi:-}" ] || return 0
    local before after status entries
    version=$(sed -n 's/.*frakcik-\(.*\)-windows-x64\.msi$/\1/p' <<<"$msi")
    four="${version%%.*}.$((10#${version#*.})).0.0"
    # Windows Installer's own keys, empty once nothing is installed, stay.
    local installer_keys='^\[HKEY_LOCAL_MACHINE\\Software\\(Classes\\Installer|Microsoft\\Windows\\CurrentVersion\\(Installer|Uninstall\]))'
    wineserver -w
    before=$(prefix_state "$installer_keys")
    exe_version() { sed -n 's/^FILEVERSION=//p' <<<"$(python3 "$here/pe_info.py" "$folder/frakcik.exe" 2>&1)"; }
    msi_entries() {
        wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
            tr -d '\r' | grep -c 'DisplayName *REG_SZ *Frakcik$'
    }
    if [ -n "${older_msi:-}" ]; then
        wine msiexec /i "$older_msi" /qn
        status=$?
        # Wine's msi puts the shortcut into the user's Start menu, where
        # Windows puts a per-machine one into the common one.
        check "MSI: msiexec /i /qn installs 1.00 per machine, with a Start-menu entry" \
            "$([ $status -eq 0 ] && [ "$(exe_version)" = 1.0.0.0 ] &&
                { [ -f "$menu_all/Frakcik.lnk" ] || [ -f "$menu_user/Frakcik.lnk" ]; }
                echo $?)" "exit $status, $(exe_version)"
    fi
    wine msiexec /i "$msi" /qn
    status=$?
    entries=$(msi_entries)
    if [ -f "$menu_all/Frakcik — Practice.lnk" ]; then
        practice_entry_checks MSI "$menu_all"
    else
        practice_entry_checks MSI "$menu_user"
    fi
    check "MSI: the newer MSI replaces the older one, one entry in Windows' list" \
        "$([ $status -eq 0 ] && [ "$(exe_version)" = "$four" ] && [ "$entries" = 1 ]; echo $?)" \
        "exit $status, $(exe_version), $entries entries"
    if [ -n "${older_msi:-}" ]; then
        wine msiexec /i "$older_msi" /qn
        status=$?
        # Windows answers 1603; Wine's msiexec its own non-zero code.
        check "MSI: the older MSI is refused and the newer one stays" \
            "$([ $status -ne 0 ] && [ "$(exe_version)" = "$four" ] && [ "$(msi_entries)" = 1 ]
                echo $?)" "exit $status, $(exe_version)"
    fi
    wine msiexec /x "$msi" /qn
    status=$?
    # Windows Installer removes the folder it made once it is empty; Wine's
    # leaves it, empty, which is all that may differ below.
    check "MSI: msiexec /x /qn removes every file, the Start-menu entry and the entry in the list" \
        "$([ $status -eq 0 ] && [ -z "$(ls -A "$folder" 2>/dev/null)" ] && [ "$(msi_entries)" = 0 ] &&
            [ ! -e "$menu_all/Frakcik.lnk" ] && [ ! -e "$menu_user/Frakcik.lnk" ] &&
            [ ! -e "$menu_all/Frakcik — Practice.lnk" ] && [ ! -e "$menu_user/Frakcik — Practice.lnk" ]; echo $?)" \
        "exit $status; $(ls "$folder" 2>&1 | head -n 3)"
    wineserver -w
    rmdir "$folder" 2>/dev/null
    after=$(prefix_state "$installer_keys")
    check "MSI: after removal the registry and the files are as before" \
        "$([ "$before" = "$after" ]; echo $?)" "$(diff <(echo "$before") <(echo "$after") | head -n 20)"
}
