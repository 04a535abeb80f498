#!/usr/bin/python3
"""Whether a printed page, rendered by pdftoppm, shows a window's snapshot exactly.

  check_print.py PAGE SNAPSHOT
      PAGE is the page as PNG on white paper, SNAPSHOT the window's 638 x 440 client surface.
      The picture is the block of colour that begins at the page's first row with ink: each of
      the snapshot's pixels stands there as a square of its colour, its middle sampled. Prints
      the picture's place and scale and exits 0 when every pixel matches, else 1 with the
      first ones that do not.
"""
import sys

import numpy
from PIL import Image


def main():
    page = numpy.asarray(Image.open(sys.argv[1]).convert("RGB")).astype(int)
    snapshot = numpy.asarray(Image.open(sys.argv[2]).convert("RGB")).astype(int)
    height, width = snapshot.shape[:2]
    ink = (page != 255).any(axis=2)
    rows = numpy.flatnonzero(ink.any(axis=1))
    if rows.size == 0:
        sys.exit("the page is blank")
    top = rows[0]
    columns = numpy.flatnonzero(ink[top])
    left, right = columns[0], columns[-1]
    # The picture's rows run on from its top until the first row without ink under its left
    # edge; the caption stands below, after white paper.
    bottom = top
    while bottom + 1 < page.shape[0] and ink[bottom + 1, left + 1]:
        bottom += 1
    scale_x = (right - left + 1) / width
    scale_y = (bottom - top + 1) / height
    if abs(scale_x - scale_y) > 0.02 * scale_x or scale_x < 2:
        sys.exit(f"the picture is {right - left + 1} x {bottom - top + 1} pixels at ({left}, "
                 f"{top}): not the snapshot's shape, or too small to sample")
    xs = (left + (numpy.arange(width) + 0.5) * scale_x).astype(int)
    ys = (top + (numpy.arange(height) + 0.5) * scale_y).astype(int)
    sampled = page[numpy.ix_(ys, xs)]
    wrong = numpy.argwhere((sampled != snapshot).any(axis=2))
    if wrong.size:
        shown = ", ".join(f"({x}, {y}) {tuple(sampled[y, x])} for {tuple(snapshot[y, x])}"
                          for y, x in wrong[:5])
        sys.exit(f"{len(wrong)} pixels differ from the snapshot: {shown}")
    print(f"the picture at ({left}, {top}), {scale_x:.3f} page pixels a pixel")


if __name__ == "__main__":
    main()
