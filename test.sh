#!/usr/bin/env bash
# Installs what is missing, builds Frakcik and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
frakcik_install_missing "${frakcik_packages[@]}"
frakcik_build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
