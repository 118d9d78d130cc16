#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` gives: the program in a folder of its own with its
# help file, a relative link in bin/, the desktop entry, the icons and the
# AppStream metainfo, each checked by the desktop's own validators. The tree
# is then moved elsewhere and the program started through its link in a real
# X server, where "Pomoc" must still find the help file beside it.
#   tests/install_tree.sh BUILD-DIR VERSION
set -uo pipefail
build=$1
version=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/xvfb.sh"

. "$(dirname "$0")/sprawdz.sh"
. "$(dirname "$0")/pozycje.sh"
work_folder

id=pl.frakcik.Frakcik
prefix="$work/prefix"
if ! out=$(cmake --install "$build" --prefix "$prefix" 2>&1); then
    echo "FAIL!  : cmake --install -- $out"
    exit 1
fi

# The program, its help file and the link.
link="$prefix/bin/frakcik"
target=$(readlink "$link")
check "bin/frakcik is a relative link" "$([ -L "$link" ] && [[ "$target" != /* ]]; echo $?)" "$target"
real=$(readlink -f "$link")
check "the link leads to lib/frakcik/frakcik" \
    "$([ "$real" = "$prefix/lib/frakcik/frakcik" ] && [ -x "$real" ]; echo $?)" "$real"
for help in Info.txt Info.en.txt Info.uk.txt; do
    check "$help lies beside the program's real file" \
        "$([ -f "$(dirname "$real")/$help" ]; echo $?)" "$(ls "$(dirname "$real")")"
done

# The desktop entry.
desktop="$prefix/share/applications/$id.desktop"
out=$(desktop-file-validate "$desktop" 2>&1)
check "desktop-file-validate accepts the desktop entry" "$([ $? -eq 0 ] && [ -z "$out" ]; echo $?)" "$out"
# A key of the main group, or of the group given second.
entry() { sed -n "/^\[${2:-Desktop Entry}\]/,/^\[/ s/^$1=//p" "$desktop"; }
check "the entry is named Frakcik" "$([ "$(entry Name)" = Frakcik ]; echo $?)" "$(entry Name)"
check "the entry's comment is Polish" \
    "$(grep -q '^Comment=.*ułamkach' "$desktop"; echo $?)" "$(entry Comment)"
check "the entry has a Ukrainian name and comment" \
    "$(grep -q '^GenericName\[uk\]=.*дроб' "$desktop" && grep -q '^Comment\[uk\]=.*дроб' "$desktop"
        echo $?)" "$(grep '\[uk\]' "$desktop")"
check "the entry is in Education and Math" \
    "$([ "$(entry Categories)" = 'Education;Math;' ]; echo $?)" "$(entry Categories)"
check "the entry starts the program in bin/" \
    "$([ -e "$prefix/bin/$(entry Exec)" ]; echo $?)" "$(entry Exec)"
check "the entry's action opens the practice window, named in each language" \
    "$([ "$(entry Actions)" = 'cwiczenia;' ] &&
        [ "$(entry Exec 'Desktop Action cwiczenia')" = 'frakcik --cwiczenia' ] &&
        [ "$(entry Name 'Desktop Action cwiczenia')" = 'Ćwiczenia' ] &&
        [ "$(entry 'Name\[en\]' 'Desktop Action cwiczenia')" = 'Practice' ] &&
        [ "$(entry 'Name\[uk\]' 'Desktop Action cwiczenia')" = 'Вправи' ]; echo $?)" \
    "$(sed -n '/^\[Desktop Action/,$p' "$desktop")"

# The icons: every size of the theme holds a PNG of that many pixels.
icon=$(entry Icon)
sizes=0
for png in "$prefix"/share/icons/hicolor/*/apps/"$icon".png; do
    folder=$(basename "$(dirname "$(dirname "$png")")") # 32x32 or 32x32@2
    side=${folder%%x*}
    scale=1
    [[ "$folder" == *@2 ]] && scale=2
    want="$((side * scale)) x $((side * scale))"
    got=$(file -b "$png")
    check "the $folder icon is $want pixels" "$([[ "$got" == "PNG image data, $want,"* ]]; echo $?)" "$got"
    sizes=$((sizes + 1))
done
check "the icon comes in 16 to 256 pixels" \
    "$([ "$sizes" -ge 6 ] && [ -f "$prefix/share/icons/hicolor/16x16/apps/$icon.png" ] &&
        [ -f "$prefix/share/icons/hicolor/256x256/apps/$icon.png" ]; echo $?)" "$sizes sizes"

# The AppStream metainfo.
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1)
check "appstreamcli validate --no-net --pedantic accepts the metainfo" "$?" "$out"
check "the metainfo's id is the desktop entry's name" \
    "$(grep -qF "<id>$id</id>" "$metainfo" &&
        grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"; echo $?)" ""
check "the metainfo's release is the program's version $version" \
    "$(grep -qF "<release version=\"$version\"" "$metainfo"; echo $?)" \
    "$(grep -o '<release [^>]*>' "$metainfo")"
for lang in pl uk; do
    check "the metainfo has a summary and a description in $lang" \
        "$(grep -q "<summary xml:lang=\"$lang\">" "$metainfo" &&
            grep -q "<p xml:lang=\"$lang\">" "$metainfo"; echo $?)" ""
done

# The tree moved elsewhere: the link still leads to the program, and help
# is looked up beside the program's real file.
wmclass_wanted=$(entry StartupWMClass)
moved="$work/moved"
mv "$prefix" "$moved"
xvfb_start || { echo "FAIL!  : Xvfb did not start"; exit 1; }
opener_stand_in "$work"
PATH="$work/bin:$PATH" "$moved/bin/frakcik" >"$work/stdout" 2>"$work/stderr" &
pid=$!
if win=$(xvfb_wait_window Frakcik); then
    xdotool mousemove --window "$win" $(centre Pomoc) click 1
    for _ in $(seq 30); do
        [ -s "$work/opened" ] && break
        sleep 0.1
    done
    help="file://$moved/lib/frakcik/Info.txt"
    check "Pomoc in the moved tree opens its own Info.txt" \
        "$(grep -qxF "$help" "$work/opened"; echo $?)" "opened: $(cat "$work/opened")"
    wmclass=$(xprop -id "$win" WM_CLASS)
    check "the window's class is the entry's StartupWMClass" \
        "$([ -n "$wmclass_wanted" ] && [[ "$wmclass" == *"\"$wmclass_wanted\""* ]]; echo $?)" \
        "$wmclass, entry: $wmclass_wanted"
else
    check "the installed program shows its window" 1 "$(head -c 300 "$work/stderr")"
fi

check_summary
