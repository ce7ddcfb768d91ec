#!/usr/bin/env python3
"""Times the agk36 transfer commands against the virtual terminal on a pseudo-terminal.

Usage: bench/transfer_bench.py [BUILD_DIR] [--lines N] [--records N]

It first measures the start-up of agk36 itself (the median wall and CPU time of `agk36 --help`
over several runs), and reports it on its own line. For each transfer it then starts
`agk36 emulate-terminal` (answering at once), runs the command, and reports the command's wall
time and CPU time (user + system, from the kernel's accounting of the child), the number of
packet round trips, and per round trip the wall time and the PC side's CPU time with the
start-up taken off, so that the per-round-trip figures are those of the exchange alone. Every
packet of these runs is acknowledged on its first send. It also runs a download against a
silent terminal and reports the CPU share of the nine seconds the handshake takes to fail.
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

LINE_SPEED = 115200  # bit/s; 10 bits a byte on the line


def run_timed(args):
    """Runs args; returns (exit status, wall seconds, cpu seconds, stderr text)."""
    start = time.monotonic()
    proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    err = proc.stderr.read()
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.monotonic() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    return proc.returncode, wall, usage.ru_utime + usage.ru_stime, err.decode("utf-8", "replace")


class Emulator:
    def __init__(self, agk36, *options):
        self.proc = subprocess.Popen([agk36, "emulate-terminal", "--reply-delay", "0", *options],
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.device = self.proc.stdout.readline().strip()

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def measure_startup(agk36, runs=9):
    """The median wall and CPU seconds of a run that only starts agk36 and prints its help."""
    walls, cpus = [], []
    for _ in range(runs):
        _, wall, cpu, _ = run_timed([agk36, "--help"])
        walls.append(wall)
        cpus.append(cpu)
    return statistics.median(walls), statistics.median(cpus)


def report(name, status, wall, cpu, round_trips, line_bytes, startup):
    line_time = line_bytes * 10 / LINE_SPEED
    exchange_wall = max(wall - startup[0], 0.0)
    exchange_cpu = max(cpu - startup[1], 0.0)
    print(f"{name}")
    print(f"  exit status            {status}")
    print(f"  wall time              {wall * 1000:9.1f} ms  (start-up included)")
    print(f"  CPU time (PC side)     {cpu * 1000:9.1f} ms  (start-up included)")
    print(f"  round trips            {round_trips:9d}")
    print(f"  wall per round trip    {exchange_wall / round_trips * 1000:9.3f} ms  (start-up taken off)")
    print(f"  CPU per round trip     {exchange_cpu / round_trips * 1000:9.3f} ms  (start-up taken off)")
    print(f"  bytes on the line      {line_bytes:9d}  ({line_time * 1000:.0f} ms at {LINE_SPEED} bit/s;"
          f" wall time over a pseudo-terminal is {wall / line_time * 100:.1f}% of that)")


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    build = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "build")
    agk36 = os.path.abspath(os.path.join(build, "src", "cli", "agk36"))
    lines = int(sys.argv[sys.argv.index("--lines") + 1]) if "--lines" in sys.argv else 10000
    records = int(sys.argv[sys.argv.index("--records") + 1]) if "--records" in sys.argv else 10000

    with tempfile.TemporaryDirectory() as work:
        template = os.path.join(work, "t.ATC")
        subprocess.run([agk36, "new", template], check=True)
        startup = measure_startup(agk36)
        print("agk36 start-up (median of 9 runs of agk36 --help)")
        print(f"  wall time              {startup[0] * 1000:9.1f} ms")
        print(f"  CPU time               {startup[1] * 1000:9.1f} ms")

        # Program download: the handshake and 105 blocks of 103 bytes, each answered "ACK\r".
        emu = Emulator(agk36)
        status, wall, cpu, _ = run_timed([agk36, "download", template, "--port", emu.device])
        emu.stop()
        report("program download", status, wall, cpu, 106, 7 + 105 * 103 + 106 * 4, startup)

        # Lookup download of many lines.
        lookup = os.path.join(work, "lookup.txt")
        with open(lookup, "wb") as f:
            for i in range(lines):
                f.write(b"ITEM%05d,Part number %05d,Shelf %03d\r\n" % (i, i, i % 997))
        # Each line's frame: its bytes without CR LF, two sum bytes and one CR, so one byte more
        # than the line in the file.
        frame_bytes = os.path.getsize(lookup) + lines
        emu = Emulator(agk36)
        status, wall, cpu, _ = run_timed(
            [agk36, "download-lookup", lookup, "--port", emu.device])
        emu.stop()
        report(f"lookup download, {lines} lines", status, wall, cpu, lines + 2,
               7 + frame_bytes + 5 + (lines + 2) * 4, startup)

        # Data receive of many records.
        served = os.path.join(work, "records.txt")
        with open(served, "wb") as f:
            for i in range(records):
                f.write(b"A%06d,%d\n" % (i, i % 100))
        emu = Emulator(agk36, "--records", served)
        out = os.path.join(work, "received.txt")
        status, wall, cpu, _ = run_timed([agk36, "receive", out, "--port", emu.device])
        emu.stop()
        received_bytes = os.path.getsize(out) if os.path.exists(out) else 0
        report(f"data receive, {records} records", status, wall, cpu, records + 1,
               5 + 4 + received_bytes - 2 * records + 4 * records + 5 + 4 * records, startup)

        # A silent terminal: three handshakes, 3 s each, then the retry question (answered No).
        emu = Emulator(agk36, "--silent")
        status, wall, cpu, err = run_timed([agk36, "download", template, "--port", emu.device])
        emu.stop()
        print("silent terminal (download until the retry question)")
        print(f"  exit status            {status}")
        print(f"  wall time              {wall * 1000:9.1f} ms")
        print(f"  CPU time (PC side)     {cpu * 1000:9.1f} ms")
        print(f"  CPU share of wall time {cpu / wall * 100:9.2f} %")
        print(f"  messages               {' / '.join(l for l in err.splitlines() if l)}")


if __name__ == "__main__":
    main()
