#!/usr/bin/env python3
"""The spreadsheet border at scale, through agk36 itself:

- records-export of 100,000 and 1,000,000 received records to XLSX and CSV: the seconds and the
  peak memory of the process (goal: under 30 MB, and flat from 100,000 to 1,000,000);
- lookup-import of a 1,000,000-row .xlsx: megabytes of sheet XML read per second (goal: 20 or
  more) and the peak memory.

    python3 bench/spreadsheet_bench.py [BUILD_DIR]
"""
import os
import re
import subprocess
import sys
import tempfile
import time
import zipfile

build = sys.argv[1] if len(sys.argv) > 1 else "build"
agk36 = os.path.join(build, "src", "cli", "agk36")

OFFSET_E = 2535  # the form table
OFFSET_F = 8545  # the lookup table
OFFSET_G = 8602  # the data-field separators
OFFSET_J = 8634  # block J: the lookup separators at 2 to 4
NAMES = ["螺丝", "螺母", "垫圈 M8", "六角扳手", "Bolt M6x20", "电池 AA", "胶带"]


def timed(*args):
    """Runs agk36 under /usr/bin/time -v: (seconds, peak resident MB)."""
    start = time.monotonic()
    result = subprocess.run(["/usr/bin/time", "-v", agk36, *args], capture_output=True, text=True)
    seconds = time.monotonic() - start
    if result.returncode != 0:
        sys.exit("agk36 %s failed: %s" % (args[0], result.stderr))
    peak_kb = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", result.stderr).group(1))
    return seconds, peak_kb / 1024


def template(folder):
    path = os.path.join(folder, "t.ATC")
    subprocess.run([agk36, "new", path], check=True)
    with open(path, "rb") as f:
        data = bytearray(f.read())
    # Form 1: 条码, 品名 (strings), 数量 (integer), the date after them; fields joined by ",".
    form = OFFSET_E
    data[form + 3] = 1
    for k, (kind, prompt) in enumerate([(1, "条码"), (1, "品名"), (2, "数量")]):
        data[form + 15 + k] = kind
        text = prompt.encode("gbk")
        data[form + 23 + 21 * k:form + 23 + 21 * k + 21] = text + bytes(21 - len(text))
    data[OFFSET_G:OFFSET_G + 2] = b",\x00"
    # Lookup file 1: code, name, count joined by "|" (13, 12 and 3 bytes).
    data[OFFSET_F:OFFSET_F + 19] = bytes([30, 3, 0, 1, 1, 1, 1, 1, 1, 1, 1,
                                          13, 12, 3, 0, 0, 0, 0, 0])
    data[OFFSET_J + 2] = ord("|")
    with open(path, "wb") as f:
        f.write(data)
    return path


def records(folder, count):
    path = os.path.join(folder, "DATA%d.TXT" % count)
    with open(path, "wb") as f:
        f.write(b"# agk36 2026-12-15 08:30:00 - 5 records kept from a failed receive\r\n")
        for i in range(count):
            f.write(("069%010d,%s,%d,2026/12/15\r\n" % (i, NAMES[i % len(NAMES)], i % 997))
                    .encode("gbk"))
    return path


def workbook(folder, rows):
    """A plain .xlsx as spreadsheet programs write it: shared strings for the names, inline
    text for the codes (with their leading zeros), numbers for the counts."""
    path = os.path.join(folder, "items.xlsx")
    shared = "".join("<si><t>%s</t></si>" % n for n in NAMES)
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml",
                   '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.'
                   'openxmlformats.org/package/2006/content-types"/>')
        z.writestr("xl/workbook.xml",
                   '<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.'
                   'openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.'
                   'openxmlformats.org/officeDocument/2006/relationships"><sheets>'
                   '<sheet name="items" sheetId="1" r:id="rId1"/></sheets></workbook>')
        z.writestr("xl/_rels/workbook.xml.rels",
                   '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.'
                   'openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" '
                   'Target="worksheets/sheet1.xml"/></Relationships>')
        z.writestr("xl/sharedStrings.xml",
                   '<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.'
                   'openxmlformats.org/spreadsheetml/2006/main">%s</sst>' % shared)
        with z.open("xl/worksheets/sheet1.xml", "w", force_zip64=True) as sheet:
            sheet.write(b'<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.'
                        b'openxmlformats.org/spreadsheetml/2006/main"><sheetData>')
            chunk = []
            for i in range(rows):
                r = i + 1
                chunk.append('<row r="%d"><c r="A%d" t="inlineStr"><is><t>069%010d</t></is></c>'
                             '<c r="B%d" t="s"><v>%d</v></c><c r="C%d"><v>%d</v></c></row>'
                             % (r, r, i, r, i % len(NAMES), r, i % 997))
                if len(chunk) == 10000:
                    sheet.write("".join(chunk).encode())
                    chunk = []
            sheet.write("".join(chunk).encode())
            sheet.write(b"</sheetData></worksheet>")
        xml_size = z.getinfo("xl/worksheets/sheet1.xml").file_size
    return path, xml_size


with tempfile.TemporaryDirectory() as folder:
    t = template(folder)
    for count in (100_000, 1_000_000):
        data = records(folder, count)
        for kind in ("xlsx", "csv"):
            out = os.path.join(folder, "out.%s" % kind)
            seconds, peak = timed("records-export", t, data, out)
            print("records-export %9d records to %-4s: %6.1f s, peak %5.1f MB (goal < 30)"
                  % (count, kind.upper(), seconds, peak))
            os.remove(out)
        os.remove(data)
    book, xml_size = workbook(folder, 1_000_000)
    seconds, peak = timed("lookup-import", t, "--lookup", "1", "--no-header", book,
                          os.path.join(folder, "ITEMS.TXT"))
    print("lookup-import 1,000,000-row .xlsx (%.1f MB of sheet XML): %.1f s, %.1f MB/s "
          "(goal >= 20), peak %.1f MB" % (xml_size / 1e6, seconds, xml_size / 1e6 / seconds,
                                          peak))
