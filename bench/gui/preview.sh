#!/usr/bin/env bash
# Benchmark of the live preview: from a keystroke in the editor sheet to the end of the terminal
# picture's repaint, on Qt's offscreen platform and on a virtual X display (Xvfb). Goal: under
# 16 ms (one frame). Build first (scripts/build.sh).
#
#   bash bench/gui/preview.sh [BUILD_DIR] [N]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-"$top/build"}
n=${2:-200}
bench="$build/src/shell/bench/agk36-gui-preview-bench"
[ -x "$bench" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
echo "== offscreen"
QT_QPA_PLATFORM=offscreen "$bench" "$n"
if command -v xvfb-run >/dev/null; then
    echo "== xcb (Xvfb 1280x800)"
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 xvfb-run -a -s "-screen 0 1280x800x24" "$bench" "$n"
fi
