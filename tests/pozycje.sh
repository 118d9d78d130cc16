# SPDX-License-Identifier: GPL-3.0-or-later
# The controls' places in the window, read from the form (Glowny.ui) as the
# program lays it out, so the shell tests name a control instead of its
# pixels. Sourced.
#   centre NAME [SCALE]   the centre of control NAME in window coordinates,
#                         "x y" (times SCALE on a screen of that many device
#                         pixels per pixel)
#   area NAME             its rectangle as ImageMagick's crop geometry,
#                         "WIDTHxHEIGHT+LEFT+TOP"

# Every named widget of the form, "name left top width height" in window
# coordinates: each widget's geometry is relative to its parent's, and a
# widget without one (a page of the page container) lies at its parent's
# corner. Designer writes one tag a line.
frakcik_controls=$(awk '
    /<widget / {
        match($0, /name="[^"]*"/)
        name = substr($0, RSTART + 6, RLENGTH - 7)
        depth++
        names[depth] = name
        left[depth] = left[depth - 1]; top[depth] = top[depth - 1]
        w[depth] = 0; h[depth] = 0
        next
    }
    /<\/widget>/ {
        print names[depth], left[depth], top[depth], w[depth], h[depth]
        depth--
        next
    }
    /<property name="geometry">/ { geometry = depth; next }
    geometry && /<\/property>/ { geometry = 0; next }
    geometry {
        v = $0; gsub(/[^0-9]/, "", v)
        if ($0 ~ /<x>/) left[depth] += v
        else if ($0 ~ /<y>/) top[depth] += v
        else if ($0 ~ /<width>/) w[depth] = v
        else if ($0 ~ /<height>/) h[depth] = v
    }' "$(dirname "${BASH_SOURCE[0]}")/../okna/Glowny.ui")

centre() {
    awk -v n="$1" -v s="${2:-1}" '$1 == n { print s * ($2 + int($4 / 2)), s * ($3 + int($5 / 2)); found = 1 }
        END { if (!found) { print "no control " n " in the form" > "/dev/stderr"; exit 1 } }' \
        <<<"$frakcik_controls"
}

area() {
    awk -v n="$1" '$1 == n { print $4 "x" $5 "+" $2 "+" $3; found = 1 }
        END { if (!found) { print "no control " n " in the form" > "/dev/stderr"; exit 1 } }' \
        <<<"$frakcik_controls"
}
