#!/usr/bin/env bash
# Makes docs/screenshot.png: the desktop program on a virtual X display at one device pixel per
# pixel, as most desktops show it, with the terminal drawn at 200 %, three times side by side:
# the main menu with its clock, the system menu reached by clicking the 3 key, and the command
# menu opened by a right click. Needs xvfb (apt-get install xvfb xauth); build first
# (scripts/build.sh).
#
#   bash scripts/screenshot.sh [OUT.png] [--zoom N] [--lang zh|en] [--held HELD.png]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
tool="$top/build/src/shell/bench/agk36-gui-screenshot"
out="$top/docs/screenshot.png"
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
    out=$1
    shift
fi
command -v xvfb-run >/dev/null || { echo "missing: xvfb-run" >&2; exit 1; }
[ -x "$tool" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
mkdir -p "$(dirname "$out")"
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1
exec xvfb-run -a -s "-screen 0 1400x1000x24" "$tool" "$out" --zoom 2 "$@"
