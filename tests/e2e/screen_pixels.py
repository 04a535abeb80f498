#!/usr/bin/python3
"""Where a program's client picture lies in a capture of the whole screen.

  screen_pixels.py find CAPTURE SCREENSHOT SNAPSHOT [SCALE]
      SCREENSHOT is the frame as the program draws it (menu bar, client area, buttons) in
      the screen's pixels, SNAPSHOT its client surface in the program's own, which the
      screen shows at SCALE (default 1). Prints "X Y", where the client area's top left
      stands in CAPTURE, when the screenshot stands there exactly and nowhere else, and the
      client area shows each of the snapshot's pixels as a SCALE x SCALE block of its colour
      wherever no push button lies over it (at least three fifths of the area); else exits
      1 with the reason.
  screen_pixels.py dialog CAPTURE SCREENSHOT X Y LEFT TOP RIGHT BOTTOM
      With the client area of the frame at X Y in the capture and a dialog open in it over
      the rectangle LEFT TOP RIGHT BOTTOM of the client area (right and bottom excluded):
      exits 0 when the frame SCREENSHOT, dialog and all, stands in the capture exactly there,
      and the rectangle holds the dialog's frame (a black outline, the navy border and
      caption bar), else 1 with the reason.

CAPTURE is a PNG (weston-screenshooter) or the XWD file of Xvfb's -fbdir screen.
"""
import struct
import sys

import numpy
from PIL import Image


def read_xwd(path):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    colormap_entries = fields[19]
    if bits_per_pixel != 32:
        sys.exit(f"unsupported XWD: {bits_per_pixel} bits per pixel")
    start = header_size + 12 * colormap_entries
    rows = numpy.frombuffer(data, numpy.uint8, bytes_per_line * height, start)
    pixels = rows.reshape(height, bytes_per_line)[:, : width * 4].reshape(height, width, 4)
    # 0x00RRGGBB per pixel, in the file's byte order.
    return pixels[:, :, [2, 1, 0]] if byte_order == 0 else pixels[:, :, [1, 2, 3]]


def read(path):
    if path.endswith(".png"):
        return numpy.asarray(Image.open(path).convert("RGB"))
    return read_xwd(path)


def find(capture, picture):
    """Every place where `picture` stands exactly in `capture`."""
    h, w = picture.shape[:2]
    H, W = capture.shape[:2]
    if h > H or w > W:
        return []
    # Candidates first, by a fixed set of probe pixels compared at every place at once; then
    # each candidate compared whole.
    probes = numpy.random.default_rng(1).integers(0, [h, w], size=(96, 2))
    fits = numpy.ones((H - h + 1, W - w + 1), bool)
    for py, px in probes:
        fits &= (capture[py : py + H - h + 1, px : px + W - w + 1] == picture[py, px]).all(axis=2)
    places = []
    for y, x in zip(*numpy.nonzero(fits)):
        if numpy.array_equal(capture[y : y + h, x : x + w], picture):
            places.append((int(x), int(y)))
    return places


def main(argv):
    if len(argv) >= 4 and argv[0] == "find":
        capture, frame, snapshot = read(argv[1]), read(argv[2]), read(argv[3])
        scale = int(argv[4]) if len(argv) > 4 else 1
        places = find(capture, frame)
        if len(places) != 1:
            print(f"the frame stands in {len(places)} places: {places[:5]}", file=sys.stderr)
            return 1
        h, w = snapshot.shape[:2]
        x, y = places[0][0], places[0][1] + frame.shape[0] - h * scale
        seen = capture[y : y + h * scale, x : x + w * scale]
        doubled = snapshot.repeat(scale, 0).repeat(scale, 1)
        same = (seen == doubled).all(axis=2).reshape(h, scale, w, scale).all(axis=(1, 3))
        if same.mean() < 0.6:
            print(f"only {same.mean():.0%} of the client area shows the snapshot", file=sys.stderr)
            return 1
        print(x, y)
        return 0
    if len(argv) == 9 and argv[0] == "dialog":
        capture, frame = read(argv[1]), read(argv[2])
        x, y, left, top, right, bottom = map(int, argv[3:])
        h, w = frame.shape[:2]
        top_of_frame = y - (h - 440)  # the menu bar above the client area
        seen = capture[top_of_frame : top_of_frame + h, x : x + w]
        if seen.shape != frame.shape or not numpy.array_equal(seen, frame):
            places = find(capture, frame)
            print(f"the frame with its dialog is not at {x},{top_of_frame} but at {places[:3]}",
                  file=sys.stderr)
            return 1
        dy = h - 440  # client coordinates to the frame's rows
        black, navy = (0, 0, 0), (0, 0, 0x80)
        probes = [((left, top), black), ((right - 1, bottom - 1), black),
                  ((left + 2, bottom - 3), navy), ((right - 8, top + 8), navy)]
        for (px, py), colour in probes:
            if tuple(int(v) for v in frame[py + dy, px]) != colour:
                print(f"no dialog frame at {px},{py}: {frame[py + dy, px]}, expected {colour}",
                      file=sys.stderr)
                return 1
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
