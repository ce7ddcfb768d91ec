"""Differential test: agk36 new/convert/image against the Python oracle, byte for byte.

    python3 difftest.py --agk36 build/src/cli/agk36 [--count 300] [--seed 1] [--keep]

Three groups of checks:
  - `agk36 new OUT` against the program-start template file;
  - a table of crafted inputs (tags, refused tags, .atx names, short files, the block J marker,
    trailing bytes, a missing file) for `convert` and `image`;
  - COUNT random, often damaged templates built from SEED, for `convert` and `image`.

Every check counts once. On a mismatch we print the input's name, the first differing offset,
the block and field it is in and both bytes; the last line is "N passed, M failed" and the exit
status is non-zero when anything failed.
"""

import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True   # leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import k36oracle as k  # noqa: E402

FORMAT_MESSAGE = "文件格式错误!!"


# ---------------------------------------------------------------------------------------------
# Running agk36 and comparing
# ---------------------------------------------------------------------------------------------

class Runner:
    def __init__(self, agk36, workdir):
        self.agk36 = agk36
        self.workdir = workdir
        self.passed = 0
        self.failed = 0
        self.serial = 0

    def fresh_out(self, label):
        # Every run writes to a path that does not exist yet, so "no OUT" can be checked.
        self.serial += 1
        return os.path.join(self.workdir, "out", "%05d-%s.bin" % (self.serial, label))

    def run(self, *args):
        proc = subprocess.run([self.agk36] + list(args), stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, timeout=60)
        return proc.returncode, proc.stderr.decode("utf-8", errors="replace")

    def fail(self, what, lines):
        self.failed += 1
        print("FAIL %s" % what)
        for line in lines:
            print("     " + line)

    def compare(self, what, input_path, got, expected, describe):
        """Byte-for-byte comparison of agk36's output with the oracle's."""
        if got == expected:
            self.passed += 1
            return
        lines = []
        common = min(len(got), len(expected))
        first = next((i for i in range(common) if got[i] != expected[i]), None)
        if first is not None:
            count = sum(1 for i in range(common) if got[i] != expected[i])
            lines.append("first difference at offset %d (0x%X): %s" % (first, first,
                                                                        describe(first)))
            lines.append("agk36 0x%02X, oracle 0x%02X; %d differing bytes in all"
                         % (got[first], expected[first], count))
        if len(got) != len(expected):
            lines.append("agk36 wrote %d bytes, the oracle %d" % (len(got), len(expected)))
        self.fail(what, lines)

    def check_output(self, command, input_path, label, expected):
        """Run `agk36 command IN OUT` that must succeed, and compare OUT with `expected`."""
        out = self.fresh_out(label)
        what = "%s %s" % (command, input_path)
        status, stderr = self.run(command, input_path, out)
        if status != 0 or not os.path.exists(out):
            self.fail(what, ["agk36 exit status %d, OUT %s; stderr: %s"
                             % (status, "written" if os.path.exists(out) else "missing",
                                stderr.strip())])
            return
        with open(out, "rb") as f:
            got = f.read()
        describe = k.describe_file_offset if command == "convert" else k.describe_image_offset
        self.compare(what, input_path, got, expected, describe)

    def check_refused(self, command, input_path, label, want_message):
        """`agk36 command IN OUT` must fail, write no OUT and, for a bad tag, say so."""
        out = self.fresh_out(label)
        what = "%s %s" % (command, input_path)
        status, stderr = self.run(command, input_path, out)
        problems = []
        if status == 0:
            problems.append("agk36 exited 0, expected non-zero")
        if os.path.exists(out):
            problems.append("agk36 wrote OUT (%d bytes), expected none" % os.path.getsize(out))
        if want_message and FORMAT_MESSAGE not in stderr:
            problems.append("stderr lacks %s: %r" % (FORMAT_MESSAGE, stderr.strip()))
        if problems:
            self.fail(what, problems)
        else:
            self.passed += 1

    def check_input(self, name, data, label):
        """Write `data` as file `name` and check convert and image against the oracle."""
        path = os.path.join(self.workdir, "in", label, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        try:
            expected_file = k.command_convert(path, data)
            expected_image = k.command_image(path, data)
        except k.FormatError:
            self.check_refused("convert", path, label, want_message=True)
            self.check_refused("image", path, label, want_message=True)
            return
        self.check_output("convert", path, label, expected_file)
        self.check_output("image", path, label, expected_image)


# ---------------------------------------------------------------------------------------------
# Building template files
# ---------------------------------------------------------------------------------------------

def file_from_template(tpl, tag=k.TAG_CURRENT, atx=False, gap=None, trailer=None):
    """Lay a template out as a file: tag, A to G, [the .atx gap], H to J, trailer."""
    h = k.BLOCK_OFFSET["H"]
    data = bytearray(tag)
    data += tpl[:h]
    if atx:
        data += gap if gap is not None else bytes(k.ATX_GAP)
    data += tpl[h:]
    data += trailer if trailer is not None else bytes(k.TRAILER_SIZE)
    return bytes(data)


def rich_template(seed):
    """A template in which every block differs from the defaults (marker '@' kept)."""
    rng = random.Random(seed)
    tpl = bytearray(rng.randrange(256) for _ in range(k.TEMPLATE_SIZE))
    tpl[k.BLOCK_OFFSET["J"]] = 0x40
    return tpl


def worked_examples_template():
    """The program-start template with the known image edge cases (and a few damaged cousins)
    laid in, so that the image conversions are checked on known inputs, not only random ones."""
    tpl = k.program_start_template()

    def put(at, data):
        tpl[at:at + len(data)] = data

    tpl[k.BLOCK_OFFSET["B"]] = 1                                   # start with menu 1
    c = k.BLOCK_OFFSET["C"]
    tpl[c + 3] = 0                                                 # keyboard type 0 -> 1
    tpl[c + 4] = (2 << 1) | (1 << 3) | 0x80                        # pairs 2 and 1 -> 3 and 2

    m1, m2, m3 = k.menu_offset(0), k.menu_offset(1), k.menu_offset(2)
    tpl[m1 + k.M_SHOW_TITLE] = 1
    put(m1 + k.M_TITLE, b"ABC")
    put(m1 + k.M_ITEM_TEXT, b"One")
    put(m1 + k.M_ITEM_TEXT + 42, b"Three")                         # item 2 stays empty
    put(m1 + k.M_ITEM_TEXT + 63, b"    ")                          # blanks only: not present
    tpl[m2 + k.M_COMPACT] = 1
    tpl[m2 + k.M_SHOW_TITLE] = 1
    put(m2 + k.M_TITLE, b"ABC")
    put(m2 + k.M_ITEM_TEXT, b"0123456789ABCDEFGH")                 # longer than 15
    tpl[m3 + k.M_SHOW_TITLE] = 2                                   # set, though not 1
    put(m3 + k.M_TITLE, b"T" * 21)                                 # no terminator
    put(m3 + k.M_ITEM_TEXT, b"\xb0\xa1\0")                          # a double-byte item
    put(m3 + k.M_ITEM_TEXT + 21, b"\0ZZZ")                         # garbage after the zero

    f1, f2 = k.form_offset(0), k.form_offset(1)
    lists = [b"13 10", b" 65  66 ", b"0", b"6A", b"65 300 66", b"256", b"1 2 3 4 5 ", b"255"]
    for line, text in enumerate(lists):
        tpl[f1 + k.F_PREFIX_ON + line] = 1
        put(f1 + k.F_PREFIX + 10 * line, text)
        tpl[f1 + k.F_SUFFIX_ON + line] = 1 if line % 2 else 0x80   # "set" is any nonzero
        put(f1 + k.F_SUFFIX + 10 * line, lists[7 - line])
    tpl[f1 + k.F_DATA_TYPE + 0] = 1                                # data lines 1 and 5,
    tpl[f1 + k.F_DATA_TYPE + 4] = 3                                # prompt-only line 6:
    tpl[f1 + k.F_DATA_TYPE + 5] = 6                                # lastInputLine 5
    tpl[f2 + k.F_COMPACT] = 1
    tpl[f2 + k.F_DATA_TYPE + 6] = 2                                # removed by compact
    tpl[f2 + k.F_DATA_TYPE + 1] = 10                               # counter on line 2
    tpl[f2 + k.F_INDEX_FIELD + 1] = 5
    tpl[f2 + k.F_MIN_LENGTH + 0] = 30
    tpl[f2 + k.F_MAX_LENGTH + 0] = 20
    tpl[f2 + k.F_MAX_LENGTH + 3] = 252
    put(f2 + k.F_PROMPT + 21 * 3, b"gone")                          # type 0: prompt cleared

    h = k.BLOCK_OFFSET["H"]
    tpl[h + 4] = 7                                                 # always sent as 0x32
    put(k.BLOCK_OFFSET["I"], b"ab9Z\xc4\xe3z")
    return tpl


def crafted_cases(runner):
    base = rich_template(1001)
    other = rich_template(1002)
    gap = bytes(random.Random(1003).randrange(256) for _ in range(k.ATX_GAP))
    plain = file_from_template(base)
    atx_file = file_from_template(base, atx=True, gap=gap)
    j_at = k.TAG_SIZE + k.BLOCK_OFFSET["J"]                        # 8634
    j_at_atx = j_at + k.ATX_GAP                                    # 10496
    d_at = k.TAG_SIZE + k.BLOCK_OFFSET["D"]                        # 35

    def with_byte(data, offset, value):
        data = bytearray(data)
        data[offset] = value
        return bytes(data)

    cases = [
        # (label, file name, contents)
        ("tag-400", "t.ATC", plain),
        ("tag-310", "t.ATC", file_from_template(base, tag=k.TAG_OLD)),
        ("tag-310-other", "t.atc", file_from_template(other, tag=k.TAG_OLD)),
        ("tag-lowercase-k", "t.ATC", b"k3x-4.00" + plain[8:]),
        ("tag-uppercase-x", "t.ATC", b"K3X-4.00" + plain[8:]),
        ("tag-310-case", "t.ATC", b"K3X-3.10" + plain[8:]),
        ("tag-other-version", "t.ATC", b"K3x-4.01" + plain[8:]),
        ("tag-with-zero", "t.ATC", b"K3x-4.0\0" + plain[8:]),
        ("tag-short", "t.ATC", b"K3x-4.0"),
        ("tag-short-310", "t.ATC", b"K3x-3.1"),
        ("empty", "t.ATC", b""),
        ("atx-lower", "x.atx", atx_file),
        ("atx-upper", "x.ATX", atx_file),
        ("atx-mixed", "x.AtX", atx_file),
        ("atx-no-dot", "templateatx", atx_file),
        ("atx-310", "x.atx", file_from_template(base, tag=k.TAG_OLD, atx=True, gap=gap)),
        ("atc-layout-read-as-atx", "x.atx", plain),
        ("atx-layout-read-as-atc", "x.ATC", atx_file),
        ("atx-then-atc", "x.atx.ATC", atx_file),
        ("only-tag", "t.ATC", b"K3x-4.00"),
        ("only-tag-310", "t.ATC", b"K3x-3.10"),
        ("only-tag-atx", "t.atx", b"K3x-4.00"),
        ("ends-in-block-a", "t.ATC", plain[:9]),
        ("ends-in-block-d", "t.ATC", plain[:d_at + 1234]),
        ("ends-in-block-e", "t.ATC", plain[:5000]),
        ("ends-in-block-j", "t.ATC", plain[:j_at + 5]),
        ("ends-in-block-j-zero-marker", "t.ATC", with_byte(plain, j_at, 0)[:j_at + 5]),
        ("ends-in-gap-atx", "t.atx", atx_file[:9000]),
        ("ends-before-j-atx", "t.atx", atx_file[:j_at_atx]),
        ("ends-in-block-j-atx", "t.atx", atx_file[:j_at_atx + 4]),
        ("ends-in-block-j-atx-zero-marker", "t.aTx",
         with_byte(atx_file, j_at_atx, 0)[:j_at_atx + 4]),
        ("ends-in-block-j-atx-one-byte", "t.ATX", atx_file[:j_at_atx + 1]),
        ("zero-marker", "t.ATC", with_byte(plain, j_at, 0)),
        ("marker-B", "t.ATC", with_byte(plain, j_at, 0x42)),
        ("zero-marker-atx", "t.atx", with_byte(atx_file, j_at_atx, 0)),
        ("no-trailer", "t.ATC", plain[:-k.TRAILER_SIZE]),
        ("trailing-bytes", "t.ATC", plain + b"\xFF" * 1000),
        ("nonzero-trailer", "t.ATC", plain[:-k.TRAILER_SIZE] + b"\x5A" * k.TRAILER_SIZE),
        ("trailing-bytes-atx", "t.atx", atx_file + b"\xEE" * 77),
        ("defaults", "t.ATC", k.command_new()),
        ("worked-examples", "w.ATC", file_from_template(worked_examples_template())),
        ("worked-examples-atx", "w.atx",
         file_from_template(worked_examples_template(), atx=True, gap=gap)),
    ]
    for label, name, data in cases:
        runner.check_input(name, data, label)

    # A file that is not there: non-zero, no OUT, for both commands.
    missing = os.path.join(runner.workdir, "in", "missing", "nothere.ATC")
    runner.check_refused("convert", missing, "missing", want_message=False)
    runner.check_refused("image", missing, "missing", want_message=False)


# ---------------------------------------------------------------------------------------------
# Random, often damaged, templates
# ---------------------------------------------------------------------------------------------

def random_text(rng, field, limit):
    """A text field: usually within `limit` bytes and terminated, sometimes filling the field
    without a terminator; what follows the terminator is left-over garbage, as in real files."""
    out = bytearray(rng.randrange(256) for _ in range(field))
    kind = rng.randrange(7)
    if kind == 0:
        text = b""
    elif kind == 1:
        text = bytes(rng.choice(b"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefgh0123456789 ")
                     for _ in range(rng.randrange(1, limit + 1)))
    elif kind == 2:
        text = b" " * rng.randrange(1, limit + 1)                  # blanks only
    elif kind == 3:
        text = bytearray()                                         # GBK double-byte text
        while len(text) + 2 <= limit:
            text += bytes([rng.randrange(0xB0, 0xF8), rng.randrange(0xA1, 0xFF)])
            if rng.random() < 0.3:
                break
    elif kind == 4:
        text = bytes(rng.randrange(1, 256) for _ in range(rng.randrange(1, field + 1)))
    elif kind == 5:
        text = bytes(rng.randrange(0x21, 0x7F) for _ in range(field))  # no terminator
    else:
        text = b" " * rng.randrange(3) + bytes([rng.choice(b"\x01\x1f\x20\x21\x7f\x80\xff")]) \
            + b"\0"
    text = bytes(text[:field])
    out[:len(text)] = text
    if len(text) < field:
        out[len(text)] = 0
    return out


def random_code_list(rng):
    """A prefix or suffix field: digits and blanks with numbers 0 to 999 (some above 255),
    leading zeros, runs of blanks; sometimes a letter, sometimes no terminator."""
    out = bytearray(rng.randrange(256) for _ in range(k.CODE_LIST_FIELD))
    kind = rng.randrange(10)
    if kind == 0:
        text = b""
    elif kind == 1:
        text = bytes(rng.randrange(1, 256) for _ in range(rng.randrange(1, 10)))
    else:
        parts = []
        for _ in range(rng.randrange(1, 6)):
            roll = rng.random()
            if roll < 0.55:
                number = rng.randrange(1, 256)
            elif roll < 0.7:
                number = 0
            elif roll < 0.85:
                number = rng.randrange(256, 1000)
            else:
                number = rng.choice([255, 256, 25, 2550])
            digits = str(number)
            if rng.random() < 0.1:
                digits = "0" * rng.randrange(1, 3) + digits
            parts.append(" " * rng.randrange(0, 3) + digits + " " * rng.randrange(1, 3))
        text = "".join(parts).encode("ascii")
        if kind == 2:
            text = text.rstrip(b" ")
        if kind == 3 and text:
            i = rng.randrange(len(text))
            text = text[:i] + bytes([rng.choice(b"A-x/:\x7f\xb0")]) + text[i + 1:]
        if kind == 4:
            text = text[:k.CODE_LIST_FIELD]                        # likely no terminator
        elif len(text) >= k.CODE_LIST_FIELD:
            text = text[:rng.randrange(1, k.CODE_LIST_FIELD)]      # cut, maybe inside a number
    out[:len(text)] = text
    if len(text) < k.CODE_LIST_FIELD:
        out[len(text)] = 0
    return out


def small(rng, usual):
    """A byte that is usually one of `usual`, sometimes anything."""
    return rng.choice(usual) if rng.random() < 0.8 else rng.randrange(256)


def random_menu(rng):
    rec = bytearray(rng.randrange(256) for _ in range(k.MENU_SIZE))
    rec[k.M_COMPACT] = small(rng, [0, 0, 1])
    rec[k.M_SHOW_TITLE] = small(rng, [0, 1])
    rec[k.M_TITLE:k.M_TITLE + 21] = random_text(rng, 21, rng.choice([15, 20, 21]))
    for i in range(10):
        at = k.M_ITEM_TEXT + 21 * i
        rec[at:at + 21] = random_text(rng, 21, rng.choice([15, 20, 21]))
    rec[k.M_ESC_TARGET] = small(rng, range(21))
    for i in range(10):
        rec[k.M_ITEM_TARGET + i] = small(rng, range(21))
    return rec


def random_form(rng, n):
    rec = bytearray(rng.randrange(256) for _ in range(k.FORM_SIZE))
    rec[k.F_COMPACT] = small(rng, [0, 0, 1])
    rec[k.F_ESC_TARGET] = small(rng, range(21))
    rec[k.F_NEXT_TARGET] = small(rng, [n, 0, 15])
    for line in range(8):
        rec[k.F_DATA_TYPE + line] = small(rng, range(11))
        rec[k.F_INDEX_FIELD + line] = small(rng, range(25))
        at = k.F_PROMPT + 21 * line
        rec[at:at + 21] = random_text(rng, 21, 15)
        rec[k.F_MIN_LENGTH + line] = small(rng, [0, 5, 20, 50, 51, 60])
        rec[k.F_MAX_LENGTH + line] = small(rng, [0, 1, 20, 50, 51, 252])
        rec[k.F_PREFIX_ON + line] = small(rng, [0, 1])
        rec[k.F_SUFFIX_ON + line] = small(rng, [0, 1])
        at = k.F_PREFIX + 10 * line
        rec[at:at + 10] = random_code_list(rng)
        at = k.F_SUFFIX + 10 * line
        rec[at:at + 10] = random_code_list(rng)
    return rec


def random_template(rng):
    tpl = k.program_start_template()
    style = rng.randrange(4)
    if style == 0:
        # Pure noise, every block.
        tpl = bytearray(rng.randrange(256) for _ in range(k.TEMPLATE_SIZE))
    else:
        tpl[0:2] = bytes(small(rng, range(6)) for _ in range(2))
        tpl[k.BLOCK_OFFSET["B"]] = small(rng, [0, 1])
        barcode = bytearray(k.BARCODE_DEFAULTS)
        for _ in range(rng.randrange(0, 30)):
            barcode[rng.randrange(24)] = rng.randrange(256)
        k.set_block(tpl, "C", barcode)
        k.set_block(tpl, "D", b"".join(random_menu(rng) for _ in range(10)))
        k.set_block(tpl, "E", b"".join(random_form(rng, n) for n in range(1, 11)))
        for letter in "FGH":
            k.set_block(tpl, letter, bytes(rng.randrange(256)
                                           for _ in range(k.BLOCK_SIZE[letter])))
        k.set_block(tpl, "I", random_text(rng, 10, 10))
        k.set_block(tpl, "J", bytes(rng.randrange(256) for _ in range(14)))
    # The marker: mostly present, sometimes zero, sometimes anything.
    roll = rng.random()
    if roll < 0.7:
        tpl[k.BLOCK_OFFSET["J"]] = 0x40
    elif roll < 0.85:
        tpl[k.BLOCK_OFFSET["J"]] = 0
    return tpl


def random_name(rng, i, atx):
    stem = "r%04d" % i
    if atx:
        return stem + rng.choice([".atx", ".ATX", ".AtX", ".aTx", "atx", "_ATX"])
    return stem + rng.choice([".ATC", ".atc", ".AtC", ".txt", "", ".at", ".atx.ATC", ".xta"])


def random_case(rng, i):
    """One random input file: (name, contents)."""
    tpl = random_template(rng)
    atx = rng.random() < 0.3
    roll = rng.random()
    if roll < 0.6:
        tag = k.TAG_CURRENT
    elif roll < 0.9:
        tag = k.TAG_OLD
    else:
        tag = rng.choice([b"K3x-4.0 ", b"k3x-3.10", b"K3x-3.1\0", b"XXXXXXXX"])
    gap = bytes(rng.randrange(256) for _ in range(k.ATX_GAP))
    trailer = bytes(rng.randrange(256) for _ in range(k.TRAILER_SIZE)) \
        if rng.random() < 0.3 else bytes(k.TRAILER_SIZE)
    # Now and then a file of the other layout than the name says.
    layout_atx = atx if rng.random() < 0.9 else not atx
    data = file_from_template(tpl, tag=tag, atx=layout_atx, gap=gap, trailer=trailer)
    roll = rng.random()
    if roll < 0.2:
        data = data[:rng.randrange(len(data) + 1)]                 # short anywhere
    elif roll < 0.3:
        data = data + bytes(rng.randrange(256) for _ in range(rng.randrange(1, 3000)))
    elif roll < 0.35:
        data = data[:rng.randrange(len(data) - 30, len(data))]     # short near the end
    return random_name(rng, i, atx), data


# ---------------------------------------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--agk36", required=True, help="path of the agk36 program")
    parser.add_argument("--count", type=int, default=300, help="number of random templates")
    parser.add_argument("--seed", type=int, default=None, help="seed of the random templates")
    parser.add_argument("--keep", action="store_true",
                        help="keep the temporary folder with the inputs and outputs")
    args = parser.parse_args()

    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 31)
    print("seed %d, %d random templates, agk36 %s" % (seed, args.count, args.agk36))

    workdir = tempfile.mkdtemp(prefix="agk36-oracle-")
    os.makedirs(os.path.join(workdir, "out"))
    runner = Runner(os.path.abspath(args.agk36), workdir)
    try:
        out = runner.fresh_out("new")
        status, stderr = runner.run("new", out)
        if status != 0 or not os.path.exists(out):
            runner.fail("new", ["agk36 exit status %d; stderr: %s" % (status, stderr.strip())])
        else:
            with open(out, "rb") as f:
                runner.compare("new", None, f.read(), k.command_new(), k.describe_file_offset)

        crafted_cases(runner)

        rng = random.Random(seed)
        for i in range(args.count):
            name, data = random_case(rng, i)
            runner.check_input(name, data, "random%04d" % i)
    finally:
        if args.keep:
            print("inputs and outputs kept in %s" % workdir)
        else:
            shutil.rmtree(workdir, ignore_errors=True)

    if runner.failed and not args.keep:
        print("rerun with --seed %d --keep to look at the inputs" % seed)
    print("%d passed, %d failed" % (runner.passed, runner.failed))
    return 1 if runner.failed else 0


if __name__ == "__main__":
    sys.exit(main())
