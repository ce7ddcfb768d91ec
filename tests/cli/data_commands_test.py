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

    def test_records_export_to_xlsx_keeps_every_cell_text(self):
        out = self.path("out.xlsx")
        result = run("--lang", "en", "records-export", self.template, self.records_file(), out)
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        sheet = openpyxl.load_workbook(out).active
        self.assertEqual(sheet.title, "Received records")
        rows = [[c.value for c in row] for row in sheet.iter_rows()]
        self.assertEqual(rows[0], ["Line", "Field 1", "Field 2", "Field 3"])
        # Short rows come back with empty cells at their end.
        body = [[v for v in row if v is not None] for row in rows[1:]]
        self.assertEqual(body, [["1", "000123", "5"], ["2", "亅", "中文", "x"], ["3"]])
        for row in sheet.iter_rows(min_row=2):
            for cell in row:
                if cell.value is not None:
                    self.assertEqual(cell.data_type, "s", cell.coordinate)

    def test_a_control_character_that_a_workbook_cannot_hold_becomes_a_replacement(self):
        records = self.write("CTRL.TXT", b"a\x01b|c\r\n")
        out = self.path("ctrl.xlsx")
        self.assertEqual(run("records-export", self.template, records, out).returncode, 0)
        row = [c.value for c in list(openpyxl.load_workbook(out).active.iter_rows())[1]]
        self.assertEqual(row, ["1", "a\ufffdb", "c"])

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
