"""Reads the first sheet of an .xls or .xlsx file with xlrd and prints it as JSON.

Output: {"sheets": n, "rows": [[cell, ...], ...]} where a cell is null (empty or blank),
{"t": "text", "v": str}, {"t": "number", "v": float} or {"t": "date", "v": [y, m, d, h, n, s]}.
"""
import json
import sys

import xlrd


def cell_json(book, cell):
    if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
        return None
    if cell.ctype == xlrd.XL_CELL_TEXT:
        return {"t": "text", "v": cell.value}
    if cell.ctype == xlrd.XL_CELL_NUMBER:
        return {"t": "number", "v": cell.value}
    if cell.ctype == xlrd.XL_CELL_DATE:
        return {"t": "date", "v": list(xlrd.xldate_as_tuple(cell.value, book.datemode))}
    return {"t": "other", "v": str(cell.value)}


def main():
    book = xlrd.open_workbook(sys.argv[1])
    sheet = book.sheet_by_index(0)
    rows = [[cell_json(book, sheet.cell(r, c)) for c in range(sheet.ncols)] for r in range(sheet.nrows)]
    json.dump({"sheets": book.nsheets, "rows": rows}, sys.stdout)


if __name__ == "__main__":
    main()
