"""Reads an .xlsx file with openpyxl and prints it as JSON.

Output: {"sheets": [name, ...], "cells": {name: [[cell, ...], ...]}, "widths": {name: {col: w}}}
where a cell is null (empty), {"t": "text", "v": str}, {"t": "number", "v": float, "f": format}
or {"t": "date", "v": "yyyy-mm-dd", "f": format}; "a" holds a horizontal alignment when set.
"""
import datetime
import json
import sys

import openpyxl


def cell_json(cell):
    value = cell.value
    if value is None:
        return None
    if isinstance(value, bool):
        result = {"t": "other", "v": str(value)}
    elif isinstance(value, (int, float)):
        result = {"t": "number", "v": float(value), "f": cell.number_format}
    elif isinstance(value, (datetime.datetime, datetime.date)):
        result = {"t": "date", "v": value.strftime("%Y-%m-%d"), "f": cell.number_format}
    else:
        result = {"t": "text", "v": str(value)}
    if cell.alignment is not None and cell.alignment.horizontal:
        result["a"] = cell.alignment.horizontal
    return result


def main():
    book = openpyxl.load_workbook(sys.argv[1])
    out = {"sheets": book.sheetnames, "cells": {}, "widths": {}}
    for sheet in book.worksheets:
        out["cells"][sheet.title] = [[cell_json(c) for c in row] for row in sheet.iter_rows()]
        out["widths"][sheet.title] = {
            key: dim.width for key, dim in sheet.column_dimensions.items() if dim.customWidth
        }
    json.dump(out, sys.stdout)


if __name__ == "__main__":
    main()
