#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the program needs that is missing, builds the program (no
# tests) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
frakcik_install_missing "${frakcik_program_packages[@]}"
frakcik_build_program
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Frakcik needs a graphical display: DISPLAY is not set." >&2
    exit 1
fi
# An X display that nobody serves, or one that hangs, is named here rather
# than by Qt. On Wayland (no DISPLAY) or another chosen platform there is no
# X display to ask.
case "${QT_QPA_PLATFORM:-xcb}" in
xcb*)
    if [ -n "${DISPLAY:-}" ] && ! timeout 5 xdpyinfo >/dev/null 2>&1; then
        echo "Frakcik cannot connect to the display DISPLAY=$DISPLAY." >&2
        exit 1
    fi
    ;;
esac
exec ./build/frakcik "$@"
