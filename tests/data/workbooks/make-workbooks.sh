#!/usr/bin/env bash
# Writes the workbook fixtures of the lookup import tests. Run by hand when they must change;
# the files it makes are kept in the repository, so the tests need neither LibreOffice nor
# openpyxl's writer.
#   libreoffice-*.xlsx, libreoffice-*.ods: products.fods converted by LibreOffice (shared strings,
#   dates, numbers, an empty cell, Chinese, a second sheet)
#   openpyxl.xlsx: the same table written by python3-openpyxl
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/products.fods" "$work/"
(cd "$work" &&
    soffice --headless -env:UserInstallation=file://$work/profile --convert-to xlsx products.fods >/dev/null &&
    soffice --headless -env:UserInstallation=file://$work/profile --convert-to ods products.fods >/dev/null)
cp "$work/products.xlsx" "$here/libreoffice-products.xlsx"
cp "$work/products.ods" "$here/libreoffice-products.ods"
/usr/bin/python3 - "$here/openpyxl-products.xlsx" <<'PY'
import datetime, sys
import openpyxl
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "商品"
ws.append(["编号", "名称", "数量", "日期"])
ws.append(["000123", "螺丝", 12, datetime.date(2024, 1, 5)])
ws.append(["0690123456789", "螺母", 2.5, datetime.date(2024, 2, 29)])
ws.append(["007", None, 1e18, None])
ws.append(["螺丝", "螺丝", 0.1])
for row in ws.iter_rows(min_row=2, min_col=4, max_col=4):
    for cell in row:
        cell.number_format = "yyyy-mm-dd"
other = wb.create_sheet("其他")
other.append(["X1", "第二页"])
wb.save(sys.argv[1])
PY
