"""The colours in part of a screenshot, most seen first.

Reads a binary PPM (P6) on standard input and prints "RRGGBB count" lines for the
rectangle given as the argument "x0 y0 x1 y1" (x1, y1 excluded), clipped to the picture.
"""
import sys
from collections import Counter

sys.path.insert(0, __file__.rsplit("/", 2)[0] + "/pet")
from pet_box import read_ppm  # noqa: E402


def main():
    width, height, pixels = read_ppm(sys.stdin.buffer)
    x0, y0, x1, y1 = (int(v) for v in sys.argv[1].split())
    x0, y0, x1, y1 = max(0, x0), max(0, y0), min(width, x1), min(height, y1)
    counts = Counter()
    for y in range(y0, y1):
        row = pixels[(y * width + x0) * 3:(y * width + x1) * 3]
        counts.update(row[i:i + 3] for i in range(0, len(row), 3))
    for colour, count in counts.most_common():
        print(f"{colour.hex().upper()} {count}")


if __name__ == "__main__":
    main()
