#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A worksheet on a disk that fills before the sheet is complete. Two tables:
# tmpfs mounts of 4 KiB steps, from 4 KiB to past the sheet's size, in a mount
# namespace of the test's own (where `unshare -m` may; a full disk is a 4 KiB
# mount filled first), and file size limits of the same steps plus the
# sheet's size and a byte either side (prlimit --fsize, no root needed;
# SIGXFSZ ignored, a write past the limit fails with EFBIG). Each row, with
# and without an old sheet at the target: the sheet whole (the very bytes of
# one written with room) and exit 0 when there is room for it, else exit 2,
# one line naming the file, and the folder as it was.
#   tests/worksheet_disk.sh build/frakcik
set -uo pipefail
program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/sprawdz.sh"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
unset SOURCE_DATE_EPOCH
args=(--numer 27 --liczba 20)

# row LABEL DIR FITS [PREFIX...]: writes DIR/k.pdf under PREFIX (a command
# that runs the program); FITS says whether the sheet has room.
row() {
    local label=$1 dir=$2 fits=$3
    shift 3
    local before after status out err
    before=$(cd "$dir" && ls -A && md5sum -- * 2>/dev/null)
    "$@" "$program" --karta-pracy "$dir/k.pdf" "${args[@]}" >"$work/out" 2>"$work/err"
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
    if [ "$fits" = yes ]; then
        check "$label: the whole sheet, exit 0" \
            "$([ $status -eq 0 ] && [ "$out" = "$dir/k.pdf" ] && [ -z "$err" ] &&
                cmp -s "$dir/k.pdf" "$work/whole.pdf" && pdfinfo "$dir/k.pdf" >/dev/null 2>&1 &&
                [ "$(ls -A "$dir")" = k.pdf ]
            echo $?)" "exit $status, stdout '$out', stderr '$err', $(ls -A "$dir"), $(stat -c %s "$dir/k.pdf" 2>&1)"
    else
        after=$(cd "$dir" && ls -A && md5sum -- * 2>/dev/null)
        check "$label: exit 2, one line, the folder as it was" \
            "$([ $status -eq 2 ] && [ -z "$out" ] && [ "$(wc -l <"$work/err")" -eq 1 ] &&
                [ "$err" != "${err#frakcik: }" ] && [ "$err" != "${err%"$dir/k.pdf."}" ] &&
                [ "$before" = "$after" ]
            echo $?)" "exit $status, stdout '$out', stderr '$err', before '$before', after '$after'"
    fi
}

pages() { echo $((($1 + 4095) / 4096)); }

# Inside the mount namespace: a fresh tmpfs for every row.
tmpfs_table() {
    local mnt=$work/mnt n fits
    mkdir -p "$mnt"
    for ((n = 1; n <= sheet_pages + 1; n++)); do
        mount -t tmpfs -o size=$((n * 4))k frakcik "$mnt" || return 1
        fits=no; [ $n -ge "$sheet_pages" ] && fits=yes
        row "tmpfs $((n * 4)) KiB" "$mnt" $fits
        umount "$mnt"
    done
    # The new sheet is written beside the old one, which needs its room too.
    for ((n = old_pages; n <= old_pages + sheet_pages; n++)); do
        mount -t tmpfs -o size=$((n * 4))k frakcik "$mnt" || return 1
        cp "$work/old.pdf" "$mnt/k.pdf"
        fits=no; [ $n -ge $((old_pages + sheet_pages)) ] && fits=yes
        row "tmpfs $((n * 4)) KiB, an old sheet" "$mnt" $fits
        umount "$mnt"
    done
    mount -t tmpfs -o size=4k frakcik "$mnt" || return 1
    dd if=/dev/zero of="$mnt/full" bs=4096 count=2 2>/dev/null
    args=(--liczba 1)
    row "tmpfs full, one exercise" "$mnt" no
    umount "$mnt"
}

if [ "${2:-}" = --tmpfs ]; then
    work=$3 sheet_pages=$4 old_pages=$5
    tmpfs_table || check "tmpfs mounts" 1 "mount failed"
    check_summary
    exit
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$program" --karta-pracy "$work/whole.pdf" "${args[@]}" >/dev/null
"$program" --karta-pracy "$work/old.pdf" --numer 1 --liczba 1 >/dev/null
size=$(stat -c %s "$work/whole.pdf")
sheet_pages=$(pages "$size")
old_pages=$(pages "$(stat -c %s "$work/old.pdf")")
echo "the sheet: $size bytes, $sheet_pages pages of 4 KiB"

mkdir "$work/d"
limits=()
for ((n = 1; n <= sheet_pages + 1; n++)); do limits+=($((n * 4096))); done
limits+=($((size - 1)) "$size" $((size + 1)))
for limit in "${limits[@]}"; do
    fits=no; [ "$limit" -ge "$size" ] && fits=yes
    row "limit $limit bytes" "$work/d" $fits bash -c 'trap "" XFSZ; exec prlimit --fsize=$0 "$@"' "$limit"
    cp "$work/old.pdf" "$work/d/k.pdf"
    row "limit $limit bytes, an old sheet" "$work/d" $fits bash -c 'trap "" XFSZ; exec prlimit --fsize=$0 "$@"' "$limit"
    rm -f "$work/d/k.pdf"
done

# A container may allow the namespace but not the mount: both are tried.
inner=0
mkdir "$work/mnt"
if unshare -m true 2>/dev/null &&
    unshare -m mount -t tmpfs -o size=4k frakcik "$work/mnt" 2>/dev/null; then
    unshare -m bash "$0" "$program" --tmpfs "$work" "$sheet_pages" "$old_pages" || inner=1
else
    echo "SKIP   : tmpfs table (no mount namespace of our own here; the limits' table stands)"
fi
check_summary && [ $inner -eq 0 ]
