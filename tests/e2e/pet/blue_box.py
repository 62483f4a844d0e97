"""Where a blue pet (drawn in Pip's slate blue) is on a screenshot, as pet_box.py finds Pomi.

Reads a binary PPM (P6) on standard input and prints "left top right bottom count feet"
in screen pixels (right and bottom included; feet is the bottom row), or "none". An
optional argument "x0 y0 x1 y1" limits the search to that rectangle (x1, y1 excluded).
"""
import sys

from pet_box import read_ppm


def is_blue_fur(r, g, b):
    return b >= 150 and b - r >= 50 and g >= 100


def main():
    width, height, pixels = read_ppm(sys.stdin.buffer)
    x0, y0, x1, y1 = 0, 0, width, height
    if len(sys.argv) > 1:
        x0, y0, x1, y1 = (int(v) for v in sys.argv[1].split())
    left, top, right, bottom, count = width, height, -1, -1, 0
    for y in range(max(0, y0), min(height, y1)):
        row = y * width * 3
        for x in range(max(0, x0), min(width, x1), 2):
            i = row + x * 3
            if is_blue_fur(pixels[i], pixels[i + 1], pixels[i + 2]):
                count += 1
                left, right = min(left, x), max(right, x)
                top, bottom = min(top, y), max(bottom, y)
    if count == 0:
        print("none")
        return
    print(f"{left} {top} {right} {bottom} {count} {bottom}")


if __name__ == "__main__":
    main()
