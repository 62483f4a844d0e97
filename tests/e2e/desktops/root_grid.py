"""What shows on the bare desktop: samples a screenshot on a grid, away from the pet and
from the windows given, and counts the points of the root colour, the black ones and the
others.

    root_grid.py <screenshot.ppm> <step> <rrggbb> <pet box|none> <"x y w h;x y w h;...">

The pet box is pet_box.py's "left top right bottom ..."; a margin of 40 px around it is
left out, for its outline, its shadow and the frames between two looks. Prints
"sampled matching black other [x,y=rrggbb of the first other point]".
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pet"))
from pet_box import read_ppm  # noqa: E402

PET_MARGIN = 40


def main():
    with open(sys.argv[1], "rb") as screenshot:
        width, height, pixels = read_ppm(screenshot)
    step = int(sys.argv[2])
    wanted = bytes.fromhex(sys.argv[3])
    skipped = []
    box = sys.argv[4].split()
    if box and box[0] != "none":
        left, top, right, bottom = (int(v) for v in box[:4])
        skipped.append((left - PET_MARGIN, top - PET_MARGIN, right + PET_MARGIN, bottom + PET_MARGIN))
    for rectangle in filter(None, sys.argv[5].split(";")):
        x, y, w, h = (int(v) for v in rectangle.split())
        skipped.append((x, y, x + w - 1, y + h - 1))
    sampled = matching = black = other = 0
    first = ""
    for y in range(step // 2, height, step):
        for x in range(step // 2, width, step):
            if any(x0 <= x <= x1 and y0 <= y <= y1 for x0, y0, x1, y1 in skipped):
                continue
            i = (y * width + x) * 3
            colour = pixels[i:i + 3]
            sampled += 1
            if colour == wanted:
                matching += 1
                continue
            if colour == b"\0\0\0":
                black += 1
            else:
                other += 1
            if not first:
                first = f"{x},{y}={colour.hex()}"
    print(sampled, matching, black, other, first)


main()
