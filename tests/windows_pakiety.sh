#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows packages hold besides the program, read without Wine:
# Frakcik's licence and the notices of every bundled part, and the exact Qt
# source beside the packages.
#   tests/windows_pakiety.sh ZIP OUT-DIR
set -uo pipefail
zip=$1
out=$2
. "$(dirname "$0")/sprawdz.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

unzip -q "$zip" -d "$work/zip"
top=$(find "$work/zip" -mindepth 1 -maxdepth 1)
check "the zip unpacks into one folder Frakcik, without the version" \
    "$([ "$top" = "$work/zip/Frakcik" ] && [ -f "$top/frakcik.exe" ]; echo $?)" "${top//$work\/zip\//}"
top=$work/zip/Frakcik

# The program's file: its version resource from the project's version
# (1.01 is 1.1.0.0 to Windows), every size of the icon, and Windows 10 as
# the least Windows in its header.
version=$(basename "$zip" | sed -n 's/^frakcik-\(.*\)-windows-x64\.zip$/\1/p')
four="${version%%.*}.$((10#${version#*.})).0.0"
info=$(python3 "$(dirname "$0")/pe_info.py" "$top/frakcik.exe" "$(dirname "$0")/../resources/frakcik.ico")
field() { sed -n "s/^$1=//p" <<<"$info"; }
check "frakcik.exe is version $four ($version)" \
    "$([ "$(field FILEVERSION)" = "$four" ] && [ "$(field PRODUCTVERSION)" = "$four" ] &&
        [ "$(field FileVersion)" = "$version" ] && [ "$(field ProductVersion)" = "$version" ]
        echo $?)" "$info"
check "frakcik.exe names its description, company and licence" \
    "$([ -n "$(field FileDescription)" ] && [ "$(field CompanyName)" = "Zespół Frakcika" ] &&
        [ "$(field LegalCopyright)" = GPL-3.0-or-later ]; echo $?)" "$info"
check "frakcik.exe holds the icon in 16, 32, 48, 64, 128 and 256 pixels" \
    "$([ "$(field icons)" = "16 32 48 64 128 256" ]; echo $?)" "$(field icons)"
setup=$out/frakcik-$version-windows-x64-setup.exe
info=$(python3 "$(dirname "$0")/pe_info.py" "$setup")
check "the installer is version $four ($version) of the same company" \
    "$([ "$(field FILEVERSION)" = "$four" ] && [ "$(field ProductVersion)" = "$version" ] &&
        [ "$(field CompanyName)" = "Zespół Frakcika" ] && [ -n "$(field FileDescription)" ]
        echo $?)" "$info"
info=$(python3 "$(dirname "$0")/pe_info.py" "$top/frakcik.exe")
check "frakcik.exe asks for Windows 10 or later" \
    "$([ "$(field SubsystemVersion)" = 10.0 ] && [ "$(field OperatingSystemVersion)" = 10.0 ]
        echo $?)" "$info"

# Frakcik's own licence, named first on the licence page (Licencje.txt).
check "COPYING.txt is the GPL 3 text" \
    "$(tr -d '\r' <"$top/COPYING.txt" | cmp -s - /usr/share/common-licenses/GPL-3; echo $?)" ""
check "licences/frakcik-copyright.txt gives Frakcik under GPL-3+" \
    "$(grep -qx 'License: GPL-3+' "$top/licences/frakcik-copyright.txt"; echo $?)" ""
licence=$(tr -d '\r' <"$top/Licencje.txt")
first_gpl=$(grep -n -m1 'GPL-3.0-or-later' <<<"$licence" | cut -d: -f1)
first_qt=$(grep -n -m1 'Qt 6' <<<"$licence" | cut -d: -f1)
check "the licence page names GPL-3.0-or-later before the bundled parts" \
    "$([ -n "$first_gpl" ] && [ -n "$first_qt" ] && [ "$first_gpl" -lt "$first_qt" ]; echo $?)" \
    "GPL at line $first_gpl, Qt at line $first_qt"

# The bundled parts' notices, as they are.
check "Qt's translations are given as GPL 3 with the Qt exception" \
    "$(grep -q 'GPL-3 with Qt-1.0 exception' "$top/licences/qt-translations-copyright.txt" &&
        [ -f "$top/licences/qt/Qt-GPL-exception-1.0.txt" ]; echo $?)" ""
check "the notice of Qt's image scaling code from Imlib2 is there" \
    "$(grep -q 'Redistribution and use' "$top/licences/qtbase/gui/painting/QIMAGETRANSFORM_LICENSE.txt"
        echo $?)" "$(ls "$top/licences/qtbase/gui/painting" 2>&1)"
check "the Adobe Glyph List notice is there" \
    "$(grep -qi 'adobe' "$top/licences/qtbase/gui/text/AGLFN_LICENSE.txt"; echo $?)" ""
# libjpeg lives only in the JPEG image plug-in, which is not shipped: no
# DLL holds its messages, and neither the notes nor the notices name it.
jpeg=$(grep -rlaF 'Not a JPEG file' "$top" --include='*.dll')
check "no shipped DLL holds libjpeg" "$([ -z "$jpeg" ]; echo $?)" "$jpeg"
check "libjpeg is not among the notices" \
    "$([ ! -e "$top/licences/3rdparty/libjpeg" ] && ! grep -qi libjpeg <<<"$licence"; echo $?)" ""
check "no marker files of the cache are shipped" \
    "$([ -z "$(find "$top" -name .complete)" ]; echo $?)" "$(find "$top" -name .complete)"

# The Qt source: the .dsc and every file it lists, unchanged, and how it was
# configured.
src=$out/qt-source
dsc=$(ls "$src"/*.dsc 2>/dev/null | head -n1)
check "the Qt source's .dsc lies beside the packages" "$([ -f "$dsc" ]; echo $?)" "$(ls "$src" 2>&1)"
if [ -f "$dsc" ]; then
    sums=$(sed -n '/^Checksums-Sha256:/,/^[^ ]/p' "$dsc" | awk 'NF == 3 { print $1 "  " $3 }')
    check "every file the .dsc lists is there with its checksum" \
        "$([ "$(wc -l <<<"$sums")" -ge 2 ] && (cd "$src" && sha256sum -c --quiet <<<"$sums") >/dev/null 2>&1
            echo $?)" "$sums"
fi
check "the configure line is beside the source" \
    "$(grep -qF -- '-xplatform win32-g++' "$src/README.txt" &&
        grep -qF "$(sed -n 's/^Debian source package: //p' "$top/licences/qt-source.txt")" "$src/README.txt"
        echo $?)" "$(head -n 8 "$src/README.txt" 2>&1)"

check_summary
