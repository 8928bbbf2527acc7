#!/usr/bin/env python3
"""Generates the placeholder pictures of the user-interface resources.

Writes ui/resources/: one PNG atlas per image resource (each cell shows its index in the
image list it feeds), the tree state images, the program cursors CUR_1 ... CUR_39 with their
hot spots (cursors/hotspots.txt), the small button bitmaps and the resource file
kolvex_ui.qrc, which also lists the table of theme icons (images/ImageIcons.tsv, kept by
hand: one row per image list and index with the icon name that replaces the placeholder).
The output is checked in; run this script again after changing it:

    python3 tools/gen_ui_resources.py

Only the standard library is used. The output is deterministic.
"""

import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ui", "resources")

WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)
BLACK = (0, 0, 0, 255)
GREY = (128, 128, 128, 255)
FRAME = (192, 192, 192, 255)

# 3 x 5 digits, one string of three characters per row.
DIGITS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"],
    "3": ["###", "..#", "###", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"],
    "7": ["###", "..#", "..#", "..#", "..#"],
    "8": ["###", "#.#", "###", "#.#", "###"],
    "9": ["###", "#.#", "###", "..#", "###"],
}


class Canvas:
    def __init__(self, width, height, fill):
        self.width = width
        self.height = height
        self.pixels = [list(fill) for _ in range(width * height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = list(colour)

    def rect(self, x0, y0, x1, y1, colour):
        """Outline of the rectangle with corners (x0, y0) and (x1, y1), both inclusive."""
        for x in range(x0, x1 + 1):
            self.set(x, y0, colour)
            self.set(x, y1, colour)
        for y in range(y0, y1 + 1):
            self.set(x0, y, colour)
            self.set(x1, y, colour)

    def fill(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, colour)

    def number(self, text, cx, cy, scale, colour):
        """Draws the digits centred on (cx, cy)."""
        width = (len(text) * 4 - 1) * scale
        height = 5 * scale
        left = cx - width // 2
        top = cy - height // 2
        for i, ch in enumerate(text):
            rows = DIGITS[ch]
            for ry, row in enumerate(rows):
                for rx, bit in enumerate(row):
                    if bit == "#":
                        x = left + (i * 4 + rx) * scale
                        y = top + ry * scale
                        self.fill(x, y, x + scale - 1, y + scale - 1, colour)

    def png(self):
        raw = bytearray()
        for y in range(self.height):
            raw.append(0)
            for x in range(self.width):
                raw.extend(self.pixels[y * self.width + x])

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def write(path, canvas):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(canvas.png())
    return path


def digit_scale(width, height, digits):
    scale = 1
    while (digits * 4 - 1) * (scale + 1) <= width - 4 and 5 * (scale + 1) <= height - 4 and scale < 4:
        scale += 1
    return scale


def atlas(name, cell_w, cell_h, count, columns, first_index, colour):
    """Cells of cell_w x cell_h, row by row; each shows first_index + its number."""
    rows = (count + columns - 1) // columns
    canvas = Canvas(cell_w * columns, cell_h * rows, WHITE)
    for n in range(count):
        x0 = (n % columns) * cell_w
        y0 = (n // columns) * cell_h
        canvas.rect(x0, y0, x0 + cell_w - 1, y0 + cell_h - 1, FRAME)
        text = str(first_index + n)
        canvas.number(text, x0 + cell_w // 2, y0 + cell_h // 2, digit_scale(cell_w, cell_h, len(text)), colour)
    return write("images/%s.png" % name, canvas)


def glyph_atlas(name, count, columns, first_index):
    """Glyphs of 36 x 18: the enabled glyph on the left, the disabled glyph on the right."""
    rows = (count + columns - 1) // columns
    canvas = Canvas(36 * columns, 18 * rows, WHITE)
    for n in range(count):
        x0 = (n % columns) * 36
        y0 = (n // columns) * 18
        text = str(first_index + n)
        for half, colour in ((0, (0, 0, 160, 255)), (18, GREY)):
            canvas.rect(x0 + half + 1, y0 + 1, x0 + half + 16, y0 + 16, colour)
            canvas.number(text, x0 + half + 9, y0 + 9, 1, colour)
    return write("images/%s.png" % name, canvas)


def state_images():
    """Cell 0 stays empty (no state); 1 checked, 2 unchecked, 3 checked and disabled,
    4 unchecked and disabled."""
    canvas = Canvas(16 * 5, 16, WHITE)
    for n in range(1, 5):
        x0 = n * 16
        colour = BLACK if n <= 2 else GREY
        canvas.rect(x0 + 2, 2, x0 + 13, 13, colour)
        if n in (1, 3):
            for i in range(5):
                canvas.fill(x0 + 4 + i, 7 + i // 2, x0 + 4 + i, 8 + i // 2, colour)
            for i in range(5):
                canvas.fill(x0 + 8 + i, 9 - i, x0 + 8 + i, 10 - i, colour)
    return write("images/STATEIMAGES.png", canvas)


def cursor(n):
    canvas = Canvas(32, 32, CLEAR)
    if n == 26:
        # Hourglass of the busy cursor, hot spot in the middle.
        for y in range(4, 28):
            half = abs(15 - y) * 10 // 12 + 1
            canvas.fill(15 - half, y, 16 + half, y, BLACK)
            if 2 < half:
                canvas.fill(17 - half, y, 14 + half, y, WHITE)
        canvas.rect(4, 2, 27, 3, BLACK)
        canvas.rect(4, 28, 27, 29, BLACK)
        hot = (15, 15)
    else:
        # Arrow with the cursor number, hot spot at the tip.
        for y in range(0, 16):
            canvas.fill(0, y, y * 2 // 3, y, BLACK)
            if y > 2:
                canvas.fill(1, y, y * 2 // 3 - 1, y, WHITE)
        canvas.fill(12, 16, 31, 24, WHITE)
        canvas.rect(12, 16, 31, 24, BLACK)
        canvas.number(str(n), 22, 20, 1, BLACK)
        hot = (0, 0)
    return write("cursors/CUR_%d.png" % n, canvas), hot


def button_bitmaps():
    files = []
    dots = Canvas(16, 16, CLEAR)
    for x in (3, 7, 11):
        dots.fill(x, 10, x + 1, 11, BLACK)
    files.append(write("bitmaps/BTN3DOTS.png", dots))

    book = Canvas(16, 16, CLEAR)
    book.rect(2, 2, 13, 13, BLACK)
    book.fill(3, 3, 12, 12, WHITE)
    book.fill(5, 2, 5, 13, BLACK)
    for y in (5, 8, 11):
        book.fill(7, y, 11, y, BLACK)
    files.append(write("bitmaps/BTNDICT.png", book))

    calc = Canvas(16, 16, CLEAR)
    calc.rect(3, 1, 12, 14, BLACK)
    calc.fill(5, 3, 10, 5, BLACK)
    for y in (7, 10, 13):
        for x in (5, 8, 11):
            calc.fill(x - 1, y - 1, x, y - 1, BLACK)
    files.append(write("bitmaps/BTNCALC.png", calc))

    def triangle(width, height, up):
        c = Canvas(width, height, CLEAR)
        for row in range(height):
            y = height - 1 - row if up else row
            c.fill(row, y, width - 1 - row, y, BLACK)
        return c

    files.append(write("bitmaps/BTNSPINUP.png", triangle(9, 5, True)))
    files.append(write("bitmaps/BTNSPINDOWN.png", triangle(9, 5, False)))
    down = Canvas(16, 16, CLEAR)
    for row in range(4):
        down.fill(4 + row, 6 + row, 11 - row, 6 + row, BLACK)
    files.append(write("bitmaps/BTNDOWN.png", down))
    return files


def main():
    files = []
    files.append(atlas("MODULESENABLEDIMAGES01", 64, 64, 32, 8, 0, (0, 96, 0, 255)))
    files.append(atlas("MODULESDISABLEDIMAGES01", 64, 64, 32, 8, 0, GREY))
    files.append(atlas("METHODIMAGES01", 48, 48, 128, 16, 0, (128, 0, 0, 255)))
    files.append(atlas("METHODIMAGES02", 48, 48, 72, 16, 128, (128, 0, 0, 255)))
    files.append(atlas("PROPIMAGES01", 16, 16, 256, 32, 0, (0, 0, 128, 255)))
    files.append(atlas("PROPIMAGES02", 16, 16, 256, 32, 256, (0, 0, 128, 255)))
    files.append(glyph_atlas("GLYPHIMAGES01", 64, 16, 0))
    files.append(glyph_atlas("GLYPHIMAGES02", 64, 16, 64))
    files.append(glyph_atlas("GLYPHIMAGES03", 64, 16, 128))
    files.append(atlas("GLYPHIMAGES2", 16, 16, 32, 16, 0, (96, 0, 96, 255)))
    files.append(atlas("IMAGES32", 32, 32, 64, 16, 0, (0, 96, 96, 255)))
    files.append(state_images())
    files.append("images/ImageIcons.tsv")

    hot_lines = []
    for n in range(1, 40):
        path, hot = cursor(n)
        files.append(path)
        hot_lines.append("CUR_%d %d %d" % (n, hot[0], hot[1]))
    with open(os.path.join(ROOT, "cursors", "hotspots.txt"), "w", newline="\n") as f:
        f.write("# cursor resource, hot spot x, hot spot y\n")
        f.write("\n".join(hot_lines) + "\n")
    files.append("cursors/hotspots.txt")
    files.extend(button_bitmaps())

    with open(os.path.join(ROOT, "kolvex_ui.qrc"), "w", newline="\n") as f:
        f.write("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/kolvex/ui\">\n")
        for path in files:
            f.write("    <file>%s</file>\n" % path)
        f.write("</qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
