#!/usr/bin/env python3
"""The command-line contract of agk36, command by command: help on stdout with status 0 and
nothing written; bad usage on stderr with status 2; a missing or unusable input file as one line
"agk36 CMD: FILE: reason" with status 1."""
import os
import subprocess
import sys
import tempfile
import unittest

AGK36 = None

# For each command: arguments that lack something, and arguments naming a file that is not there
# (MISSING stands for it) with an output in the temporary folder where one is needed (OUT).
COMMANDS = {
    "new": {"short": [], "missing": ["NOFOLDER/x.ATC"]},
    "convert": {"short": ["MISSING"], "missing": ["MISSING", "OUT"]},
    "image": {"short": ["MISSING"], "missing": ["MISSING", "OUT"]},
    "show": {"short": [], "missing": ["MISSING"]},
    "simulate": {"short": ["--json"], "missing": ["MISSING", "--keys", "7"]},
    "download": {"short": ["--port", "/dev/null"], "missing": ["MISSING", "--port", "/dev/null"]},
    "download-lookup": {"short": ["--cradle"], "missing": ["MISSING"]},
    "receive": {"short": ["--template"], "missing": ["OUT", "--template", "MISSING"]},
    "emulate-terminal": {"short": ["--records"], "missing": ["--records", "MISSING"]},
    "lookup-import": {"short": ["MISSING"], "missing": ["MISSING", "MISSING", "OUT", "--lookup", "1"]},
    "records-export": {"short": ["MISSING"], "missing": ["MISSING", "MISSING", "OUT"]},
}


class CommandLineTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def run_agk36(self, *args, timeout=20):
        return subprocess.run([AGK36, *args], capture_output=True, cwd=self.dir.name,
                              timeout=timeout)

    def fill(self, args, missing):
        out = os.path.join(self.dir.name, "out.ATC")
        nofolder = os.path.join(self.dir.name, "nofolder")
        return [a.replace("MISSING", missing).replace("NOFOLDER", nofolder).replace("OUT", out)
                for a in args]

    def test_help_goes_to_stdout_with_status_zero_and_writes_nothing(self):
        general = self.run_agk36("--help")
        self.assertEqual((general.returncode, general.stderr), (0, b""))
        self.assertEqual(self.run_agk36("help").stdout, general.stdout)
        for command in COMMANDS:
            with self.subTest(command=command):
                self.assertIn(command.encode(), general.stdout)
                results = [self.run_agk36(command, "--help"), self.run_agk36("help", command),
                           self.run_agk36(command, "-h")]
                for result in results:
                    self.assertEqual(result.returncode, 0)
                    self.assertEqual(result.stderr, b"")
                    self.assertEqual(result.stdout, results[0].stdout)
                self.assertTrue(
                    results[0].stdout.startswith("用法: agk36 ".encode() + command.encode() + b" "))
                self.assertEqual(os.listdir(self.dir.name), [])

    def test_bad_usage_prints_the_usage_with_status_two(self):
        for command, case in COMMANDS.items():
            for args in (case["short"], [*self.fill(case["missing"], "x"), "--no-such-option"]):
                with self.subTest(command=command, args=args):
                    result = self.run_agk36(command, *args)
                    self.assertEqual(result.returncode, 2, result.stderr)
                    self.assertEqual(result.stdout, b"")
                    err = result.stderr.decode()
                    self.assertTrue(err.startswith("agk36 " + command + ": "), err)
                    self.assertIn("用法: agk36 " + command, err)
        for args in ([], ["frobnicate"], ["help", "frobnicate"], ["--frobnicate", "show"]):
            with self.subTest(args=args):
                result = self.run_agk36(*args)
                self.assertEqual(result.returncode, 2)
                self.assertIn("用法: agk36", result.stderr.decode())

    def test_a_missing_file_is_named_in_one_line_with_status_one(self):
        missing = os.path.join(self.dir.name, "missing.ATC")
        for command, case in COMMANDS.items():
            with self.subTest(command=command):
                args = self.fill(case["missing"], missing)
                result = self.run_agk36(command, *args)
                self.assertEqual(result.returncode, 1, result.stderr)
                lines = result.stderr.decode().splitlines()
                self.assertEqual(len(lines), 1, lines)
                named = missing if "MISSING" in case["missing"] else args[0]
                self.assertTrue(lines[0].startswith("agk36 %s: %s: " % (command, named)),
                                lines[0])
                self.assertFalse(os.path.exists(os.path.join(self.dir.name, "out.ATC")))

    def test_a_named_pipe_is_refused_without_blocking(self):
        fifo = os.path.join(self.dir.name, "pipe.ATC")
        os.mkfifo(fifo)
        for command, case in COMMANDS.items():
            if "MISSING" not in case["missing"]:
                continue
            # The reason is in the reader's language, as the message around it.
            for lang, reason in (("zh", "这是一个命名管道, 不是文件"),
                                 ("en", "is a named pipe, not a file")):
                with self.subTest(command=command, lang=lang):
                    result = self.run_agk36("--lang", lang, command,
                                            *self.fill(case["missing"], fifo), timeout=10)
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(result.stderr.decode(),
                                     "agk36 %s: %s: %s\n" % (command, fifo, reason))

    def test_messages_stay_chinese_unless_english_is_asked_for(self):
        bad = os.path.join(self.dir.name, "bad.ATC")
        with open(bad, "wb") as f:
            f.write(b"K3x-9.99" + bytes(100))
        for args, reason in ((["show", bad], "文件格式错误!!"),
                             (["--lang", "en", "show", bad], "File format error!"),
                             (["show", bad, "--lang=en"], "File format error!"),
                             (["--lang", "en", "show", bad, "--lang", "zh"], "文件格式错误!!")):
            with self.subTest(args=args):
                result = self.run_agk36(*args)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr.decode(), "agk36 show: %s: %s\n" % (bad, reason))
        for args in (["--lang", "fr", "show", bad], ["show", bad, "--lang", "fr"]):
            self.assertEqual(self.run_agk36(*args).returncode, 2)

    def test_a_file_name_that_is_not_utf8_reaches_the_file(self):
        name = os.path.join(self.dir.name.encode(), "模板".encode("gbk") + b".ATC")
        self.assertEqual(subprocess.run([AGK36, "new", name]).returncode, 0)
        self.assertTrue(os.path.exists(name))
        result = subprocess.run([AGK36, "show", name], capture_output=True)
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    AGK36 = sys.argv.pop(1)
    unittest.main()
