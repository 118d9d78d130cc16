#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up and peak memory of Frakcik against the floor of this platform, a
# bare Qt 6 window of the same size that shows one label (bench/bare), built
# in the same tree with the same flags.
#   bench/run.sh [RUNS]        (20 rounds by default)
# It uses the build in build/ (FRAKCIK_BUILD names another), building what
# is missing there (the benchmarks too, after a ./run.sh that built the
# program alone).
#
# Under a private Xvfb, each run starts a program and times it until its
# window is viewable and until the program has first drawn into it, and
# records its peak resident memory (bench/czas_startu.cpp says how: the same
# clock, the same X events and the kernel's own peak for every program).
# After one unrecorded run of each to fill the caches, every round runs
# Frakcik, the floor and the bare window without a label, in an order that
# turns by one each round, so that a drift of the machine's load and the
# warmth a run leaves for the next fall on all of them alike; each round
# gives Frakcik's ratio to the floor, and the median of those ratios is the
# figure, with the targets beside it.
#
# Every program runs in the same fixed set-up: the language of a Polish
# pupil (FRAKCIK_BENCH_LANG=en_GB.UTF-8, C.UTF-8, ... names another), no
# session bus (a desktop's bus, and a screen reader listening on it, would
# make the run depend on that desktop), none of Qt's QT_* settings from the
# calling shell, a fresh runtime folder. A benchmark: it exits 0 whatever the
# figures, and 1 only when it could not measure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-20}
build=${FRAKCIK_BUILD:-$root/build}
frakcik="$build/frakcik"
label="$build/bench/bare/bare_label"
bare="$build/bench/bare/bare_window"
timer="$build/bench/czas_startu"
lang=${FRAKCIK_BENCH_LANG:-pl_PL.UTF-8}

if ! command -v Xvfb >/dev/null || ! command -v xauth >/dev/null; then
    echo "bench/run.sh needs Xvfb and xauth: run ./test.sh first, it installs them." >&2
    exit 1
fi
if [ ! -f "$build/build.ninja" ] ||
    grep -qx 'BUILD_TESTING:BOOL=OFF' "$build/CMakeCache.txt" 2>/dev/null; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
fi
if ! built=$(cmake --build "$build" --target frakcik bare_window bare_label czas_startu 2>&1); then
    echo "$built" >&2
    exit 1
fi

# The same set-up for every program.
while IFS= read -r name; do
    unset "$name"
done < <(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p')
unset DBUS_SESSION_BUS_ADDRESS LANGUAGE LC_ALL LC_MESSAGES
export LANG="$lang"

. "$root/scripts/xvfb.sh"
work=$(mktemp -d)
cleanup() {
    xvfb_stop
    rm -rf "$work"
}
trap cleanup EXIT
xvfb_start || { echo "Xvfb did not start" >&2; exit 1; }
# Qt's own runtime folder, so that no run warns about a missing one.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# measure TITLE PROGRAM: one run's "viewable drawn memory", on standard output.
measure() {
    if ! "$timer" "$1" "$2" 2>"$work/stderr"; then
        echo "run of $2 failed: $(cat "$work/stderr")" >&2
        exit 1
    fi
}

measure Frakcik "$frakcik" >/dev/null
measure Okno "$label" >/dev/null
measure Okno "$bare" >/dev/null
# run WHICH: one run of Frakcik (0), the floor (1) or the bare window (2)
# into the variable of its name.
run() {
    case $1 in
    0) f=$(measure Frakcik "$frakcik") ;;
    1) l=$(measure Okno "$label") ;;
    2) b=$(measure Okno "$bare") ;;
    esac
}
for i in $(seq "$runs"); do
    # The order turns by one each round (0 1 2, 1 2 0, 2 0 1): each program
    # runs in every place, and none twice in a row across a round's end.
    for k in 0 1 2; do
        run $(((i + k) % 3))
    done
    echo "$f $l $b" >>"$work/rounds"
done

awk -v runs="$runs" -v lang="$lang" '
function sorted(a, n,    i, j, t) {
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && a[j - 1] > a[j]; j--) {
            t = a[j]; a[j] = a[j - 1]; a[j - 1] = t
        }
}
function median(a, n) {
    sorted(a, n)
    return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
# The middle half of the ratios of the rounds: how much one round differs from the next.
function spread(a, n) {
    sorted(a, n)
    return sprintf("middle half of the rounds %.2f to %.2f", a[int((n + 3) / 4)], a[int((3 * n + 3) / 4)])
}
{
    n++
    for (c = 1; c <= 9; c++) v[c, n] = $c
    rv[n] = $1 / $4; rd[n] = $2 / $5; rm[n] = $3 / $6
    bv[n] = $1 / $7; bd[n] = $2 / $8; bm[n] = $3 / $9
}
function col(c,    i, a) {
    for (i = 1; i <= n; i++) a[i] = v[c, i]
    return median(a, n)
}
function verdict(x, limit) {
    return sprintf("%.2f (target %.2f: %s)", x, limit, x <= limit ? "met" : "not met")
}
END {
    sv = median(rv, n); sd = median(rd, n); sm = median(rm, n)
    printf "Frakcik against the floor (a bare Qt window with one label), %d rounds, %s:\n", runs, lang
    printf "  start-up, window viewable:  %s, %s\n", verdict(sv, 1.10), spread(rv, n)
    printf "  start-up, first drawn:      %s, %s\n", verdict(sd, 1.10), spread(rd, n)
    printf "  peak memory:                %s, %s\n", verdict(sm, 1.05), spread(rm, n)
    printf "Medians of the per-round ratios. Against the bare window without a label: %.2f, %.2f, %.2f.\n",
           median(bv, n), median(bd, n), median(bm, n)
    printf "The medians behind them (the times vary with the machine):\n"
    printf "  %-26s %9s %12s %12s\n", "", "viewable", "first drawn", "peak memory"
    printf "  %-26s %6.1f ms %9.1f ms %8.1f MiB\n", "Frakcik", col(1), col(2), col(3) / 1024
    printf "  %-26s %6.1f ms %9.1f ms %8.1f MiB\n", "bare window with one label", col(4), col(5), col(6) / 1024
    printf "  %-26s %6.1f ms %9.1f ms %8.1f MiB\n", "bare window", col(7), col(8), col(9) / 1024
}' "$work/rounds"
