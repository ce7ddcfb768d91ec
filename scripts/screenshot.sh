#!/usr/bin/env bash
# Makes docs/screenshot.png: the desktop program on a virtual X display at twice the density,
# three times side by side: the main menu with its clock, the system menu reached by clicking the
# 3 key, and the command menu opened by a right click. Needs xvfb, xdotool and imagemagick
# (apt-get install xvfb xdotool imagemagick); build first (scripts/build.sh).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
gui="$top/build/src/shell/agk36-gui"
out="$top/docs/screenshot.png"

if [ "${1:-}" != "--inside-xvfb" ]; then
    for tool in xvfb-run xdotool import convert; do
        command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
    done
    [ -x "$gui" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
    mkdir -p "$top/docs"
    exec xvfb-run -a -s "-screen 0 1400x1000x24" bash "$0" --inside-xvfb
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_SCALE_FACTOR=2
# The window sits at (200, 50) in its own coordinates: (400, 100) on this screen.
at() { echo $((400 + 2 * $1)) $((100 + 2 * $2)); }
grab() { import -window root -crop 420x860+370+70 +repage "$work/$1.png"; }

"$gui" 2>/dev/null &
pid=$!
sleep 2
grab main
xdotool mousemove $(at 135 300) click 1   # the 3 key: system menu
xdotool mousemove $(at 135 354) click 1   # down
sleep 0.5
grab system
xdotool mousemove $(at 105 377) click 1   # ESC: back to the main menu
sleep 0.3
xdotool mousemove $(at 30 70) click 3      # right click: the command menu
sleep 0.8
import -window root -crop 760x860+370+70 +repage "$work/menu.png"
kill "$pid"
convert "$work/main.png" "$work/system.png" "$work/menu.png" -background black +append \
    -bordercolor black -border 10 "$out"
echo "wrote $out"
