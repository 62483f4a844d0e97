"""How much of the desktop shows through on a screenshot.

Reads a binary PPM (P6) on standard input and prints "white panel": the share of pure
white pixels on the whole screen, and the share of the bottom <panel-rows> rows (argument)
that are the panel's grey (#2b2b2b), both in per cent. An overlay that is mapped but never
painted turns the screen white and hides the panel.
"""
import sys


def read_ppm(stream):
    # ImageMagick writes "P6 <width> <height> 255", one whitespace byte after each field.
    data = stream.read()
    fields = []
    position = 0
    while len(fields) < 4:
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end + 1
    if fields[0] != b"P6" or fields[3] != b"255":
        raise SystemExit("expected an 8-bit binary PPM")
    return int(fields[1]), int(fields[2]), data[position:]


def main():
    panel_rows = int(sys.argv[1])
    width, height, pixels = read_ppm(sys.stdin.buffer)
    white = 0
    for i in range(0, width * height * 3, 3):
        if pixels[i] == 255 and pixels[i + 1] == 255 and pixels[i + 2] == 255:
            white += 1
    panel = 0
    for i in range((height - panel_rows) * width * 3, width * height * 3, 3):
        if abs(pixels[i] - 0x2B) <= 4 and abs(pixels[i + 1] - 0x2B) <= 4 and abs(pixels[i + 2] - 0x2B) <= 4:
            panel += 1
    print(100 * white // (width * height), 100 * panel // (width * panel_rows))


main()
