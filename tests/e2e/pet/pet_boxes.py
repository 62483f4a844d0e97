"""Where the pets are on a screenshot: one box per group of fur-coloured columns.

Reads a binary PPM (P6) on standard input and prints one line "left top right bottom"
per pet, left to right, or nothing. Columns with fur that lie less than 12 pixels apart
belong to one pet, so two pets that overlap count as one. An optional argument
"x0 y0 x1 y1" limits the search to that rectangle (x1, y1 excluded).
"""
import sys

from pet_box import is_fur, read_ppm

GAP = 12


def main():
    width, height, pixels = read_ppm(sys.stdin.buffer)
    x0, y0, x1, y1 = 0, 0, width, height
    if len(sys.argv) > 1:
        x0, y0, x1, y1 = (int(v) for v in sys.argv[1].split())
    rows = {}  # column -> (top, bottom) of its fur
    for y in range(max(0, y0), min(height, y1)):
        row = y * width * 3
        for x in range(max(0, x0), min(width, x1), 2):
            i = row + x * 3
            if is_fur(pixels[i], pixels[i + 1], pixels[i + 2]):
                top, bottom = rows.get(x, (y, y))
                rows[x] = (min(top, y), max(bottom, y))
    boxes = []
    for x in sorted(rows):
        top, bottom = rows[x]
        if boxes and x - boxes[-1][2] < GAP:
            box = boxes[-1]
            boxes[-1] = [box[0], min(box[1], top), x, max(box[3], bottom)]
        else:
            boxes.append([x, top, x, bottom])
    for box in boxes:
        print(" ".join(str(v) for v in box))


if __name__ == "__main__":
    main()
