#!/usr/bin/env python3
"""Random kills during receives, and appending receives two at a time, counting lost and doubled
records.

Usage: bench/receive_kill_sweep.py [BUILD_DIR] [--kills N] [--pairs N] [--megabytes M]
       [--kill-megabytes K] [--seed S]

Kills: N times (200 by default) a virtual terminal (`agk36 emulate-terminal`) serves a batch of
records no other batch shares ("K<run>-<i>", 20 to 300 of them) to `agk36 receive OUT --append`
(one run in four without --append), and the receive is killed with SIGKILL after a random time
that falls anywhere from before its request to after its end. What the killed receive left in
its hidden files is counted at once; then `agk36 receive OUT --recover` runs. A receive only
acknowledges a record after writing it, so a batch has lost nothing when OUT and OUT.partial
then hold at least as many of its records, from its first on without a gap, as the hidden file
held at the kill (all of them when the receive ended by itself); a record found twice is
doubled. With K, OUT holds K megabytes of older records first (0 by default), so that the
kills also land in the joins of the appending receives.

Pairs: N times (50 by default) two terminals serve a batch each to two appending receives into
one file started together; the file holds M megabytes (20) of older records first, so that each
join takes a while. Each batch must then be in the file exactly once, or its receive
refused before it asked its terminal (the terminal reports no answered READ).

Both parts print their counts and exit 1 when any record was lost or doubled. Run it against a
sanitizer build to see reports as well: any agk36 that prints one counts as a failure.
"""

import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time

NOTE = b"# agk36 "


def option(name, default):
    return int(sys.argv[sys.argv.index(name) + 1]) if name in sys.argv else default


def lines_of(path):
    try:
        with open(path, "rb") as f:
            data = f.read()
    except FileNotFoundError:
        return []
    return [line for line in data.split(b"\r\n") if line and not line.startswith(NOTE)]


def hidden_files(folder, name):
    prefix = "." + name + ".receiving-"
    return [os.path.join(folder, n) for n in os.listdir(folder) if n.startswith(prefix)]


