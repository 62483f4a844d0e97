"""Reads the settings window from the screen for the end-to-end tests.

  screen.py words <tsv> <factor>
      Tesseract's TSV output of a picture enlarged <factor> times, on standard input
      (the path "-"), as one line per word: "text left top width height" in the
      picture's own pixels.
  screen.py slider <top> <bottom>
      A binary PPM of the settings window on standard input; prints "left right thumb y"
      of the slider track found between the rows <top> and <bottom>: the track's ends,
      the thumb's centre and the track's middle row.
"""
import sys

EMPTY_TRACK = (0x2C, 0x2E, 0x33)
FILLED_TRACK = (0x52, 0x52, 0x5B)
THUMB = (0xA1, 0xA1, 0xAA)
TOLERANCE = 6


def read_ppm(data):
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
    if fields[0] != b"P6" or int(fields[3]) > 255:
        sys.exit("expected an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[position + 1:position + 1 + width * height * 3]
    return width, height, pixels


def near(pixel, colour):
    return all(abs(a - b) <= TOLERANCE for a, b in zip(pixel, colour))


def words(factor):
    lines = sys.stdin.read().splitlines()
    for line in lines[1:]:
        fields = line.split("\t")
        if len(fields) < 12 or not fields[11].strip():
            continue
        left, top, width, height = (int(v) // factor for v in fields[6:10])
        print(fields[11].strip(), left, top, max(width, 1), max(height, 1))


def slider(top, bottom):
    width, height, pixels = read_ppm(sys.stdin.buffer.read())
    rows = []
    for y in range(max(top, 0), min(bottom, height)):
        row = [tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
        thumb = [x for x, p in enumerate(row) if near(p, THUMB)]
        if not thumb:
            continue
        # The track is the unbroken run of track colours through the thumb; the thumb and
        # its border count as part of it.
        thumb_left, thumb_right = min(thumb) - 3, max(thumb) + 3
        on_slider = [near(p, EMPTY_TRACK) or near(p, FILLED_TRACK) or thumb_left <= x <= thumb_right
                     for x, p in enumerate(row)]
        left = right = (min(thumb) + max(thumb)) // 2
        while left > 0 and on_slider[left - 1]:
            left -= 1
        while right < width - 1 and on_slider[right + 1]:
            right += 1
        if right - left > 100:
            rows.append((y, left, right, thumb))
    if not rows:
        sys.exit("no slider track between rows %d and %d" % (top, bottom))
    y, left, right, thumb = rows[len(rows) // 2]
    print(left, right, (min(thumb) + max(thumb)) // 2, y)


if __name__ == "__main__":
    if sys.argv[1] == "words":
        words(int(sys.argv[3]))
    elif sys.argv[1] == "slider":
        slider(int(sys.argv[2]), int(sys.argv[3]))
    else:
        sys.exit(__doc__)
