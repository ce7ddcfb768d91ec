#!/usr/bin/env python3
"""agk36 lookup-import and records-export end to end: spreadsheet data into the terminal's lookup
file, received records out to CSV and XLSX (the workbook read back with openpyxl)."""
import csv
import io
import os
import subprocess
import sys
import tempfile
import unittest

import openpyxl

AGK36 = None

OFFSET_E = 2535  # the form table: ten records of 601 bytes
OFFSET_F = 8545  # the lookup table: three records of 19 bytes
OFFSET_G = 8602  # the two data-field separators
OFFSET_J = 8634  # block J: the lookup separators at 2 to 4


def run(*args):
    return subprocess.run([AGK36, *args], capture_output=True)


class DataCommandsTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.template = self.path("t.ATC")
        self.assertEqual(run("new", self.template).returncode, 0)
        with open(self.template, "rb") as f:
            data = bytearray(f.read())
        # Lookup file 1, fixed: records of 20 bytes, code at 1 (6), name at 8 (8), count at 17 (3).
        data[OFFSET_F:OFFSET_F + 19] = bytes([20, 3, 0, 1, 8, 17, 1, 1, 1, 1, 1,
                                              6, 8, 3, 0, 0, 0, 0, 0])
        # Lookup file 2, "|" between fields of at most 6, 8 and 3 bytes.
        data[OFFSET_F + 19:OFFSET_F + 38] = bytes([19, 3, 0, 1, 8, 17, 1, 1, 1, 1, 1,
                                                   6, 8, 3, 0, 0, 0, 0, 0])
        data[OFFSET_J + 3] = ord("|")
        # Collected records: fields separated by "|".
        data[OFFSET_G:OFFSET_G + 2] = b"|\x00"
        with open(self.template, "wb") as f:
            f.write(data)

    def tearDown(self):
        self.dir.cleanup()

    def path(self, name):
        return os.path.join(self.dir.name, name)

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)
        return self.path(name)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def test_import_fills_the_fixed_form_and_joins_the_separator_form(self):
        src = self.write("items.csv", "编号,名称,数量\r\n000123,螺丝,5\r\nA7,\"中,文\",\r\n".encode())
        result = run("lookup-import", self.template, "--lookup", "1", src, self.path("L1.TXT"))
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        self.assertEqual(result.stdout, b"2\n")
        self.assertEqual(self.read("L1.TXT"),
                         b"000123 " + "螺丝".encode("gbk") + b"     5   \r\n" +
                         b"A7     " + "中,文".encode("gbk") + b"        \r\n")

        src = self.write("items2.csv", "0001;Bolt;12\n0002;螺母;7\n".encode("gbk"))
        result = run("lookup-import", self.template, "--lookup", "2", "--delimiter", "semicolon",
                     "--no-header", "--encoding", "gbk", src, self.path("L2.TXT"))
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        self.assertEqual(self.read("L2.TXT"),
                         b"0001|Bolt|12\r\n0002|" + "螺母".encode("gbk") + b"|7\r\n")

    def test_import_problems_are_listed_by_row_and_column_and_nothing_is_written(self):
        src = self.write("bad.csv", "code,name\nA1,ok\nA2,x|y\nA3,€\nA4,much too long\nA5,b,c,d\n"
                         .encode())
        out = self.write("L2.TXT", b"old\r\n")
        result = run("lookup-import", self.template, "--lookup", "2", src, out)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"")
        prefix = "agk36 lookup-import: %s: " % src
        self.assertEqual(result.stderr.decode().splitlines(), [
            prefix + "有 4 个问题, 没有写入 %s" % out,
            prefix + "第 3 行第 2 列: 含有分隔符“|”",
            prefix + "第 4 行第 2 列: 字符“€” (U+20AC) 没有 GB 码",
            prefix + "第 5 行第 2 列: 长 13 字节, 最多 8 字节",
            prefix + "第 6 行: 4 列, 索引文件只有 3 个字段",
        ])
        self.assertEqual(self.read("L2.TXT"), b"old\r\n")
        english = run("--lang", "en", "lookup-import", self.template, "--lookup", "2", src, out)
        self.assertIn("Row 4, column 2: the character “€” (U+20AC) has no GB (code page 936) form",
                      english.stderr.decode())

    def test_import_refuses_an_undefined_lookup_file_and_bad_options(self):
        src = self.write("items.csv", b"A1,b\n")
        result = run("lookup-import", self.template, "--lookup", "3", src, self.path("o.TXT"))
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode(), "agk36 lookup-import: %s: 模板中没有定义第 3 索引文件\n"
                         % self.template)
        for options in ([], ["--lookup", "4"], ["--lookup", "1", "--delimiter", "x"],
                        ["--lookup", "1", "--encoding", "latin1"],
                        ["--lookup", "1", "--header", "--no-header"]):
            with self.subTest(options=options):
                result = run("lookup-import", self.template, *options, src, self.path("o.TXT"))
                self.assertEqual(result.returncode, 2)
        self.assertFalse(os.path.exists(self.path("o.TXT")))

    WORKBOOKS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "workbooks")

    def workbook_template(self):
        """Lookup file 1: code, name, quantity and date joined by "|" (13, 8, 20, 10 bytes)."""
        with open(self.template, "rb") as f:
            data = bytearray(f.read())
        data[OFFSET_F:OFFSET_F + 19] = bytes([60, 4, 0, 1, 1, 1, 1, 1, 1, 1, 1,
                                              13, 8, 20, 10, 0, 0, 0, 0])
        data[OFFSET_J + 2] = ord("|")
        path = self.path("wb.ATC")
        with open(path, "wb") as f:
            f.write(data)
        return path

    def test_workbooks_are_read_as_the_spreadsheet_shows_them(self):
        template = self.workbook_template()
        expected = ("000123|螺丝|12|2024-01-05\r\n"
                    "0690123456789|螺母|2.5|2024-02-29\r\n"
                    "007||1000000000000000000|\r\n"
                    "螺丝|螺丝|0.1|\r\n").encode("gbk")
        for name in ("libreoffice-products.xlsx", "libreoffice-products.ods",
                     "openpyxl-products.xlsx"):
            source = os.path.join(self.WORKBOOKS, name)
            with self.subTest(workbook=name):
                out = self.path(name + ".TXT")
                result = run("lookup-import", template, "--lookup", "1", source, out)
                self.assertEqual(result.returncode, 0, result.stderr.decode())
                self.assertEqual(result.stdout, b"4\n")
                self.assertEqual(self.read(name + ".TXT"), expected)
                # The second sheet, by name and by number.
                for sheet in ("其他", "2"):
                    result = run("lookup-import", template, "--lookup", "1", "--sheet", sheet,
                                 source, out)
                    self.assertEqual(result.returncode, 0, result.stderr.decode())
                    self.assertEqual(self.read(name + ".TXT"), "X1|第二页||\r\n".encode("gbk"))
                result = run("lookup-import", template, "--lookup", "1", "--sheet", "9", source,
                             out)
                self.assertEqual(result.returncode, 1)
                self.assertIn("工作簿中没有工作表 9", result.stderr.decode())

    def test_old_and_damaged_workbooks_are_refused_clearly(self):
        template = self.workbook_template()
        with open(os.path.join(self.WORKBOOKS, "libreoffice-products.xlsx"), "rb") as f:
            whole = f.read()
        cases = [
            ("old.xls", b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1" + bytes(504),
             "这是旧格式的工作簿 (.xls), 无法读取: 请在表格程序中另存为 .xlsx 或 CSV"),
            ("cut.xlsx", whole[:len(whole) // 2], "工作簿已损坏, 无法读取"),
            ("text.ods", b"A1,b\r\n", "工作簿已损坏, 无法读取"),
        ]
        for name, data, words in cases:
            with self.subTest(name=name):
                source = self.write(name, data)
                out = self.write("OUT.TXT", b"old\r\n")
                result = run("lookup-import", template, "--lookup", "1", source, out)
                self.assertEqual(result.returncode, 1)
                self.assertIn("agk36 lookup-import: %s: %s" % (source, words),
                              result.stderr.decode())
                self.assertEqual(self.read("OUT.TXT"), b"old\r\n")

    def test_download_lookup_refuses_spreadsheet_data_before_any_port(self):
        workbook = os.path.join(self.WORKBOOKS, "openpyxl-products.xlsx")
        with open(workbook, "rb") as f:
            zipped = f.read()
        cases = [
            self.write("items.csv", b"A1,b\r\n"),
            workbook,
            self.write("quoted.txt", b'"A1","b"\r\n'),
            self.write("header.txt", "编号,名称\r\n000123,螺丝\r\n".encode("gbk")),
            self.write("zip.dat", zipped),
        ]
        for source in cases:
            with self.subTest(source=os.path.basename(source)):
                # The port does not exist: a refusal that came after opening it would say so.
                result = run("download-lookup", source, "--port", self.path("no-such-port"))
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr.decode(),
                                 "agk36 download-lookup: %s: 这是表格数据, 请用 agk36 lookup-import "
                                 "转换成索引文件后再下载, 文件没有下载!!\n" % source)
        # Lookup records as the terminal takes them are not taken for spreadsheet data.
        for name, data in (("L.TXT", b"000123|Bolt|5\r\nA7|x|1\r\n"),
                           ("F.TXT", b"000123 Bolt    5  \r\n")):
            with self.subTest(source=name):
                result = run("download-lookup", self.write(name, data), "--port",
                             self.path("no-such-port"))
                self.assertNotIn("表格数据", result.stderr.decode())

    def records_file(self):
        # "亅" ends in the byte "|": the record is split around it, never through it.
        return self.write("DATA.TXT", b"000123|5\r\n" + "亅".encode("gbk") + b"|" +
                          "中文".encode("gbk") + b"|x\r\n\r\n")

    EXPECTED = [["1", "000123", "5"], ["2", "亅", "中文", "x"], ["3", ""]]

    def test_records_export_to_csv_reads_back_the_same_fields(self):
        result = run("records-export", self.template, self.records_file(), self.path("out.CSV"))
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        self.assertEqual(result.stdout, b"3\n")
        data = self.read("out.CSV")
        self.assertTrue(data.startswith(b"\xef\xbb\xbf"))
        rows = list(csv.reader(io.StringIO(data.decode("utf-8-sig"), newline="")))
        self.assertEqual(rows[0], ["行号", "字段 1", "字段 2", "字段 3"])
        self.assertEqual(rows[1:], self.EXPECTED)

    def test_records_export_to_xlsx_keeps_fields_text_without_a_form(self):
        out = self.path("out.xlsx")
        result = run("--lang", "en", "records-export", self.template, self.records_file(), out)
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        sheet = openpyxl.load_workbook(out).active
        self.assertEqual(sheet.title, "Received records")
        rows = [[c.value for c in row] for row in sheet.iter_rows()]
        self.assertEqual(rows[0], ["Line", "Field 1", "Field 2", "Field 3"])
        # Short rows come back with empty cells at their end; the line number is a number.
        body = [[v for v in row if v is not None] for row in rows[1:]]
        self.assertEqual(body, [[1, "000123", "5"], [2, "亅", "中文", "x"], [3]])
        for row in sheet.iter_rows(min_row=2, min_col=2):
            for cell in row:
                if cell.value is not None:
                    self.assertEqual(cell.data_type, "s", cell.coordinate)
        self.assertEqual(sheet.freeze_panes, "A2")
        self.assertEqual(sheet.auto_filter.ref, "A1:D4")

    def test_what_cannot_be_shown_is_marked_and_counted_and_the_file_kept(self):
        # A GS1 group separator and a byte no code page character has.
        data = b"a\x1db|\xff\r\n"
        records = self.write("CTRL.TXT", data)
        for name in ("ctrl.xlsx", "ctrl.csv"):
            with self.subTest(name=name):
                out = self.path(name)
                result = run("records-export", self.template, records, out)
                self.assertEqual(result.returncode, 0, result.stderr.decode())
                self.assertEqual(result.stderr.decode(),
                                 "agk36 records-export: %s: 2 个字符无法显示\n" % records)
                if name.endswith(".xlsx"):
                    row = [c.value for c in list(openpyxl.load_workbook(out).active.iter_rows())[1]]
                else:
                    row = list(csv.reader(io.StringIO(self.read(name).decode("utf-8-sig"))))[1]
                    row[0] = int(row[0])
                self.assertEqual(row, [1, "a\u241db", "\ufffd"])
        self.assertEqual(self.read("CTRL.TXT"), data)

    def form_template(self):
        """Form 1 stores 条码 (string), 品名 (string), 数量 (integer) and the date after them;
        form 2 stores one line only."""
        with open(self.template, "rb") as f:
            data = bytearray(f.read())
        form = OFFSET_E
        data[form + 3] = 1  # "+yyyy/mm/dd"
        data[form + 5] = 0  # store in the data file
        for k, (kind, prompt) in enumerate([(1, "条码"), (6, "请扫描"), (1, "品名"), (2, "数量")]):
            data[form + 15 + k] = kind
            text = prompt.encode("gbk")
            data[form + 23 + 21 * k:form + 23 + 21 * k + 21] = text + bytes(21 - len(text))
        data[OFFSET_E + 601 + 15] = 1
        path = self.path("forms.ATC")
        with open(path, "wb") as f:
            f.write(data)
        return path

    def test_records_export_takes_its_columns_from_the_form(self):
        template = self.form_template()
        records = self.write("COUNT.TXT", (
            "# agk36 2026-12-15 08:30:00 - 3 records kept from a failed receive\r\n"
            "0690123456789|螺丝|12|2026/12/15\r\n"
            "007|=SUM(A1:A9)|3|2026/12/15\n"
            "-5|@x|25|2026/12/16\r\n").encode("gbk"))
        out = self.path("count.xlsx")
        result = run("records-export", template, records, out)
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        self.assertEqual(result.stdout, b"3\n")
        sheet = openpyxl.load_workbook(out).active
        rows = [[c.value for c in row] for row in sheet.iter_rows()]
        self.assertEqual(rows[0], ["行号", "条码", "品名", "数量", "日期"])
        # The note line is skipped but counted in the line numbers, which find the record in
        # the file; the quantities are numbers that add up, the codes keep their zeros, and
        # text that looks like a formula stays text.
        self.assertEqual(rows[1:], [[2, "0690123456789", "螺丝", 12, "2026/12/15"],
                                    [3, "007", "=SUM(A1:A9)", 3, "2026/12/15"],
                                    [4, "-5", "@x", 25, "2026/12/16"]])
        self.assertEqual(sum(row[3] for row in rows[1:]), 40)
        for row in sheet.iter_rows(min_row=2):
            self.assertEqual([c.data_type for c in row], ["n", "s", "s", "n", "s"])
        # The code column is as wide as its codes.
        self.assertGreaterEqual(sheet.column_dimensions["B"].width, 13)

        # CSV: the same headers and fields; the form may also be named.
        result = run("records-export", template, records, self.path("count.csv"), "--form", "1")
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        rows = list(csv.reader(io.StringIO(self.read("count.csv").decode("utf-8-sig"))))
        self.assertEqual(rows[0], ["行号", "条码", "品名", "数量", "日期"])
        self.assertEqual(rows[2], ["3", "007", "=SUM(A1:A9)", "3", "2026/12/15"])
        # Another form's columns when asked for; the fields it has no column for get generic
        # headers.
        result = run("records-export", template, records, self.path("f2.csv"), "--form", "2")
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        rows = list(csv.reader(io.StringIO(self.read("f2.csv").decode("utf-8-sig"))))
        self.assertEqual(rows[0], ["行号", "字段 1", "字段 2", "字段 3", "字段 4"])
        # A form that stores nothing is refused.
        result = run("records-export", template, records, self.path("f3.csv"), "--form", "3")
        self.assertEqual(result.returncode, 1)
        self.assertIn("窗体 3 不存入任何字段", result.stderr.decode())

    def test_xlsx_failures_are_told_in_the_programs_words(self):
        cases = [
            ("long.TXT", b"a|b\r\nc|" + b"x" * 40000 + b"\r\n",
             "第 2 行第 2 个字段太长 (40000 个字符, 一格最多 32767 个字符)"),
            ("wide.TXT", b"|" * 20000 + b"\r\n", "列太多 (20002 列, 一个工作表最多 16384 列)"),
        ]
        for name, data, words in cases:
            with self.subTest(name=name):
                out = self.write("out.xlsx", b"old")
                result = run("records-export", self.template, self.write(name, data), out)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr.decode(),
                                 "agk36 records-export: %s: %s\n" % (out, words))
                self.assertNotIn(b"[ERROR]", result.stdout + result.stderr)
                self.assertEqual(self.read("out.xlsx"), b"old")

    def test_a_full_disk_is_told_in_the_programs_words_and_leaves_nothing(self):
        # A small file system of its own, which only root can mount; elsewhere a recorded skip.
        disk = self.path("small")
        os.mkdir(disk)
        if os.geteuid() != 0 or subprocess.run(
                ["mount", "-t", "tmpfs", "-o", "size=128k", "tmpfs", disk],
                capture_output=True).returncode != 0:
            self.skipTest("a full disk needs a small tmpfs, which only root can mount here")
        try:
            records = self.write("many.TXT", b"".join(
                b"%013d|%d\r\n" % (i * 7919, i) for i in range(20000)))
            for name, words in (("out.xlsx", "磁盘已满"), ("out.csv", "磁盘已满")):
                with self.subTest(name=name):
                    out = os.path.join(disk, name)
                    result = run("records-export", self.template, records, out)
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(result.stderr.decode(),
                                     "agk36 records-export: %s: %s\n" % (out, words))
                    self.assertEqual(os.listdir(disk), [])
        finally:
            subprocess.run(["umount", disk], check=True)

    def test_records_export_refuses_other_formats_and_keeps_a_file_it_cannot_replace(self):
        self.assertEqual(run("records-export", self.template, self.records_file(),
                             self.path("out.ods")).returncode, 2)
        folder = self.path("out.csv")
        os.mkdir(folder)
        result = run("records-export", self.template, self.records_file(), folder)
        self.assertEqual(result.returncode, 1)
        self.assertTrue(os.path.isdir(folder))


if __name__ == "__main__":
    AGK36 = sys.argv.pop(1)
    unittest.main()
