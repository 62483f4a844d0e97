"""Reads a grey picture (binary PGM) on standard input and prints, top to bottom, one word
per horizontal band of ink: "text" for a band of glyphs, "line" for a thin rule across
most of the width. Used to see a menu's separator between its items.

The frame is left out (a margin of a few pixels), and ink is any pixel that differs
clearly from the most common grey, the background.
"""
import sys
from collections import Counter

MARGIN = 3  # px left out on every side: the menu's frame
INK_CONTRAST = 40  # grey levels between ink and background
LINE_MAX_HEIGHT = 3  # px: a rule is at most this thick
LINE_MIN_COVERAGE = 0.5  # a rule spans at least this share of the width


def read_pgm(data):
    fields = []
    position = 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position) + 1
            continue
        start = position
        while not data[position:position + 1].isspace():
            position += 1
        fields.append(data[start:position])
    if fields[0] != b"P5" or int(fields[3]) > 255:
        sys.exit("expected an 8-bit binary PGM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[position + 1:position + 1 + width * height]
    return width, height, pixels


def main():
    width, height, pixels = read_pgm(sys.stdin.buffer.read())
    columns = range(MARGIN, width - MARGIN)
    rows = range(MARGIN, height - MARGIN)
    background = Counter(pixels[y * width + x] for y in rows for x in columns).most_common(1)[0][0]

    bands = []  # [first row, last row, widest coverage]
    for y in rows:
        inked = sum(1 for x in columns if abs(pixels[y * width + x] - background) >= INK_CONTRAST)
        if inked == 0:
            continue
        coverage = inked / len(columns)
        if bands and bands[-1][1] == y - 1:
            bands[-1][1] = y
            bands[-1][2] = max(bands[-1][2], coverage)
        else:
            bands.append([y, y, coverage])

    for first, last, coverage in bands:
        thin = last - first + 1 <= LINE_MAX_HEIGHT
        print("line" if thin and coverage >= LINE_MIN_COVERAGE else "text")


main()
