#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a screenshot of the Frakcik window under a private Xvfb server.
#   scripts/zrzut_ekranu.sh [OUTPUT.png] [CONTROL ...]
# Each optional control, named as in the form (or given as X,Y in window
# coordinates), is clicked before the shot, so
# "scripts/zrzut_ekranu.sh out.png Dodaj" shows the addition's result.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$root/docs/okno.png"}
shift || true
program="$root/build/frakcik"
[ -x "$program" ] || { echo "Build Frakcik first (./run.sh or ./test.sh)." >&2; exit 1; }
. "$root/scripts/setup.sh"
frakcik_install_missing xvfb xauth x11-utils xdotool imagemagick
. "$root/scripts/xvfb.sh"
. "$root/tests/pozycje.sh"
xvfb_start

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true; xvfb_stop' EXIT
win=$(xvfb_wait_window Frakcik)
for control in "$@"; do
    if [[ "$control" =~ ^[0-9]+,[0-9]+$ ]]; then
        point="${control/,/ }"
    else
        point=$(centre "$control")
    fi
    xdotool mousemove --window "$win" $point click 1
    sleep 0.3
done
# The pointer off the window, so no flat button shows its hover frame.
xdotool mousemove 1000 750
sleep 0.5
mkdir -p "$(dirname "$out")"
import -window "$win" "$out"
echo "$out"
