#!/usr/bin/env bash
# The desktop program's transfers on a virtual X display (Xvfb) against agk36 emulate-terminal on
# a pseudo-terminal: every scenario starts its own virtual terminal, points COM1 at it and lets
# agk36-gui-transfer-drive run the command from the main window, answer the dialogs, take
# screenshots and measure. Build first (scripts/build.sh).
#
#   bash bench/gui/transfers.sh [BUILD_DIR] [SHOTS_DIR] [SCENARIO...]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-"$top/build"}
shots=${2:-/tmp/agk36-transfer-shots}
shift 2 || shift $# || true
scenarios=("$@")
[ ${#scenarios[@]} -gt 0 ] || scenarios=(download retry silent cancel-download lookup cancel-lookup receive cancel-receive)
agk36="$build/src/cli/agk36"
drive="$build/src/shell/bench/agk36-gui-transfer-drive"
[ -x "$agk36" ] && [ -x "$drive" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
mkdir -p "$shots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A lookup file of 10,000 lines and a few records to receive.
python3 - "$work" <<'PY'
import sys
d = sys.argv[1]
with open(f"{d}/items.txt", "wb") as f:
    for i in range(10000):
        f.write(b"%06d,ITEM %06d,%d.%02d\r\n" % (i, i, i % 97, i % 100))
with open(f"{d}/records.txt", "wb") as f:
    for i in range(8):
        f.write(b"4006381333%03d,%d\n" % (i, i + 1))
PY

run() {
    local scenario=$1 file=$2
    shift 2
    "$agk36" emulate-terminal "$@" > "$work/emulator.out" 2> "$work/emulator.err" &
    local emulator=$!
    for _ in $(seq 50); do
        [ -s "$work/emulator.out" ] && break
        sleep 0.1
    done
    local device
    device=$(head -n 1 "$work/emulator.out")
    echo "== $scenario (terminal on $device: $*)"
    AGK36_COM1=$device xvfb-run -a -s "-screen 0 800x600x24" \
        env QT_QPA_PLATFORM=xcb "$drive" "$scenario" "$shots" "$file" || echo "driver failed: $?"
    kill "$emulator" 2> /dev/null || true
    wait "$emulator" 2> /dev/null || true
}

for s in "${scenarios[@]}"; do
    case $s in
        download) run download "" --reply-delay 15 ;;
        retry) run retry "" --reply-delay 10 --nak 7x4 ;;
        silent) run silent "" --silent ;;
        cancel-download) run cancel-download "" --reply-delay 15 ;;
        lookup) run lookup "$work/items.txt" --reply-delay 0 --save-lookup "$work/got-lookup.txt"
            echo "lookup file received by the terminal: $(tr -cd '\n' < "$work/got-lookup.txt" | wc -c) lines"
            cmp -s "$work/items.txt" "$work/got-lookup.txt" && echo "it is the file sent" ;;
        cancel-lookup) run cancel-lookup "$work/items.txt" --reply-delay 0 ;;
        receive) run receive "$work/received.txt" --reply-delay 150 --records "$work/records.txt"
            echo "received file:"; cat "$work/received.txt" | tr -d '\r' ;;
        cancel-receive) run cancel-receive "$work/cancelled.txt" --reply-delay 150 --records "$work/records.txt"
            ls "$work" | grep -E "cancelled" || echo "no data file kept" ;;
        *) echo "unknown scenario $s" >&2 ;;
    esac
done
echo "screenshots in $shots"
