#!/usr/bin/env python3
"""Runs two agk36 binaries on the same inputs and reports every difference in what they write.

    bench/compare_outputs.py OLD_AGK36 NEW_AGK36 [--seeds N] [--transfers]

Used before and after a change that must not move a byte: the templates written by new and
convert, the program images, show and simulate (plain and --json), the error lines and exit
statuses, and (with --transfers) the image, lookup file and records that cross the line to and
from the virtual terminal. The inputs are the program-start template and N copies of it with
seeded damage: bytes flipped, blocks cut short, an English-edition name, a refused tag.
"""
import argparse
import hashlib
import os
import random
import subprocess
import sys
import tempfile
import time

KEY_SCRIPTS = [
    "",
    "7 10 5 12",
    "12 12 16 12 19",
    "7 wait:1500 9 12 wait:200 19",
    "8 12 7 7 7 wait:400 12 16 16 12",
    "20 16 16 12 19 19",
]
TIME = "2026-12-15T08:30:00"


def run(binary, args, cwd):
    p = subprocess.run([binary] + args, cwd=cwd, capture_output=True, timeout=60,
                       stdin=subprocess.DEVNULL)
    # The binary's own path never appears in what is compared.
    return (p.returncode, p.stdout, p.stderr)


def digest(path):
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def damaged_templates(clean, folder, seeds):
    rng = random.Random(36)
    names = []
    for i in range(seeds):
        data = bytearray(clean)
        kind = i % 5
        if kind == 0:  # bytes flipped anywhere after the tag
            for _ in range(rng.randint(1, 40)):
                data[rng.randrange(8, len(data))] = rng.randrange(256)
        elif kind == 1:  # cut short
            data = data[:rng.randrange(8, len(data))]
        elif kind == 2:  # flipped and named as an English-edition file
            for _ in range(rng.randint(1, 20)):
                data[rng.randrange(8, len(data))] = rng.randrange(256)
        elif kind == 3:  # a refused tag
            data[0:8] = b"K3x-9.99"
        else:  # large values in the bytes that count things
            for _ in range(rng.randint(5, 60)):
                data[rng.randrange(8, len(data))] = rng.choice((0, 0x7F, 0x80, 0xFF, 21, 51))
        ext = ".atx" if kind == 2 else ".ATC"
        name = os.path.join(folder, "t%03d%s" % (i, ext))
        with open(name, "wb") as f:
            f.write(data)
        names.append(name)
    return names


def outputs_for(binary, templates, folder, tag):
    """Every output of one binary, keyed by what produced it."""
    out = {}
    fresh = os.path.join(folder, tag + "-new.ATC")
    out["new"] = run(binary, ["new", fresh], folder)[:1] + (digest(fresh),)
    for t in templates:
        base = os.path.basename(t)
        conv = os.path.join(folder, "%s-%s.conv" % (tag, base))
        image = os.path.join(folder, "%s-%s.bin" % (tag, base))
        r = run(binary, ["convert", t, conv], folder)
        out["convert " + base] = (r[0], r[2], digest(conv))
        r = run(binary, ["image", t, image], folder)
        out["image " + base] = (r[0], r[2], digest(image))
        out["show " + base] = run(binary, ["show", t], folder)
        for keys in KEY_SCRIPTS:
            args = ["simulate", t, "--time", TIME]
            if keys:
                args += ["--keys", keys]
            out["simulate %s [%s]" % (base, keys)] = run(binary, args, folder)
            out["simulate --json %s [%s]" % (base, keys)] = run(binary, args + ["--json"], folder)
    return out


def transfer_outputs(binary, template, folder, tag):
    """The bytes that cross the line: a program download, a lookup download, a receive."""
    out = {}
    lookup = os.path.join(folder, "items.txt")
    with open(lookup, "wb") as f:
        for i in range(500):
            f.write(b"%08d,ITEM %d,%d\r\n" % (i, i, i * 7 % 1000))
    records = os.path.join(folder, "records.txt")
    with open(records, "wb") as f:
        for i in range(40):
            f.write(b"%013d,%d\n" % (i * 1234567, i))
    for name, emulator_args, command in (
            ("download", ["--save-image", "IMG"], ["download", template]),
            ("download-lookup", ["--save-lookup", "IMG"], ["download-lookup", lookup]),
            ("receive", ["--records", records], ["receive", "IMG"])):
        saved = os.path.join(folder, "%s-%s.out" % (tag, name))
        if os.path.exists(saved):
            os.remove(saved)
        args = [a if a != "IMG" else saved for a in emulator_args]
        emulator = subprocess.Popen([binary, "emulate-terminal", "--exchanges", "1"] + args,
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                    cwd=folder)
        device = emulator.stdout.readline().decode().strip()
        cmd = [a if a != "IMG" else saved for a in command]
        r = run(binary, cmd + ["--port", device], folder)
        try:
            emulator.wait(timeout=10)
        except subprocess.TimeoutExpired:
            emulator.kill()
            emulator.wait()
        out[name] = (r[0], digest(saved))
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--seeds", type=int, default=60)
    parser.add_argument("--transfers", action="store_true")
    a = parser.parse_args()
    old, new = os.path.abspath(a.old), os.path.abspath(a.new)
    with tempfile.TemporaryDirectory() as folder:
        clean_path = os.path.join(folder, "clean.ATC")
        subprocess.run([new, "new", clean_path], check=True)
        with open(clean_path, "rb") as f:
            clean = f.read()
        templates = [clean_path] + damaged_templates(clean, folder, a.seeds)
        started = time.time()
        first = outputs_for(old, templates, folder, "old")
        second = outputs_for(new, templates, folder, "new")
        if a.transfers:
            first.update(transfer_outputs(old, clean_path, folder, "old"))
            second.update(transfer_outputs(new, clean_path, folder, "new"))
        differences = [k for k in first if first[k] != second.get(k)]
        for k in differences:
            print("DIFFERENT: %s\n  old: %r\n  new: %r" % (k, first[k], second.get(k)))
        print("%d runs each, %d templates, %d differences (%.1f s)" %
              (len(first), len(templates), len(differences), time.time() - started))
        return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
