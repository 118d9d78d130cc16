#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Frakcik and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
frakcik_install_missing "${frakcik_program_packages[@]}" "${frakcik_test_packages[@]}"
# A plain configure (no FRAKCIK_REQUIRE_ALL_TESTS) with any one tool that
# some tests need missing, and with all of them missing: configure only,
# in temporary folders.
tests/narzedzia.sh
echo "== configure without each tool: ${SECONDS}s"

frakcik_build_all
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
echo "== normal build and suite: ${SECONDS}s"

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-sanitize/): any finding, a leak included, fails its test.
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize -j "$(nproc)"
echo "== sanitize build and suite: ${SECONDS}s"

# The four libFuzzer targets for a minute each, side by side.
fuzz/run_fuzzers.sh 60
echo "== fuzzing: ${SECONDS}s"

# The Windows zip and installer (build-windows/), proven under Wine once.
# FRAKCIK_SKIP_WINDOWS=1 leaves this out for a quick local run.
windows=0
if [ -n "${FRAKCIK_SKIP_WINDOWS:-}" ]; then
    echo "== Windows: skipped (FRAKCIK_SKIP_WINDOWS is set)"
else
    scripts/windows.sh test
    windows=1
    echo "== Windows build and Wine test: ${SECONDS}s"
fi

# Every step above stops the script on a failure, so reaching here means all
# of them passed: the configure check, the two suites' tests, the four fuzz
# runs and the Wine test.
normal=$(ctest --test-dir build -N | awk '/Total Tests:/ {print $3}')
sanitized=$(ctest --test-dir build-sanitize -N | awk '/Total Tests:/ {print $3}')
echo "test.sh: $((1 + normal + sanitized + 4 + windows)) passed, 0 failed"
