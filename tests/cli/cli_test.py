#!/usr/bin/env python3
"""End-to-end checks of agk36 new/convert/image/show: exit codes, messages, files left behind."""
import os
import subprocess
import sys
import tempfile
import unittest

AGK36 = None

# Offsets in the template file.
OFFSET_A = 8
OFFSET_D = 35
OFFSET_E = 2535
OFFSET_I = 8624


def run(*args):
    return subprocess.run([AGK36, *args], capture_output=True)


class CliTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def path(self, name):
        return os.path.join(self.dir.name, name)

    def new_template(self):
        path = self.path("base.ATC")
        self.assertEqual(run("new", path).returncode, 0)
        with open(path, "rb") as f:
            return bytearray(f.read())

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)
        return self.path(name)

    def test_usage_errors_exit_non_zero(self):
        for args in (["new"], ["convert", "x"], ["image"], ["show"], ["frobnicate"], []):
            with self.subTest(args=args):
                result = run(*args)
                self.assertNotEqual(result.returncode, 0)
                self.assertTrue(result.stderr)
        self.assertEqual(run("--help").returncode, 0)

    def test_bad_tag_and_missing_file_write_nothing(self):
        bad = self.write("bad.ATC", b"K3x-4.0x" + bytes(100))
        for command in ("convert", "image"):
            with self.subTest(command=command):
                out = self.path(command + ".out")
                result = run(command, bad, out)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("文件格式错误!!", result.stderr.decode())
                self.assertFalse(os.path.exists(out))
                result = run(command, self.path("missing.ATC"), out)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("missing.ATC", result.stderr.decode())
                self.assertFalse(os.path.exists(out))

    def test_convert_refuses_an_atx_output_name(self):
        base = self.write("in.ATC", self.new_template())
        result = run("convert", base, self.path("out.AtX"))
        self.assertNotEqual(result.returncode, 0)
        self.assertFalse(os.path.exists(self.path("out.AtX")))

    def test_failed_write_keeps_the_existing_output(self):
        base = self.write("in.ATC", self.new_template())
        out = self.write("ro.ATC", b"old")
        os.chmod(out, 0o444)
        self.assertNotEqual(run("convert", base, out).returncode, 0)
        with open(out, "rb") as f:
            self.assertEqual(f.read(), b"old")

    def test_files_carrying_the_password_are_private(self):
        # The template file and the program image hold the terminal's password: a new one is
        # the user's alone whatever the mask; one written over keeps its own permissions.
        old_mask = os.umask(0o022)
        try:
            base = self.path("new.ATC")
            self.assertEqual(run("new", base).returncode, 0)
            shared = self.write("shared.bin", b"old")
            os.chmod(shared, 0o644)
            for command, out in (("image", self.path("image.bin")),
                                 ("convert", self.path("copy.ATC")),
                                 ("image", shared)):
                with self.subTest(command=command, out=out):
                    self.assertEqual(run(command, base, out).returncode, 0)
            for name, mode in (("new.ATC", 0o600), ("image.bin", 0o600), ("copy.ATC", 0o600),
                               ("shared.bin", 0o644)):
                with self.subTest(name=name):
                    self.assertEqual(os.stat(self.path(name)).st_mode & 0o777, mode)
        finally:
            os.umask(old_mask)

    def test_show_decodes_texts_and_never_prints_the_password(self):
        data = self.new_template()
        menu1 = OFFSET_D
        data[menu1 + 1] = 1  # title shown
        title = "盘点".encode("gbk")
        data[menu1 + 2:menu1 + 2 + len(title) + 1] = title + b"\0"
        item = "入库".encode("gbk")
        data[menu1 + 23:menu1 + 23 + len(item) + 1] = item + b"\0"
        data[menu1 + 234] = 2  # option 1 leads to form 2
        form2 = OFFSET_E + 601
        data[form2 + 15] = 1  # line 1: string
        prompt = "货号:".encode("gbk")
        data[form2 + 23:form2 + 23 + len(prompt) + 1] = prompt + b"\0"
        data[form2 + 207] = 13
        data[OFFSET_I:OFFSET_I + 10] = b"secret99\0\0"
        path = self.write("show.ATC", data)
        result = run("show", path)
        self.assertEqual(result.returncode, 0, result.stderr)
        text = result.stdout.decode()
        self.assertIn("盘点", text)
        self.assertIn("入库", text)
        self.assertIn("窗体 2", text)
        self.assertIn("货号:", text)
        self.assertIn("长度 0-13", text)
        self.assertIn("已设定 (不显示)", text)
        self.assertNotIn("secret", text)
        self.assertNotIn("SECRET", text)

    def test_show_survives_values_only_a_damaged_file_brings(self):
        data = self.new_template()
        menu1 = OFFSET_D
        data[menu1 + 2:menu1 + 23] = b"\xff" * 21  # no terminator, half a character
        data[menu1 + 234] = 200  # target out of range
        form1 = OFFSET_E
        data[form1 + 15] = 99  # unknown data type
        data[form1 + 5] = 77  # unknown data action
        data[OFFSET_A] = 250  # port index
        path = self.write("damaged.ATC", data)
        result = run("show", path)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("?", result.stdout.decode())


if __name__ == "__main__":
    AGK36 = sys.argv.pop(1)
    unittest.main()
