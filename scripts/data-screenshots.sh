#!/usr/bin/env bash
# Grabs the import preview and the table of received records, in Chinese and in English, at
# 100 % into the folder given as $1 (default /tmp/data-shots), on Qt's offscreen platform.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-/tmp/data-shots}
cmake --build "$top/build" --target agk36_data_screenshots >/dev/null
QT_QPA_PLATFORM=offscreen "$top/build/tests/shell/agk36_data_screenshots" "$out"
ls "$out"
