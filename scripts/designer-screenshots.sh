#!/usr/bin/env bash
# Pictures of the designer at 100 % on a 1280 x 800 virtual X display, in Chinese and English:
# the editor sheet beside the terminal while a form and a menu are edited, the help window and
# the first-start note. Needs xvfb (apt-get install xvfb xauth); build first (scripts/build.sh).
#
#   bash scripts/designer-screenshots.sh [OUT_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
tool="$top/build/src/shell/bench/agk36-gui-designer-shots"
out=${1:-/tmp/designer-shots}
command -v xvfb-run >/dev/null || { echo "missing: xvfb-run" >&2; exit 1; }
[ -x "$tool" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
mkdir -p "$out"
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1
for lang in zh en; do
    xvfb-run -a -s "-screen 0 1280x800x24" "$tool" "$out" --lang "$lang"
done
