#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up and peak memory of Frakcik against the floor of this platform, a
# bare Qt 6 window of the same size built in the same tree (bench/bare).
#   bench/run.sh [RUNS]        (20 runs of each by default)
# It uses the build in build/ (FRAKCIK_BUILD names another), building what
# is missing there (the benchmarks too, after a ./run.sh that built the
# program alone).
# Under a private Xvfb, each run starts the program and times it until its
# window is viewable and until the program has first drawn into it, and
# records its peak resident memory (bench/czas_startu.cpp says how). The
# runs alternate between the two programs, after one unrecorded run of each
# to fill the caches, and the medians and ratios are printed with the
# targets. A benchmark: it exits 0 whatever the figures, and 1 only when it
# could not measure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-20}
build=${FRAKCIK_BUILD:-$root/build}
frakcik="$build/frakcik"
bare="$build/bench/bare/bare_window"
label="$build/bench/bare/bare_label"
timer="$build/bench/czas_startu"

if ! command -v Xvfb >/dev/null || ! command -v xauth >/dev/null; then
    echo "bench/run.sh needs Xvfb and xauth: run ./test.sh first, it installs them." >&2
    exit 1
fi
if [ ! -f "$build/build.ninja" ] ||
    grep -qx 'BUILD_TESTING:BOOL=OFF' "$build/CMakeCache.txt" 2>/dev/null; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
fi
cmake --build "$build" --target frakcik bare_window bare_label czas_startu >/dev/null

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

# measure NAME TITLE PROGRAM: one run, its figures appended to $work/NAME.
measure() {
    local line
    if ! line=$("$timer" "$2" "$3" 2>"$work/stderr"); then
        echo "run of $1 failed: $(cat "$work/stderr")" >&2
        exit 1
    fi
    echo "$line" >>"$work/$1"
}

measure warmup Frakcik "$frakcik"
measure warmup Okno "$bare"
measure warmup Okno "$label"
for i in $(seq "$runs"); do
    # Alternating which goes first cancels a drift of the machine's load.
    if [ $((i % 2)) -eq 1 ]; then
        measure frakcik Frakcik "$frakcik"
        measure bare Okno "$bare"
        measure label Okno "$label"
    else
        measure label Okno "$label"
        measure bare Okno "$bare"
        measure frakcik Frakcik "$frakcik"
    fi
done

# median FILE COLUMN
median() {
    awk -v c="$2" '{print $c}' "$1" | sort -g |
        awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

fv=$(median "$work/frakcik" 1) fd=$(median "$work/frakcik" 2) fm=$(median "$work/frakcik" 3)
bv=$(median "$work/bare" 1) bd=$(median "$work/bare" 2) bm=$(median "$work/bare" 3)
lv=$(median "$work/label" 1) ld=$(median "$work/label" 2) lm=$(median "$work/label" 3)
awk -v runs="$runs" -v fv="$fv" -v fd="$fd" -v fm="$fm" -v bv="$bv" -v bd="$bd" -v bm="$bm" \
    -v lv="$lv" -v ld="$ld" -v lm="$lm" 'BEGIN {
    printf "Start-up under Xvfb, medians of %d runs each, alternating:\n", runs
    printf "  %-16s %12s %12s %14s\n", "", "viewable", "first drawn", "peak memory"
    printf "  %-16s %9.1f ms %9.1f ms %10.1f MiB\n", "Frakcik", fv, fd, fm / 1024
    printf "  %-16s %9.1f ms %9.1f ms %10.1f MiB\n", "bare Qt window", bv, bd, bm / 1024
    printf "  %-16s %12.2f %12.2f %14.2f\n", "ratio", fv / bv, fd / bd, fm / bm
    printf "  %-16s %9.1f ms %9.1f ms %10.1f MiB\n", "bare + one label", lv, ld, lm / 1024
    printf "  %-16s %12.2f %12.2f %14.2f\n", "Frakcik / that", fv / lv, fd / ld, fm / lm
    printf "Target: start-up (viewable) at most 1.3 times the bare window: %s (%.2f)\n",
           fv / bv <= 1.3 ? "met" : "not met", fv / bv
    printf "Target: peak memory at most 1.3 times the bare window: %s (%.2f)\n",
           fm / bm <= 1.3 ? "met" : "not met", fm / bm
}'
