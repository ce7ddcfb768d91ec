#!/usr/bin/env bash
# The desktop program with several terminals, on a virtual X display (Xvfb) against
# agk36 emulate-terminal on pseudo-terminals (COM1 to COM6 pointed at them):
#   - the longest event-loop block of the user-interface thread during six lookup downloads of
#     20,000 lines at once in the several-terminals window (terminals answering after 5 ms);
#   - the same during one lookup download of 1,000,000 lines from the command menu (answering at
#     once);
#   - screenshots of the several-terminals window in progress and finished (one terminal
#     switched off, one refusing a block), and of the connecting window, in Chinese and English.
# Build first (scripts/build.sh). The figures come from runs without screenshots.
#
#   bash bench/gui/several.sh [BUILD_DIR] [SHOTS_DIR] [figures|shots|all]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-"$top/build"}
shots=${2:-/tmp/agk36-several-shots}
what=${3:-all}
agk36="$build/src/cli/agk36"
drive="$build/src/shell/bench/agk36-gui-transfer-drive"
[ -x "$agk36" ] && [ -x "$drive" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
mkdir -p "$shots"
work=$(mktemp -d)
emulators=()
cleanup() {
    for pid in "${emulators[@]}"; do
        kill "$pid" 2> /dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

python3 - "$work" <<'PY'
import sys
d = sys.argv[1]
for name, count in (("items20k.txt", 20000), ("items1m.txt", 1000000)):
    with open(f"{d}/{name}", "wb") as f:
        for i in range(count):
            f.write(b"%07d,ITEM %07d,%d.%02d\r\n" % (i, i, i % 97, i % 100))
PY

# Starts one virtual terminal per argument (its options, quoted); exports AGK36_COM1.. for them.
start_terminals() {
    local n=0
    for options in "$@"; do
        n=$((n + 1))
        # shellcheck disable=SC2086
        "$agk36" emulate-terminal $options > "$work/emulator$n.out" 2> /dev/null &
        emulators+=($!)
        for _ in $(seq 50); do
            [ -s "$work/emulator$n.out" ] && break
            sleep 0.1
        done
        export "AGK36_COM$n=$(head -n 1 "$work/emulator$n.out")"
    done
}

stop_terminals() {
    for pid in "${emulators[@]}"; do
        kill "$pid" 2> /dev/null || true
        wait "$pid" 2> /dev/null || true
    done
    emulators=()
    for n in 1 2 3 4 5 6; do
        unset "AGK36_COM$n"
    done
}

drive() {
    XDG_CONFIG_HOME="$work/config" xvfb-run -a -s "-screen 0 1024x768x24" \
        env QT_QPA_PLATFORM=xcb "$drive" "$@" || echo "driver failed: $?"
}

if [ "$what" = figures ] || [ "$what" = all ]; then
    echo "== six lookup downloads of 20,000 lines at once (terminals answering after 5 ms)"
    start_terminals "--reply-delay 5" "--reply-delay 5" "--reply-delay 5" "--reply-delay 5" \
        "--reply-delay 5" "--reply-delay 5"
    AGK36_NO_SHOTS=1 drive several-lookup "$shots" "$work/items20k.txt"
    stop_terminals

    echo "== one lookup download of 1,000,000 lines (terminal answering at once)"
    start_terminals "--reply-delay 0"
    AGK36_NO_SHOTS=1 drive lookup "$shots" "$work/items1m.txt"
    stop_terminals
fi

if [ "$what" = shots ] || [ "$what" = all ]; then
    for lang in zh en; do
        echo "== screenshots ($lang): six program downloads, one terminal off, one refusing block 7"
        start_terminals "--reply-delay 40" "--reply-delay 40" "--silent" "--reply-delay 40 --nak 7" \
            "--reply-delay 40" "--reply-delay 40"
        mkdir -p "$shots/$lang"
        AGK36_LANG=$lang drive several-program "$shots/$lang"
        stop_terminals
        echo "== screenshots ($lang): the connecting window"
        start_terminals "--silent"
        AGK36_LANG=$lang drive silent "$shots/$lang"
        stop_terminals
    done
fi
echo "screenshots in $shots"
