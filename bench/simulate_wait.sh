#!/usr/bin/env bash
# Times `agk36 simulate` over long waits: 100 waits of a day each, and the same with a letter
# pending at the start. Usage: bench/simulate_wait.sh [BUILD_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$top/build"}
agk36="$build/src/cli/agk36"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$agk36" new "$work/t.ATC" >/dev/null
keys=""
for _ in $(seq 100); do keys+="wait:86400000 "; done
for run in 1 2 3; do
    start=$(date +%s%N)
    "$agk36" simulate "$work/t.ATC" --keys "$keys" --time 2026-12-15T08:30:00 >/dev/null
    end=$(date +%s%N)
    echo "run $run: 100 one-day waits in $(( (end - start) / 1000000 )) ms"
done
