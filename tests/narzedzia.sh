#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A plain configure (no FRAKCIK_REQUIRE_ALL_TESTS) succeeds on a machine that
# lacks any one of the tools in tests/Narzedzia.cmake, and on one that lacks
# them all: once per tool, taken as missing through FRAKCIK_MISSING_TOOLS,
# each into a temporary folder, configure only. A test or benchmark added
# without naming its tool fails here once that tool's library is missing;
# a shell test added without naming its tools is still there when every
# tool is missing (each of them needs at least the X server or a package
# tool).
#   tests/narzedzia.sh [JOBS]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${1:-$(nproc)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tools' names, as the full configure of the same source lists them.
cmake -S "$root" -B "$work/all" -G Ninja >"$work/all.log" 2>&1 || {
    echo "FAIL!  : a plain configure with every tool there"
    cat "$work/all.log"
    exit 1
}
mapfile -t tools < <(sed -n 's/^FRAKCIK_TOOLS_SEEN:INTERNAL=//p' "$work/all/CMakeCache.txt" | tr ';' '\n')
if [ ${#tools[@]} -lt 2 ]; then
    echo "FAIL!  : no tools listed by the configure"
    exit 1
fi
all=$(IFS=';'; echo "${tools[*]}")

# Each configure prints its own line; the status is in its file.
export root work
configure() {
    local name=$1 missing=$2
    if cmake -S "$root" -B "$work/$name" -G Ninja "-DFRAKCIK_MISSING_TOOLS=$missing" \
        >"$work/$name.log" 2>&1; then
        echo "PASS   : configure without $name"
        if [ "$name" = every-tool ]; then
            # The documentation's link check needs bash, grep and sed alone,
            # which every machine has: it stays in.
            local shell
            shell=$(find "$work/$name" -name CTestTestfile.cmake -exec grep -h '^add_test' {} + |
                grep -E '\]=\] "([^"]*/)?bash"' | sed 's/^add_test(\[=\[\([^]]*\)\]=\].*/\1/' |
                grep -vxF -e linki -e linki_zepsute || true)
            if [ -n "$shell" ]; then
                echo "FAIL!  : shell tests left in with every tool missing:" $shell
                touch "$work/$name.failed"
            fi
        fi
    else
        echo "FAIL!  : configure without $name"
        grep -B2 -A6 'CMake Error' "$work/$name.log" | head -40
        touch "$work/$name.failed"
    fi
    rm -rf "${work:?}/$name"
}
export -f configure
{
    for tool in "${tools[@]}"; do printf '%s\t%s\n' "$tool" "$tool"; done
    printf 'every-tool\t%s\n' "$all"
} | xargs -P "$jobs" -d '\n' -n 1 bash -c 'IFS=$'"'"'\t'"'"' read -r n m <<<"$0"; configure "$n" "$m"'

failed=$(find "$work" -maxdepth 1 -name '*.failed' | wc -l)
echo "$((${#tools[@]} + 1 - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
