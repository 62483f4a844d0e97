"""Counts the pet-coloured pixels of a screenshot within a rectangle.

Reads a binary PPM (P6) on standard input; arguments: "orange" (Pomi's fur) or "blue"
(Pip's fur), then "x0 y0 x1 y1" (x1, y1 excluded). Prints the count.
"""
import sys

from screen import read_ppm


def main():
    kind = sys.argv[1]
    x0, y0, x1, y1 = (int(v) for v in sys.argv[2].split())
    width, height, pixels = read_ppm(sys.stdin.buffer.read())
    if kind == "orange":
        def matches(r, g, b):
            return r >= 170 and 90 <= g <= 215 and b <= 150 and r - b >= 90
    else:
        def matches(r, g, b):
            return b >= 150 and b - r >= 50 and g >= 100
    count = 0
    for y in range(max(0, y0), min(height, y1)):
        row = y * width * 3
        for x in range(max(0, x0), min(width, x1)):
            i = row + x * 3
            if matches(pixels[i], pixels[i + 1], pixels[i + 2]):
                count += 1
    print(count)


main()
