"""Where Pomi is on a screenshot: the box around its fur-coloured pixels.

Reads a binary PPM (P6) on standard input and prints "left top right bottom count feet"
in screen pixels (right and bottom included), or "none" when no such pixel is there.
"feet" is the lowest row of the drawn pet: below the fur come the cream paws and the brown
outline, so it follows the rows with such warm pixels down from the fur until one has none.
An optional argument "x0 y0 x1 y1" limits the search to that rectangle (x1, y1 excluded).
"""
import sys


def read_ppm(stream):
    data = stream.read()
    fields = []
    position = 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            while data[position:position + 1] not in (b"\n", b""):
                position += 1
            continue
        start = position
        while not data[position:position + 1].isspace():
            position += 1
        fields.append(data[start:position])
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise SystemExit("expected an 8-bit binary PPM")
    return int(fields[1]), int(fields[2]), data[position + 1:]


def is_fur(r, g, b):
    # Pomi's orange fur in its light, base and shadow tones, as the compositor shows it.
    return r >= 170 and 90 <= g <= 215 and b <= 150 and r - b >= 90


def is_warm(pixels, i):
    # Pomi's outline, paws and fur are warm; the desktop and the panel are grey.
    return pixels[i] - pixels[i + 2] > 20


def main():
    width, height, pixels = read_ppm(sys.stdin.buffer)
    x0, y0, x1, y1 = 0, 0, width, height
    if len(sys.argv) > 1:
        x0, y0, x1, y1 = (int(v) for v in sys.argv[1].split())
    left, top, right, bottom, count = width, height, -1, -1, 0
    for y in range(max(0, y0), min(height, y1)):
        row = y * width * 3
        # Every second column is enough to find a pet 150 pixels wide, and twice as fast.
        for x in range(max(0, x0), min(width, x1), 2):
            i = row + x * 3
            if is_fur(pixels[i], pixels[i + 1], pixels[i + 2]):
                count += 1
                left, right = min(left, x), max(right, x)
                top, bottom = min(top, y), max(bottom, y)
    if count == 0:
        print("none")
        return
    feet = bottom
    while feet + 1 < min(height, y1) and any(
        is_warm(pixels, ((feet + 1) * width + x) * 3) for x in range(left, right + 1)
    ):
        feet += 1
    print(f"{left} {top} {right} {bottom} {count} {feet}")


if __name__ == "__main__":
    main()