def start_terminal(agk36, records_file, delay):
    proc = subprocess.Popen([agk36, "emulate-terminal", "--records", records_file,
                             "--reply-delay", str(delay)],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    return proc, proc.stdout.readline().strip()


def stop_terminal(proc):
    proc.send_signal(signal.SIGINT)
    try:
        out, err = proc.communicate(timeout=20)
    except subprocess.TimeoutExpired:
        proc.kill()
        out, err = proc.communicate()
    return out, err


def sanitizer_report(text):
    return "ERROR: AddressSanitizer" in text or "runtime error:" in text or \
        "ERROR: LeakSanitizer" in text


def write_batch(path, stem, count):
    with open(path, "w") as f:
        for i in range(count):
            f.write("%s%d\n" % (stem, i))


def check_batch(found, stem, count, expected):
    """(lost, doubled) of one batch in the records found."""
    counts = {}
    for line in found:
        text = line.decode("ascii", "replace")
        if text.startswith(stem) and text[len(stem):].isdigit():
            counts[int(text[len(stem):])] = counts.get(int(text[len(stem):]), 0) + 1
    doubled = sum(1 for n in counts.values() if n > 1)
    lost = sum(1 for i in range(expected) if i not in counts)
    # A gap before a record that is there is lost too.
    top = max(counts) + 1 if counts else 0
    lost += sum(1 for i in range(expected, top) if i not in counts)
    return lost, doubled


def kills(agk36, work, runs, rng, megabytes):
    out = os.path.join(work, "OUT.TXT")
    # Older records make each join take a while, so that kills land in it too.
    with open(out, "wb") as f:
        f.write(b"older,record,0000000000\r\n" * (megabytes * 1024 * 1024 // 25))
    lost = doubled = sanitizer = ended_alone = checked = in_join = 0
    for run in range(runs):
        stem = "K%d-" % run
        count = rng.randint(20, 300)
        records = os.path.join(work, "records.txt")
        write_batch(records, stem, count)
        delay = rng.randint(1, 3)
        terminal, device = start_terminal(agk36, records, delay)
        append = rng.random() >= 0.25
        args = [agk36, "receive", out, "--port", device] + (["--append"] if append else [])
        receive = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                   text=True)
        # From before the request to somewhat past the whole receive.
        time.sleep(rng.uniform(0, count * (delay + 1.5) / 1000.0 * 1.3 + 0.3 + megabytes * 0.03))
        finished = receive.poll() is not None
        if not finished:
            receive.send_signal(signal.SIGKILL)
        _, err = receive.communicate()
        stop_terminal(terminal)
        if finished:
            ended_alone += 1
            expected = count if receive.returncode == 0 else 0
        else:
            expected = 0
        joining = not finished and any(n.startswith(".OUT.TXT.saving-") for n in os.listdir(work))
        for hidden in hidden_files(work, "OUT.TXT"):
            expected = max(expected, len(lines_of(hidden)))
            with open(hidden, "rb") as f:
                joining = joining or b"# agk36 joined " in f.read()
        in_join += joining
        if finished and receive.returncode != 0:
            expected = max(expected, len(lines_of(out + ".partial")))
        recover = subprocess.run([agk36, "receive", out, "--recover"], capture_output=True,
                                 text=True)
        if sanitizer_report(err) or sanitizer_report(recover.stderr):
            sanitizer += 1
            print("sanitizer report in run %d:\n%s%s" % (run, err, recover.stderr))
        # A join's file that a kill left is removed by the next save of OUT; here at once, so
        # that the next run tells its own join from this one's.
        for name in os.listdir(work):
            if name.startswith(".OUT.TXT.saving-"):
                os.remove(os.path.join(work, name))
        found = lines_of(out) + lines_of(out + ".partial")
        checked += expected
        run_lost, run_doubled = check_batch(found, stem, count, expected)
        if hidden_files(work, "OUT.TXT"):
            print("run %d: hidden files left after --recover" % run)
            run_lost += 1
        if run_lost or run_doubled:
            print("run %d (%s, %d records, %d expected): %d lost, %d doubled" %
                  (run, "append" if append else "replace", count, expected, run_lost,
                   run_doubled))
        lost += run_lost
        doubled += run_doubled
    print("kills: %d receives, %d killed (%d of them in the join), %d ended before the kill, "
          "%d acknowledged records checked; %d lost, %d doubled, %d with a sanitizer report" %
          (runs, runs - ended_alone, in_join, ended_alone, checked, lost, doubled, sanitizer))
    return lost + doubled + sanitizer


def pairs(agk36, work, runs, rng, megabytes):
    out = os.path.join(work, "PAIRS.TXT")
    # Older records in the file make each join take a while, as a day's file does.
    with open(out, "wb") as f:
        f.write(b"older,record,0000000000\r\n" * (megabytes * 1024 * 1024 // 25))
    lost = doubled = refused = sanitizer = 0
    for run in range(runs):
        batches = []
        for side in "ab":
            stem = "P%d%s-" % (run, side)
            count = rng.randint(10, 40)
            records = os.path.join(work, "pair-%s.txt" % side)
            write_batch(records, stem, count)
            terminal, device = start_terminal(agk36, records, 1)
            batches.append((stem, count, terminal, device))
        receives = [subprocess.Popen([agk36, "receive", out, "--append", "--port", device],
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
                    for _, _, _, device in batches]
        results = [r.communicate() + (r.returncode,) for r in receives]
        logs = [stop_terminal(terminal)[0] for _, _, terminal, _ in batches]
        found = lines_of(out)
        for (stem, count, _, _), (_, err, code), log in zip(batches, results, logs):
            if sanitizer_report(err):
                sanitizer += 1
                print("sanitizer report in pair %d:\n%s" % (run, err))
            if code != 0:
                refused += 1
                asked = re.search(r"READ answered", log) is not None
                if "另一个接收正在写入" not in err or asked:
                    print("pair %d: a receive failed otherwise: %s" % (run, err.strip()))
                    lost += count
                continue
            run_lost, run_doubled = check_batch(found, stem, count, count)
            if run_lost or run_doubled:
                print("pair %d (%s): %d lost, %d doubled" % (run, stem, run_lost, run_doubled))
            lost += run_lost
            doubled += run_doubled
    print("pairs: %d pairs of appending receives into one file, %d receives refused before "
          "asking; %d lost, %d doubled, %d with a sanitizer report" %
          (runs, refused, lost, doubled, sanitizer))
    return lost + doubled + sanitizer


def main():
    positional = [a for i, a in enumerate(sys.argv[1:], 1)
                  if not a.startswith("--") and not sys.argv[i - 1].startswith("--")]
    build = positional[0] if positional else os.path.join(os.path.dirname(__file__), "..", "build")
    agk36 = os.path.abspath(os.path.join(build, "src", "cli", "agk36"))
    rng = random.Random(option("--seed", 27))
    with tempfile.TemporaryDirectory() as work:
        template = os.path.join(work, "t.ATC")
        subprocess.run([agk36, "new", template], check=True, capture_output=True)
        os.environ.setdefault("ASAN_OPTIONS", "detect_leaks=1")
        failures = kills(agk36, work, option("--kills", 200), rng, option("--kill-megabytes", 0))
        failures += pairs(agk36, work, option("--pairs", 50), rng, option("--megabytes", 20))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
