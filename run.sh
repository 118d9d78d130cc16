#!/usr/bin/env bash
# Installs what is missing, builds Frakcik and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
frakcik_install_missing "${frakcik_packages[@]}"
frakcik_build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Frakcik needs a graphical display: DISPLAY is not set." >&2
    exit 1
fi
exec ./build/frakcik "$@"
