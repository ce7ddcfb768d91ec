#!/usr/bin/env python3
"""The program download on several terminals at once against a single one, on the command line.

Usage: bench/several_terminals_bench.py [BUILD_DIR] [--terminals N] [--reply-delay MS] [--runs N]

It starts N virtual terminals (`agk36 emulate-terminal`, each answering after MS milliseconds,
6 and 5 by default) on pseudo-terminals, then times `agk36 download` to the first of them alone
and to all of them at once (`--port` given N times), each the median of several runs. It reports
the wall time of the parallel run divided by the single one (the goal is at most 1.10: the ports
do not wait for one another) and the processor time of agk36 per packet round trip in both, with
and without agk36's own start-up (the median of `agk36 --help`). The terminals' own processor
time is theirs, not agk36's, and is left out.
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

ROUND_TRIPS = 106  # the handshake and 105 blocks


def option(name, default):
    return int(sys.argv[sys.argv.index(name) + 1]) if name in sys.argv else default


def run_timed(args):
    """Runs args; returns (exit status, wall seconds, cpu seconds of the child)."""
    start = time.monotonic()
    proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    return os.waitstatus_to_exitcode(status), time.monotonic() - start, usage.ru_utime + usage.ru_stime


def median_run(args, runs):
    results = [run_timed(args) for _ in range(runs)]
    statuses = {r[0] for r in results}
    return statuses, statistics.median(r[1] for r in results), statistics.median(r[2] for r in results)


def main():
    positional = [a for i, a in enumerate(sys.argv[1:], 1)
                  if not a.startswith("--") and not sys.argv[i - 1].startswith("--")]
    build = positional[0] if positional else os.path.join(os.path.dirname(__file__), "..", "build")
    agk36 = os.path.abspath(os.path.join(build, "src", "cli", "agk36"))
    terminals = option("--terminals", 6)
    delay = option("--reply-delay", 5)
    runs = option("--runs", 5)

    with tempfile.TemporaryDirectory() as work:
        template = os.path.join(work, "t.ATC")
        subprocess.run([agk36, "new", template], check=True)
        emulators = []
        for _ in range(terminals):
            proc = subprocess.Popen([agk36, "emulate-terminal", "--reply-delay", str(delay)],
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            emulators.append((proc, proc.stdout.readline().strip()))
        try:
            _, startup_wall, startup_cpu = median_run([agk36, "--help"], 9)
            single = [agk36, "download", template, "--port", emulators[0][1]]
            several = [agk36, "download", template]
            for _, device in emulators:
                several += ["--port", device]
            # Alternated, so a busy moment of the machine falls on both alike.
            single_runs, several_runs = [], []
            for _ in range(runs):
                single_runs.append(run_timed(single))
                several_runs.append(run_timed(several))
        finally:
            for proc, _ in emulators:
                proc.terminate()
                proc.wait()

    def summary(results):
        return ({r[0] for r in results}, statistics.median(r[1] for r in results),
                statistics.median(r[2] for r in results))

    s_status, s_wall, s_cpu = summary(single_runs)
    p_status, p_wall, p_cpu = summary(several_runs)
    print(f"program download, terminals answering after {delay} ms, median of {runs} runs")
    print(f"  agk36 start-up (--help)       wall {startup_wall * 1000:8.1f} ms  CPU {startup_cpu * 1000:7.1f} ms")
    print(f"  one terminal                  wall {s_wall * 1000:8.1f} ms  CPU {s_cpu * 1000:7.1f} ms"
          f"  exit {sorted(s_status)}")
    print(f"  {terminals} terminals at once         wall {p_wall * 1000:8.1f} ms  CPU {p_cpu * 1000:7.1f} ms"
          f"  exit {sorted(p_status)}")
    print(f"  wall time, {terminals} at once / one    {p_wall / s_wall:8.3f}  (goal <= 1.10)")
    print(f"  CPU per round trip, one       {s_cpu / ROUND_TRIPS * 1000:8.3f} ms"
          f"  ({max(s_cpu - startup_cpu, 0) / ROUND_TRIPS * 1000:.3f} ms without start-up)")
    print(f"  CPU per round trip, {terminals} at once {p_cpu / (ROUND_TRIPS * terminals) * 1000:8.3f} ms"
          f"  ({max(p_cpu - startup_cpu, 0) / (ROUND_TRIPS * terminals) * 1000:.3f} ms without start-up)")


if __name__ == "__main__":
    main()
