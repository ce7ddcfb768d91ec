#!/usr/bin/env bash
# Benchmark of the desktop program: start-up to the first painted frame, key press to repainted
# display, idle processor use with the 100 ms timer running, and peak memory. Runs on Qt's
# offscreen platform and on a virtual X display (Xvfb). Build first (scripts/build.sh).
#
#   bash bench/gui/run.sh [BUILD_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
inside_xvfb=no
if [ "${1:-}" = "--inside-xvfb" ]; then
    inside_xvfb=yes
    shift
fi
build=${1:-"$top/build"}
bench="$build/src/shell/bench/agk36-gui-bench"
gui="$build/src/shell/agk36-gui"
[ -x "$bench" ] && [ -x "$gui" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }

measure() {
    local platform=$1
    echo "== $platform"
    # Start-up: from just before the process is started to the end of its first paint, on the
    # same monotonic clock; the median of seven runs.
    python3 - "$bench" <<'PY'
import statistics, subprocess, sys, time
runs = []
for _ in range(7):
    start = time.monotonic_ns()
    out = subprocess.run([sys.argv[1], "first-frame"], capture_output=True, text=True,
                         check=True).stdout
    painted = int(next(l.split()[1] for l in out.splitlines() if l.startswith("first-frame-monotonic")))
    runs.append((painted - start) / 1e6)
print("start-up to first frame: median %.0f ms, min %.0f ms, max %.0f ms (7 runs)"
      % (statistics.median(runs), min(runs), max(runs)))
PY
    "$bench" key-repaint 500 2>/dev/null
    "$bench" idle 10 2>/dev/null
    # The program itself, idling for ten seconds after start-up: its processor time and the
    # peak of its resident memory, from /proc.
    python3 - "$gui" <<'PY'
import os, subprocess, sys, time
p = subprocess.Popen([sys.argv[1]], stderr=subprocess.DEVNULL)
time.sleep(2)
def cpu():
    f = open(f"/proc/{p.pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(f[11]) + int(f[12])) / os.sysconf("SC_CLK_TCK")
c0, t0 = cpu(), time.monotonic()
time.sleep(10)
c1, t1 = cpu(), time.monotonic()
hwm = next(l for l in open(f"/proc/{p.pid}/status") if l.startswith("VmHWM")).split()[1]
p.terminate(); p.wait()
print("agk36-gui idle: %.2f %% of one core over %.0f s; peak resident memory %.1f MB"
      % (100 * (c1 - c0) / (t1 - t0), t1 - t0, int(hwm) / 1024))
PY
}

if [ "$inside_xvfb" = yes ]; then
    QT_QPA_PLATFORM=xcb measure "xcb (Xvfb)"
else
    QT_QPA_PLATFORM=offscreen measure offscreen
    xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --inside-xvfb "$build"
fi
