#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every relative link of the project's Markdown files leads somewhere: the
# file (or folder) it names exists, relative to the file that links it, and
# an anchor (#section) names a heading of the target as GitHub spells it.
# Links to the web and mail are left alone, and so is code (indented or
# fenced blocks, `spans`), where brackets are not links.
#   tests/linki.sh ROOT [FILE.md...]   (README.md and docs/*.md unless given)
# Prints each broken link with its file and line; fails if there is one.
set -euo pipefail
# Headings are lower-cased letter by letter, Polish ones too.
export LC_ALL=C.UTF-8
root=${1:?usage: linki.sh ROOT [FILE.md...]}
shift
cd "$root"
if [ $# -eq 0 ]; then
    set -- README.md docs/*.md
fi

# The lines of FILE that are prose: code blocks blanked, code spans removed,
# so line numbers still match the file.
prose() {
    sed -E '/^ {0,3}(```|~~~)/,/^ {0,3}(```|~~~)/ s/.*//' "$1" |
        sed -E 's/^(    |\t).*//; s/`[^`]*`//g'
}

# The anchors of FILE's headings, one a line: lower case, every character
# but letters, digits, spaces, "-" and "_" dropped, spaces made "-", and a
# repeated heading numbered "-1", "-2", … as GitHub does.
anchors() {
    local line slug
    declare -A seen=()
    while IFS= read -r line; do
        line=${line#"${line%%[!#]*}"}
        line=${line# }
        slug=$(printf '%s' "${line,,}" | sed -E 's/[^[:alnum:] _-]//g; s/ /-/g')
        if [ -n "${seen[$slug]+x}" ]; then
            seen[$slug]=$((seen[$slug] + 1))
            echo "$slug-${seen[$slug]}"
        else
            seen[$slug]=0
            echo "$slug"
        fi
    done < <(prose "$1" | grep -E '^#{1,6} ')
}

broken=0
checked=0
for file in "$@"; do
    [ -f "$file" ] || { echo "$file: no such file"; broken=$((broken + 1)); continue; }
    dir=$(dirname "$file")
    # Inline links and pictures, [text](target "title"), and reference
    # definitions, [name]: target.
    while IFS=: read -r number link; do
        target=${link%% *}
        case $target in
        '' | http://* | https://* | mailto:* | ftp://*) continue ;;
        esac
        checked=$((checked + 1))
        path=${target%%#*}
        anchor=
        [[ $target == *'#'* ]] && anchor=${target#*#}
        if [ -z "$path" ]; then
            path=$file
        else
            path=$dir/$path
            path=${path#./}
        fi
        if [ ! -e "$path" ]; then
            echo "$file:$number: $target: no file $path"
            broken=$((broken + 1))
        elif [ -n "$anchor" ] && ! grep -qxF -- "$anchor" <<<"$(anchors "$path")"; then
            echo "$file:$number: $target: no heading #$anchor in $path"
            broken=$((broken + 1))
        fi
    done < <(prose "$file" | grep -noE '\]\([^)]+\)|^ {0,3}\[[^]]+\]: +[^ ]+' |
        sed -E 's/^([0-9]+):\]\(/\1:/; s/\)$//; s/^([0-9]+): {0,3}\[[^]]+\]: +/\1:/')
done
echo "linki.sh: $checked relative links in $# files, $broken broken"
[ "$broken" -eq 0 ]
