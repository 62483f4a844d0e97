"""How many near-white pixels a part of a screenshot holds: the highlights of Pomi's open
eyes. With its eyes closed (being stroked, asleep) there are none.

Reads a binary PPM (P6) on standard input; the argument "x0 y0 x1 y1" is the part to
count (x1, y1 excluded). Prints the count.
"""
import sys


def main():
    data = sys.stdin.buffer.read()
    magic, size, depth, pixels = data.split(b"\n", 3)
    if magic != b"P6" or depth != b"255":
        raise SystemExit("expected an 8-bit binary PPM from ImageMagick")
    width, height = (int(v) for v in size.split())
    x0, y0, x1, y1 = (int(v) for v in sys.argv[1].split())
    count = 0
    for y in range(max(0, y0), min(height, y1)):
        row = y * width * 3
        for x in range(max(0, x0), min(width, x1)):
            i = row + x * 3
            if pixels[i] >= 235 and pixels[i + 1] >= 235 and pixels[i + 2] >= 235:
                count += 1
    print(count)


main()
