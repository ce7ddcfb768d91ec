#!/usr/bin/env bash
# Grabs every page of the editor sheet and the advanced dialog at scale 1 and 2 into the folder
# given as $1 (default /tmp/editor-shots), on Qt's offscreen platform.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-/tmp/editor-shots}
cmake --build "$top/build" --target agk36_editor_screenshots >/dev/null
tool="$top/build/tests/editor/agk36_editor_screenshots"
QT_QPA_PLATFORM=offscreen "$tool" "$out" ""
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$tool" "$out" "@2x"
ls "$out"
