#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What only a real X server shows: the titles the window manager gets for the
# window and each message box, the focus staying in an edit when its page's
# button is pressed, and, under a dark desktop theme, the fraction bar, a
# whole part too wide for the large digits and the information page's links.
#   tests/okna_x11.sh build/frakcik
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/xvfb.sh"
. "$here/sprawdz.sh"
. "$here/pozycje.sh"

work_folder

# A copy of the program in a folder of its own, without Info.txt beside it,
# so that "Pomoc" reports the missing help file.
mkdir "$work/bez_pomocy"
cp "$1" "$work/bez_pomocy/frakcik"
program="$work/bez_pomocy/frakcik"

xvfb_start || { echo "FAIL!  : Xvfb did not start"; exit 1; }

start() {
    xvfb_hold
    "$@" "$program" >"$work/stdout" 2>"$work/stderr" &
    pid=$!
    win=$(xvfb_wait_window Frakcik) || {
        echo "FAIL!  : no Frakcik window"
        cat "$work/stderr"
        exit 1
    }
}
stop() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
}
# The window takes its clicks and keys in the order they come: neither needs
# a pause of its own, what follows waits for its effect.
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; }
keys() { xdotool key --window "$win" "$@"; }
net_wm_name() { xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }
clipboard() { xclip -selection clipboard -o 2>/dev/null; }

# The program's visible titled window other than the main one, waiting up
# to 3 s.
box() {
    local id i
    for i in $(seq 30); do
        for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$win"); do
            [ -n "$(net_wm_name "$id" 2>/dev/null)" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}
# Closes the box with Enter (its OK button), typed as the keyboard types it
# into the window with the input focus, which Qt gives the box. Sent to the
# box's window instead, the key's release found that window gone, and the
# next box then ignored its first Enter or closed by itself.
close_box() {
    local i
    for i in $(seq 40); do
        xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$1" || return 0
        [ $((i % 10)) -eq 1 ] && xdotool key Return
        sleep 0.1
    done
}
# Checks the title of the box now open and closes it.
box_titled() {
    local name=$1 expected=$2 id title
    id=$(box) || { check "$name" 1 "no box appeared"; return; }
    titled() {
        title=$(net_wm_name "$id")
        [ "$title" = "$expected" ]
    }
    within 5 titled
    check "$name" $? "_NET_WM_NAME is \"$title\""
    close_box "$id"
}
# Replaces the text of the edit named $1 with $2 (at most three characters
# were there).
type_into() {
    click $(centre "$1")
    keys End BackSpace BackSpace BackSpace
    [ -n "$2" ] && keys $(sed 's/./& /g' <<<"$2")
}

start env LC_ALL=C.UTF-8
title=$(net_wm_name "$win")
check "the window's _NET_WM_NAME is Frakcik" "$([ "$title" = Frakcik ]; echo $?)" "$title"
class=$(xprop -id "$win" WM_CLASS)
check "WM_CLASS is frakcik, Frakcik" \
    "$([ "$class" = 'WM_CLASS(STRING) = "frakcik", "Frakcik"' ]; echo $?)" "$class"

# The shown page's button, pressed with the caret in a numerator holding
# "0": no exit check, and typing goes on in that edit.
type_into Skladnik1L 0
click $(centre PDodaj)
if id=$(box); then
    check "the shown page's button leaves the edit holding 0 alone" 1 "a box: $(net_wm_name "$id")"
    close_box "$id"
else
    check "the shown page's button leaves the edit holding 0 alone" 0 ""
fi
keys 5
click $(centre Dodaj)
click $(centre KopiujObliczenia)
within 5 clipboard_begins "12 5/16 + 6 6/2 = "
check "the caret stayed in the numerator: 0 then 5 make 5/16" $? "$line"

# The pupil's boxes are captioned "Błąd", the standard error box "Frakcik".
click $(centre Nowe)
type_into Skladnik1L 0
keys Tab
box_titled "the zero warning's _NET_WM_NAME is Błąd" "Błąd"
click $(centre POdejmij)
type_into Skladnik3C 1
click $(centre Odejmij)
box_titled "the subtraction refusal's _NET_WM_NAME is Błąd" "Błąd"
type_into Skladnik3C ""
click $(centre Odejmij)
box_titled "the standard error box's _NET_WM_NAME is Frakcik" "Frakcik"
click $(centre Pomoc)
box_titled "the missing help file's box has _NET_WM_NAME Błąd" "Błąd"
stop

# A dark desktop theme (GTK's Adwaita in its dark variant): the bar of a
# fraction in the colour of its digits, and 123 beside a fraction drawn
# smaller so that all three digits fit the whole part's 30 pixels.
start env LC_ALL=C.UTF-8 QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
type_into Skladnik1C 123
type_into Skladnik1L 1
type_into Skladnik1M 3
type_into Skladnik2C 100
type_into Skladnik2L 1
type_into Skladnik2M 3
click $(centre Dodaj)
# Dodawanie1, 60 x 32: its whole part in its columns 0 to 29, its bar on its
# row 15 from column 35 to 54; looked at once the result panel shows, its bar
# drawn.
pixel() { awk -v x="$1" -v y="$2" '$1 == x && $2 == y {print $3, $4, $5}' "$work/ulamek.rgb"; }
result_drawn() {
    import -window "$win" -crop "$(area Dodawanie1)" +repage -depth 8 txt:- >"$work/ulamek.txt"
    # Each pixel as "x y r g b".
    awk '$1 !~ /^#/ {split($1, xy, /[,:]/); v = $2; gsub(/[()]/, "", v); split(v, c, ",");
                     print xy[1], xy[2], c[1], c[2], c[3]}' "$work/ulamek.txt" >"$work/ulamek.rgb"
    background=$(pixel 2 2)
    bar=$(pixel 45 15)
    [ -n "$bar" ] && [ "$bar" != "$background" ]
}
within 5 result_drawn
# The whole part's brightest pixel: the core of a stroke, in the digits' colour.
digits=$(awk '$1 < 30 {s = $3 + $4 + $5; if (s > m) {m = s; c = $3 " " $4 " " $5}} END {print c}' \
    "$work/ulamek.rgb")
