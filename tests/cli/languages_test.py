#!/usr/bin/env python3
"""Every text agk36 prints for its help and its usage and input errors is in one language: the
default run prints no English sentence, `--lang en` prints no Chinese character.

    languages_test.py AGK36

The runs: the general help, every command's --help, and every error path of the front end and
of the commands' own option checks, each in both languages. What the test itself hands in (file
names, option values) is plain ASCII, so every Chinese character in an English run and every
English phrase in a Chinese run comes from agk36.

A Chinese run may hold English words that are no text: option names (--lookup), values typed as
given (auto|gbk|utf-8, comma), placeholders in capitals (TEMPLATE, OUT.TXT), key names (ESC,
Alpha), file extensions, paths and "K36". So an English phrase is two words or more of small
letters in a row, separated by single spaces, outside those."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

AGK36 = None

# Words that may stand next to each other in a Chinese text without being English prose: key
# names, the literal values of options, command names.
EXCEPTIONS = {
    "Alpha", "Ctrl", "wait", "auto", "handshake", "comma", "semicolon", "tab", "program",
    "lookup", "en", "zh", "help", "new", "convert", "image", "show", "simulate", "download",
    "receive", "import", "export", "emulate", "terminal", "records", "gbk", "utf",
    # The reader's own names, which show prints in every language as the editor lists them.
    "Cradle", "Keyboard", "Wedge", "Auto", "Off", "Power", "Italy", "French", "Pharmacode",
}

WORD = re.compile(r"(?<![\w./$<\-:'\\|])[A-Za-z][a-z]+(?![\w./\-:|\\])")
CJK = re.compile(r"[\u3000-\u303f\u4e00-\u9fff\uff00-\uffef]")

COMMANDS = ["new", "convert", "image", "show", "simulate", "download", "download-lookup",
            "receive", "lookup-import", "records-export", "emulate-terminal"]


def english_phrases(text):
    """Runs of two or more English words (outside the exceptions) separated by one space."""
    found = []
    for line in text.splitlines():
        words = [m for m in WORD.finditer(line) if m.group(0) not in EXCEPTIONS]
        run = []
        for m in words:
            if run and line[run[-1].end():m.start()] == " ":
                run.append(m)
            else:
                if len(run) >= 2:
                    found.append(line[run[0].start():run[-1].end()])
                run = [m]
        if len(run) >= 2:
            found.append(line[run[0].start():run[-1].end()])
    return found


class LanguagesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        d = cls.dir.name
        cls.template = os.path.join(d, "t.ATC")
        subprocess.run([AGK36, "new", cls.template], check=True, capture_output=True)
        cls.junk = os.path.join(d, "junk.ATC")
        with open(cls.junk, "wb") as f:
            f.write(b"K3x-9.99" + bytes(100))
        cls.data = os.path.join(d, "items.txt")
        with open(cls.data, "wb") as f:
            f.write(b"1,2,3\r\n")
        cls.csv = os.path.join(d, "items.csv")
        with open(cls.csv, "wb") as f:
            f.write(b"code,name\r\n0690123456789,apple\r\n")
        cls.xls = os.path.join(d, "items.xls")
        with open(cls.xls, "wb") as f:
            f.write(bytes([0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1]) + bytes(504))
        cls.long_record = os.path.join(d, "long.txt")
        with open(cls.long_record, "wb") as f:
            f.write(b"x" * 400 + b"\n")

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def runs(self):
        """Each run as its arguments, without the language."""
        t, d = self.template, self.dir.name
        missing = os.path.join(d, "missing.ATC")
        out = os.path.join(d, "out")
        cases = [["--help"], [], ["--frobnicate"], ["frobnicate"], ["help", "a", "b"],
                 ["--lang", "xx", "show", t]]
        for c in COMMANDS:
            cases += [[c, "--help"], [c, "--frobnicate"], [c, "a", "b", "c", "d"]]
        cases += [
            ["new"], ["show", t], ["show"], ["show", missing], ["show", d], ["show", self.junk],
            ["convert", t, os.path.join(d, "x.atx")],
            ["simulate", t, "--keys", "99"], ["simulate", t, "--keys", "wait:x"],
            ["simulate", t, "--keys", "wait:999999999"], ["simulate", t, "--time", "noon"],
            ["simulate", t, "--keys"],
            ["download", t, "--speed", "1"], ["download", t, "--retries", "x"],
            ["download", t, "--port", ""],
            ["download-lookup", self.data, "--lookup", "1"],
            ["download-lookup", self.data, "--template", t, "--lookup", "4"],
            ["download-lookup", self.data, "--encoding", "latin1"],
            ["receive", out, "--template", missing],
            ["lookup-import", t, self.data, out],
            ["lookup-import", t, self.data, out, "--lookup", "1", "--delimiter", "pipe"],
            ["lookup-import", t, self.data, out, "--lookup", "1", "--header", "--no-header"],
            ["lookup-import", t, self.data, out, "--lookup", "1"],
            ["records-export", t, self.data, os.path.join(d, "out.ods")],
            ["records-export", t, self.data, os.path.join(d, "out.csv"), "--form", "11"],
            ["records-export", t, self.data, os.path.join(d, "out.csv"), "--form", "1"],
            ["download-lookup", self.csv],
            ["lookup-import", t, self.xls, out, "--lookup", "1"],
            ["lookup-import", t, self.csv, out, "--lookup", "1", "--sheet", "2"],
            ["emulate-terminal", "--mode", "x"], ["emulate-terminal", "--speed", "1"],
            ["emulate-terminal", "--cradle-speed", "1"], ["emulate-terminal", "--late", "x"],
            ["emulate-terminal", "--records", missing],
            ["emulate-terminal", "--records", self.long_record],
        ]
        return cases

    def run_agk36(self, language, args):
        prefix = ["--lang", "en"] if language == "en" else []
        result = subprocess.run([AGK36, *prefix, *args], capture_output=True, cwd=self.dir.name,
                                timeout=20, stdin=subprocess.DEVNULL)
        text = (result.stdout + result.stderr).decode("utf-8")
        # What the test handed in is not agk36's words.
        for path in (self.template, self.junk, self.data, self.csv, self.xls, self.long_record,
                     self.dir.name):
            text = text.replace(path, "FILE")
        return result.returncode, text

    def test_every_command_has_help_in_both_languages(self):
        for c in COMMANDS:
            with self.subTest(command=c):
                zh = self.run_agk36("zh", [c, "--help"])
                en = self.run_agk36("en", [c, "--help"])
                self.assertEqual((zh[0], en[0]), (0, 0))
                self.assertTrue(zh[1].startswith("用法: agk36 " + c), zh[1])
                self.assertTrue(en[1].startswith("usage: agk36 " + c), en[1])

    def test_chinese_runs_print_no_english_sentence(self):
        for args in self.runs():
            with self.subTest(args=" ".join(args)):
                status, text = self.run_agk36("zh", args)
                self.assertIn(status, (0, 1, 2))
                self.assertTrue(text.strip())
                self.assertEqual(english_phrases(text), [], text)

    def test_english_runs_print_no_chinese_character(self):
        for args in self.runs():
            with self.subTest(args=" ".join(args)):
                status, text = self.run_agk36("en", args)
                self.assertIn(status, (0, 1, 2))
                self.assertTrue(text.strip())
                self.assertEqual(CJK.findall(text), [], text)

    def test_emulate_terminal_takes_its_language_after_the_command(self):
        result = subprocess.run([AGK36, "emulate-terminal", "--lang", "en", "--mode", "x"],
                                capture_output=True, timeout=20, stdin=subprocess.DEVNULL)
        self.assertEqual(result.returncode, 2)
        self.assertIn("agk36 emulate-terminal: --mode is auto, program or lookup",
                      result.stderr.decode())

    def test_the_phrase_finder_finds_what_it_must(self):
        # The check above is only as good as this finder: an English sentence beside Chinese is
        # caught, a Chinese line with option names, placeholders and keys is not.
        self.assertEqual(english_phrases("错误: --force downloads them all the same"),
                         ["downloads them all the same"])
        self.assertEqual(english_phrases("用法: agk36 show TEMPLATE [--lookup N] (ESC, Alpha)"), [])
        self.assertEqual(english_phrases("--encoding 只能是 auto、gbk 或 utf-8"), [])


if __name__ == "__main__":
    AGK36 = sys.argv.pop(1)
    unittest.main()
