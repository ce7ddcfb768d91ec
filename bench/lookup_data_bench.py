#!/usr/bin/env python3
"""Checks and converts a 1,000,000-line UTF-8 lookup data file as a lookup download does before
anything is sent, and reports the throughput (goal: 50 MB/s or more) and the peak memory of the
process (goal: under 20 MB).

    python3 bench/lookup_data_bench.py [BUILD_DIR] [LINES]
"""
import os
import resource
import subprocess
import sys
import tempfile

build = sys.argv[1] if len(sys.argv) > 1 else "build"
lines = int(sys.argv[2]) if len(sys.argv) > 2 else 1_000_000
bench = os.path.join(build, "src", "data", "bench", "agk36_lookup_data_bench")

names = ["螺丝", "螺母", "垫圈 M8", "六角扳手", "Bolt M6x20", "电池 AA", "胶带"]
with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "items.txt")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for i in range(lines):
            f.write("%08d|%s|%d\n" % (i, names[i % len(names)], i % 997))
    size = os.path.getsize(path)
    # The separator form of the records above: code, name and count of at most 8, 12 and 3 bytes.
    result = subprocess.run([bench, path, "|", "8", "12", "3"], capture_output=True, text=True)
    peak_kb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    if result.returncode != 0:
        sys.exit("benchmark failed: " + result.stderr)
    fields = result.stdout.split()
    figures = dict(zip(fields[::2], fields[1::2]))
    print("file: %d lines, %.1f MB of UTF-8" % (lines, size / 1e6))
    print("records %s, misfits %s, read as %s" % (figures["records"], figures["misfits"],
                                                   figures["encoding"]))
    print("check and convert: %s s, %s MB/s (goal >= 50)" % (figures["seconds"],
                                                            figures["mb_per_s"]))
    print("peak memory: %.1f MB (goal < 20)" % (peak_kb / 1024))
