#!/usr/bin/env python3
"""End-to-end checks of `agk36 simulate`: templates crafted byte by byte, key scripts, and the
screens, highlight, cursor, counter, messages and clock line of the JSON output; the framed text
view; and the errors for bad keys, times and templates."""
import json
import os
import subprocess
import sys
import tempfile
import unicodedata
import unittest

AGK36 = None

# Offsets in the template file, and of fields in the records.
OFFSET_B = 10
OFFSET_D = 35
OFFSET_E = 2535
OFFSET_F = 8545
MENU_SIZE = 250
FORM_SIZE = 601

MAIN_MENU = ["1. 收 集 数 据", "2. 上 传 文 件", "3. 系 统 工 具", " " * 14, "", "", "", ""]
SYSTEM_MENU = ["1.系 统 设 定", "2.浏 览 数 据", "3.删 除 数 据", "4.试 读 条 码",
               "5.设 定 日 期 时 间", "6.下 载 系 统 程 序", "7.内 存 和 电 池   ",
               "8.下 载 索 引 文 件"]
SETTINGS_MENU = [" [ 系  统  设  定 ] ", "1.设 定 上 传 端 口", "2.设 定 下 载 端 口",
                 "3.设 定 传 输 速 度", "4.设 定 屏 幕 背 光", "5.设 定 删 除 数 据",
                 "6.数 据 笔 数 提 示", "7.查 看 系 统 设 定"]
LINK_SCREEN = ["通讯连接中 ... ", " " * 15, "若要取消       ", "请按ESC        ", "", "", "", ""]
STARS = "*" * 20
WRONG_TYPE = [STARS, "数 据 类 型 错 误 !", "请 按 任 意 键 ... ", STARS]
TOO_SHORT = [STARS, "数 据 长 度 太 短 !", "请 按 任 意 键 ... ", STARS]

# Key codes by what is printed on the key.
D7, D8, D9, D4, D5, D6, D1, D2, D3, D0, POINT = range(1, 12)
ENTER, BS, SP, UP, DOWN, ALPHA, FN, ESC, PWR = range(12, 21)

STRING, INTEGER, REAL, LETTERS, FIXED, PROMPT, LOOKUP, CONTINUATION, BOOLEAN, COUNTER = \
    range(1, 11)


def run(*args):
    return subprocess.run([AGK36, *args], capture_output=True)


def keys(*codes):
    return " ".join(str(c) for c in codes)


class Template:
    """A template file's bytes, starting from `agk36 new`, with helpers to fill records."""

    def __init__(self, data):
        self.data = bytearray(data)

    def text(self, offset, size, text):
        raw = text.encode("gbk") if isinstance(text, str) else text
        self.data[offset:offset + size] = (raw + bytes(size))[:size]

    def start_with_menu(self):
        self.data[OFFSET_B] = 1

    def menu(self, n, title="", items=(), targets=(), esc=0):
        m = OFFSET_D + (n - 1) * MENU_SIZE
        self.data[m + 1] = 1 if title else 0
        self.text(m + 2, 21, title)
        for k, item in enumerate(items):
            self.text(m + 23 + 21 * k, 21, item)
        for k, target in enumerate(targets):
            self.data[m + 234 + k] = target
        self.data[m + 233] = esc
        return m

    def form(self, n, esc=None, next_target=None, compact=None):
        f = OFFSET_E + (n - 1) * FORM_SIZE
        if esc is not None:
            self.data[f + 1] = esc
        if next_target is not None:
            self.data[f + 2] = next_target
        if compact is not None:
            self.data[f] = compact
        return f

    def line(self, n, k, data_type, prompt="", max_length=50, min_length=0, initial=None):
        f = self.form(n)
        self.data[f + 15 + k] = data_type
        self.text(f + 23 + 21 * k, 21, prompt)
        self.data[f + 199 + k] = min_length
        self.data[f + 207 + k] = max_length
        if initial is not None:
            self.data[f + 239 + k] = 1
            self.text(f + 247 + 10 * k, 10, initial)


class SimulateTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        path = os.path.join(self.dir.name, "new.ATC")
        self.assertEqual(run("new", path).returncode, 0)
        with open(path, "rb") as f:
            self.template = Template(f.read())

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name="t.ATC", data=None):
        path = os.path.join(self.dir.name, name)
        with open(path, "wb") as f:
            f.write(self.template.data if data is None else data)
        return path

    def simulate(self, key_script="", time="2024-12-09T08:05:00", path=None):
        args = ["simulate", path or self.write(), "--json", "--time", time]
        if key_script:
            args += ["--keys", key_script]
        result = run(*args)
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        return json.loads(result.stdout.decode())

    def assertScreens(self, cases):
        """cases: (keys, state, highlightRow, cursor as (row, column) or None)."""
        path = self.write()
        for key_script, state, highlight, cursor in cases:
            with self.subTest(keys=key_script):
                out = self.simulate(key_script, path=path)
                self.assertEqual(out["state"], state)
                self.assertEqual(out["highlightRow"], highlight)
                expected = None if cursor is None else {"row": cursor[0], "column": cursor[1]}
                self.assertEqual(out["cursor"], expected)

    # --- Built-in screens ---------------------------------------------------------------------

    def test_start_screen(self):
        out = self.simulate()
        self.assertEqual(out, {
            "state": "main-menu", "rows": MAIN_MENU, "clock": None, "highlightRow": 1,
            "cursor": None, "alphaMode": False, "pendingLetter": None, "currentTarget": 0,
            "formCounter": 0, "systemMenuCount": 7, "messages": [], "commands": []})

    def test_built_in_menus_wrap_and_return(self):
        self.assertScreens([
            (keys(UP), "main-menu", 3, None),
            (keys(DOWN, DOWN, DOWN), "main-menu", 1, None),
            (keys(D2), "link-screen", 0, None),
            (keys(D2, ESC), "main-menu", 1, None),
            (keys(D3, UP), "system-menu", 7, None),
            (keys(D3, *[DOWN] * 7), "system-menu", 1, None),
            (keys(D3, ESC), "main-menu", 3, None),
            (keys(D3, D1), "settings-menu", 8, None),
            (keys(D3, D1, DOWN), "settings-menu", 2, None),
            (keys(D3, D1, D8), "settings-menu", 8, None),
            (keys(D3, D1, D1), "system-menu", 1, None),
            (keys(D3, D1, ESC, ESC), "main-menu", 3, None),
        ])
        self.assertEqual(self.simulate(keys(D3))["rows"], SYSTEM_MENU[:7] + [""])
        self.assertEqual(self.simulate(keys(D3, D1))["rows"], SETTINGS_MENU)
        self.assertEqual(self.simulate(keys(D2, D1, ENTER))["rows"], LINK_SCREEN)

    def test_lookup_file_one_gives_the_system_menu_eight_items(self):
        self.template.data[OFFSET_F] = 12  # record length
        self.template.data[OFFSET_F + 1] = 2  # field count
        out = self.simulate(keys(D3, UP))
        self.assertEqual(out["systemMenuCount"], 8)
        self.assertEqual(out["rows"], SYSTEM_MENU)
        self.assertEqual(out["highlightRow"], 8)

    def test_nothing_to_run_tells_the_user_and_posts_new(self):
        for start_with_menu in (False, True):
            with self.subTest(start_with_menu=start_with_menu):
                if start_with_menu:
                    self.template.start_with_menu()
                out = self.simulate(keys(D1))
                self.assertEqual(out["state"], "main-menu")
                self.assertEqual(out["messages"],
                                 [{"caption": "没有可执行的程序", "text": "请定义您的应用程序!!"}])
                self.assertEqual(out["commands"], [1010])

    # --- User menus ---------------------------------------------------------------------------

    def test_menus_titles_blank_items_and_esc(self):
        t = self.template
        t.start_with_menu()
        t.menu(1, "收货", ["1.入库", "2.盘点", "3.退出"], [12, 1, 0])
        t.menu(2, "", ["A", "", "C"], [1, 1, 1], esc=11)
        t.menu(3, "", ["X"], [0], esc=30)  # a target only a damaged file holds
        t.line(1, 0, STRING, "Code:")
        t.form(1, esc=11)
        out = self.simulate(keys(D1))
        self.assertEqual(out["rows"], ["收货", "1.入库", "2.盘点", "3.退出", "", "", "", ""])
        self.assertEqual((out["state"], out["currentTarget"], out["highlightRow"]),
                         ("user-menu", 11, 2))
        self.assertEqual(self.simulate(keys(D1, D1))["rows"], ["A", "", "", "", "", "", "", ""])
        self.assertScreens([
            (keys(D1, UP), "user-menu", 2, None),
            (keys(D1, DOWN, DOWN, DOWN), "user-menu", 4, None),
            (keys(D1, D4), "user-menu", 2, None),
            (keys(D1, D2), "form", 0, (0, 5)),
            (keys(D1, D2, ESC), "user-menu", 3, None),  # ESC keeps the item that led on
            (keys(D1, D2, ESC, D1, ESC), "user-menu", 2, None),
            (keys(D1, D3), "main-menu", 1, None),
        ])

    def test_long_menu_scrolls_with_its_selection(self):
        t = self.template
        t.start_with_menu()
        t.menu(1, "Long", ["item %d" % i for i in range(1, 11)], [0] * 9 + [1])
        t.line(1, 0, STRING, "Code:")
        out = self.simulate(keys(D1, *[DOWN] * 9))
        self.assertEqual(out["rows"], ["Long"] + ["item %d" % i for i in range(4, 11)])
        self.assertEqual(out["highlightRow"], 8)
        out = self.simulate(keys(D1, *[DOWN] * 9, ENTER))
        self.assertEqual((out["state"], out["currentTarget"]), ("form", 1))

    # --- Forms --------------------------------------------------------------------------------

    def receive_form(self):
        t = self.template
        t.line(1, 0, INTEGER, "Qty:", 5, 1)
        t.line(1, 1, BOOLEAN, "OK?", 1)
        t.line(1, 2, STRING, "Note:", 50)
        t.line(1, 3, CONTINUATION)
        t.line(1, 4, COUNTER, "No.")

    def test_form_screen_messages_and_boolean(self):
        self.receive_form()
        out = self.simulate(keys(D1))
        self.assertEqual(out["rows"], ["Qty:", "OK?", "Note:", "", "No.00000", "", "", ""])
        self.assertEqual((out["state"], out["highlightRow"], out["cursor"]),
                         ("form", 0, {"row": 0, "column": 4}))
        out = self.simulate(keys(D1, ENTER))  # minimum length 1
        self.assertEqual(out["state"], "form-message")
        self.assertEqual(out["rows"][4:], TOO_SHORT)
        self.assertIsNone(out["cursor"])
        out = self.simulate(keys(D1, D5, SP))  # a blank in an integer
        self.assertEqual(out["rows"][:4], ["Qty:5", "OK?", "Note:", ""])
        self.assertEqual(out["rows"][4:], WRONG_TYPE)
        out = self.simulate(keys(D1, D5, SP, ESC))  # any key brings the form back
        self.assertEqual(out["rows"][0], "Qty:5")
        self.assertEqual(out["cursor"], {"row": 0, "column": 5})
        out = self.simulate(keys(D1, D5, ENTER, D1, D0, BS))
        self.assertEqual(out["rows"][1], "OK?0")
        self.assertEqual(out["cursor"], {"row": 1, "column": 3})
        self.assertScreens([
            (keys(D1, D5, ENTER, UP), "form", 0, (0, 5)),
            (keys(D1, UP, DOWN), "form", 0, (0, 4)),
            (keys(D1, D5, ENTER, D1, ENTER), "form", 0, (2, 5)),
            (keys(D1, ESC), "main-menu", 1, None),
        ])

    def test_continuation_line_gets_what_is_left_of_the_field(self):
        self.receive_form()
        fill = [D5, ENTER, D1, ENTER]
        out = self.simulate(keys(D1, *fill, *[D1] * 14, D2))
        self.assertEqual(out["rows"][2], "Note:111111111111112")
        self.assertEqual(out["cursor"], {"row": 3, "column": 0})
        out = self.simulate(keys(D1, *fill, *[D1] * 14, D2, BS))
        self.assertEqual(out["cursor"], {"row": 2, "column": 19})
        # 50 in all: 15 on the data line, 35 of the 40 left for the continuation line ... and
        # the continuation line scrolls once it is wider than its row, stopping at 40.
        out = self.simulate(keys(D1, *fill, *[D1] * 15, *[D3] * 39, D4, D5))
        self.assertEqual(out["rows"][3], "3" * 19 + "5")
        self.assertEqual(out["cursor"], {"row": 3, "column": 19})

    def test_completion_counts_and_restarts_with_initial_values(self):
        t = self.template
        t.line(1, 0, STRING, "Lot:", 20, initial="AB12")
        t.line(1, 1, COUNTER, "No.")
        out = self.simulate(keys(D1))
        self.assertEqual(out["rows"][:2], ["Lot:AB12", "No.00000"])
        self.assertEqual(out["cursor"], {"row": 0, "column": 4})
        out = self.simulate(keys(D1, D9, ENTER, ENTER))
        self.assertEqual(out["formCounter"], 2)
        self.assertEqual(out["rows"][:2], ["Lot:AB12", "No.00002"])
        out = self.simulate(keys(D1, ENTER, ENTER, ESC, "wait:100"))
        self.assertEqual(out["clock"], "DEC  9,  8:5   00002")

    def test_compact_form_scrolls_after_fifteen_cells(self):
        self.template.line(1, 0, STRING, "Name:", 30)
        self.template.form(1, compact=1)
        out = self.simulate(keys(D1, *[D1] * 9))
        self.assertEqual(out["cursor"], {"row": 0, "column": 14})
        out = self.simulate(keys(D1, *[D1] * 9, D2))
        self.assertEqual(out["rows"][0], "Name:111111112")
        self.assertEqual(out["cursor"], {"row": 0, "column": 14})

    def test_damaged_values_are_read_safely(self):
        t = self.template
        t.line(1, 0, STRING, "B:", 200)  # normalised to 50 before the simulator runs
        t.form(1, esc=99)
        out = self.simulate(keys(D1, *[D1] * 49, D2, D3))
        self.assertEqual(out["rows"][0], "B:111111111111111113")
        out = self.simulate(keys(D1, ESC))
        self.assertEqual((out["state"], out["highlightRow"]), ("main-menu", 1))

    # --- Multi-tap and the clock --------------------------------------------------------------

    def test_multi_tap_timing(self):
        self.template.line(1, 0, STRING, "Code:")
        out = self.simulate(keys(D1, ALPHA, D7, D7, D7))
        self.assertEqual((out["alphaMode"], out["pendingLetter"], out["rows"][0]),
                         (True, "C", "Code:"))
        out = self.simulate(keys(D1, ALPHA, D7, D7, D7, "wait:600"))
        self.assertEqual(out["pendingLetter"], "C")
        out = self.simulate(keys(D1, ALPHA, D7, D7, D7, "wait:700"))
        self.assertEqual((out["pendingLetter"], out["rows"][0]), (None, "Code:C"))
        self.assertEqual(out["cursor"], {"row": 0, "column": 6})
        out = self.simulate(keys(D1, ALPHA, D7, D8))
        self.assertEqual((out["pendingLetter"], out["rows"][0]), ("D", "Code:A"))
        # Alpha switches the alphabet only in a form.
        self.assertFalse(self.simulate(keys(ALPHA))["alphaMode"])

    def test_refused_letter_on_an_integer_line(self):
        self.template.line(1, 0, INTEGER, "Qty:")
        out = self.simulate(keys(D1, ALPHA, D7, "wait:700"))
        self.assertEqual(out["state"], "form-message")
        self.assertEqual(out["rows"][4:], WRONG_TYPE)
        out = self.simulate(keys(D1, ALPHA, D7, "wait:700", D8))
        self.assertEqual((out["state"], out["rows"][0]), ("form", "Qty:"))

    def test_clock_line_and_its_colon(self):
        cases = [
            ("2024-12-09T08:05:00", "wait:100", "DEC  9,  8:5   00000"),
            ("2024-12-09T08:05:00", "wait:500", "DEC  9,  8 5   00000"),
            ("2024-12-09T08:05:00", "wait:1000", "DEC  9,  8:5   00000"),
            ("2025-03-01T07:03:10", "wait:100", "MAR  1,  7:3   00000"),
            ("2025-01-31T10:30:00", "wait:900", "JAN 31, 10 30  00000"),
            ("2024-12-31T23:59:59", "wait:1000", "JAN  1,  0:0   00000"),
        ]
        path = self.write()
        for time, key_script, line in cases:
            with self.subTest(time=time, keys=key_script):
                out = self.simulate(key_script, time=time, path=path)
                self.assertEqual(out["clock"], line)
                self.assertEqual(out["rows"][7], "")  # the clock is drawn over row 7
        self.assertIsNone(self.simulate(keys(D3, "wait:100"), path=path)["clock"])
        self.assertIsNone(self.simulate(keys("wait:100", D3, ESC), path=path)["clock"])

    # --- Text view and errors -----------------------------------------------------------------

    def test_framed_view(self):
        self.template.line(1, 0, STRING, "Code:")
        path = self.write()
        result = run("--lang", "en", "simulate", path, "--time=2024-12-09T08:05:00",
                     "--keys=wait:100")
        self.assertEqual(result.returncode, 0)
        lines = result.stdout.decode().splitlines()
        self.assertEqual(lines[0], "+" + "-" * 20 + "+")
        self.assertEqual(lines[9], lines[0])

        def cells(s):
            return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in s)

        for line in lines[1:9]:
            self.assertEqual(cells(line.rstrip(" <")), 22, line)
        self.assertTrue(lines[1].endswith("| <"))
        self.assertEqual(lines[8], "|DEC  9,  8:5   00000|")
        self.assertIn("state: main-menu", lines)
        result = run("--lang", "en", "simulate", path, "--keys", "7 1 1", "--keys",
                     "5")  # --keys adds up
        lines = result.stdout.decode().splitlines()
        self.assertEqual(lines[1], "|Code:775" + " " * 12 + "|")  # codes 1 and 5 are 7 and 5
        self.assertIn("cursor: row 0, column 8", lines)

    def test_bad_keys_are_named(self):
        path = self.write()
        for token in ["0", "21", "51", "ESC", "1.5", "-3", "wait:", "wait:x", "wait:-1",
                      "wait:86400001"]:
            with self.subTest(token=token):
                result = run("--lang", "en", "simulate", path, "--keys", "7 " + token + " 12")
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                err = result.stderr.decode()
                self.assertIn("'" + token + "'", err)
                self.assertIn("token 2 of --keys", err)

    def test_bad_arguments_and_unreadable_templates(self):
        path = self.write()
        for args in [[], ["--json"], [path, "--time", "2024-13-01T00:00:00"],
                     [path, "--time", "2024-02-30T00:00:00"], [path, "--time", "yesterday"],
                     [path, "--time"], [path, "--keys"], [path, "--colour"], [path, path]]:
            with self.subTest(args=args):
                result = run("simulate", *args)
                self.assertEqual(result.returncode, 2)
                self.assertIn("用法: agk36 simulate", result.stderr.decode())
        missing = os.path.join(self.dir.name, "missing.ATC")
        result = run("simulate", missing)
        self.assertEqual(result.returncode, 1)
        self.assertIn("missing.ATC", result.stderr.decode())
        bad = self.write("bad.ATC", b"K3x-9.99" + bytes(100))
        result = run("simulate", bad, "--json")
        self.assertEqual(result.returncode, 1)
        self.assertIn("文件格式错误!!", result.stderr.decode())
        self.assertEqual(result.stdout, b"")
        result = run("simulate", self.dir.name)
        self.assertEqual(result.returncode, 1)
        self.assertIn("这是一个文件夹", result.stderr.decode())


if __name__ == "__main__":
    AGK36 = sys.argv.pop(1)
    unittest.main()