check "under the dark theme the bar has the digits' colour ($digits on $background)" \
    "$([ -n "$digits" ] && [ "$bar" = "$digits" ] && [ "$bar" != "$background" ]; echo $?)" \
    "bar $bar, digits $digits, background $background"
# The light pixels of the whole part: three digits across the area, no taller
# than the smaller size makes them (at 22 pt they are 21 rows high).
read -r left right top bottom < <(awk '$1 < 30 && $3 + $4 + $5 > 3 * 160 {
    if (n++ == 0) {l = r = $1; t = b = $2}
    if ($1 < l) l = $1; if ($1 > r) r = $1; if ($2 < t) t = $2; if ($2 > b) b = $2 }
    END {print l, r, t, b}' "$work/ulamek.rgb")
check "123 beside a fraction spans its area in smaller digits" \
    "$([ -n "${left:-}" ] && [ $((right - left)) -ge 24 ] && [ $((bottom - top)) -le 16 ]; echo $?)" \
    "light pixels in columns ${left:-?}-${right:-?}, rows ${top:-?}-${bottom:-?}"
# The mail link on the information page (the label at 356, 56 in the window),
# as it stands and under the pointer: the pixel of its text that stands out
# most from the panel's colour (the commonest in the area), and the
# contrast between them as the accessibility guidelines measure it.
link_contrast() {
    import -window "$win" -crop 78x13+356+56 +repage -depth 8 txt:- |
        awk '$1 !~ /^#/ {v = $2; gsub(/[()]/, "", v); print v}' |
        awk -F, 'function lin(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
                 function lum(r, g, b) { return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b) }
                 { n[$0]++; if (n[$0] > most) { most = n[$0]; bg = $0 } px[NR] = $0 }
                 END { split(bg, b, ","); lb = lum(b[1], b[2], b[3]); best = 1
                       for (i in px) { split(px[i], c, ","); l = lum(c[1], c[2], c[3])
                           k = (l > lb ? (l + 0.05) / (lb + 0.05) : (lb + 0.05) / (l + 0.05))
                           if (k > best) { best = k; ink = px[i] } }
                       printf "%.2f %s %s\n", best, ink, bg }'
}
# The page is looked at once the link's place shows something new, and again
# once the pointer has changed the link's colour.
panel=$(link_contrast)
page_shown() {
    read -r out_contrast out_ink background < <(link_contrast)
    [ "$out_contrast $out_ink $background" != "$panel" ]
}
hovered() {
    read -r over_contrast over_ink _ < <(link_contrast)
    [ "$over_ink" != "$out_ink" ]
}
click 358 124
within 5 page_shown
xdotool mousemove --window "$win" 380 62
within 5 hovered
check "under the dark theme both link colours read at 4.5 : 1 or more ($out_ink, $over_ink on $background)" \
    "$(awk -v a="${out_contrast:-0}" -v b="${over_contrast:-0}" 'BEGIN {exit !(a >= 4.5 && b >= 4.5)}' &&
       [ "$out_ink" != "$over_ink" ]; echo $?)" "contrast $out_contrast, under the pointer $over_contrast"
stop

check_summary
