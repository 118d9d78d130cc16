#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang 14 (preset "fuzz", into build-fuzz/)
# and runs each for a bounded time, side by side, from a copy of its committed
# seed corpus, so nothing is written into the repository. Any finding (a
# crash, a sanitizer report, a broken property, a leak, an input running past
# the time limit) fails the run; the input is kept in build-fuzz/findings/
# and printed.
#   fuzz/run_fuzzers.sh [SECONDS]        (60 unless given)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
targets=(fuzz_strtoint fuzz_rachunek fuzz_obliczenia fuzz_cwiczenia)
cd "$root"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings=$root/build-fuzz/findings
mkdir -p "$findings"

pids=()
for target in "${targets[@]}"; do
    mkdir -p "$work/$target/corpus" "$work/$target/findings"
    cp "$root/fuzz/corpus/$target/"* "$work/$target/corpus/"
    "$root/build-fuzz/fuzz/$target" "$work/$target/corpus" \
        -max_total_time="$seconds" -timeout=5 -max_len=4096 \
        -dict="$root/fuzz/liczby.dict" -print_final_stats=1 \
        -artifact_prefix="$work/$target/findings/" >"$work/$target/log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    status=0
    wait "${pids[$i]}" || status=$?
    seeds=$(ls "$root/fuzz/corpus/$target" | wc -l)
    grown=$(ls "$work/$target/corpus" | wc -l)
    echo "== $target: exit $status; $seeds seed inputs, corpus grew to $grown"
    grep -E '^(Done [0-9]+ runs|stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)' \
        "$work/$target/log" || true
    if [ "$status" -ne 0 ]; then
        failed=1
        tail -n 60 "$work/$target/log"
        for input in "$work/$target/findings/"*; do
            [ -e "$input" ] || continue
            cp "$input" "$findings/$target-$(basename "$input")"
            echo "finding kept as build-fuzz/findings/$target-$(basename "$input"):"
            od -c "$input" | head -n 20
        done
    fi
done
exit "$failed"
