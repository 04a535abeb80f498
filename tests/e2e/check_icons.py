"""Reads the installed icons (8-bit RGBA PNG) and checks that their paper is transparent,
their ink opaque, and that each is drawn for its size: the 16 px icon's letters stand apart,
each with transparent or white paper between it and the next, instead of the 32 px icon's
letters merged by halving; the larger ones are drawn smoothly at their size (edges partly
transparent), never a smaller icon enlarged in blocks of pixels. With --show FOLDER, also
writes each icon over a dark panel."""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path}: not a PNG"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        raise SystemExit(f"{path}: not 8-bit RGBA (depth {depth}, colour type {colour})")
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b, c = prev[i], prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * 4:x * 4 + 4]) for x in range(width)])
        prev = line
    return rows


def write_png(path, rows):
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in rows)
    chunk = lambda kind, body: (struct.pack(">I", len(body)) + kind + body +
                                struct.pack(">I", zlib.crc32(kind + body)))
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)
    open(path, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                           chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def ink(px):
    return px[3] == 255 and px[:3] != (255, 255, 255)


# The sizes drawn pixel by pixel (opaque or clear); the others are stroked smoothly.
PIXEL_SIZES = (16, 32)


def enlarged_by(rows, factor):
    """Whether the picture is made of uniform factor x factor blocks: a smaller one enlarged."""
    size = len(rows)
    return all(rows[y][x] == rows[y - y % factor][x - x % factor]
               for y in range(size) for x in range(size))


def main():
    folder, problems = sys.argv[1], []
    show = sys.argv[3] if len(sys.argv) > 3 and sys.argv[2] == "--show" else None
    for size in (16, 32, 48, 64, 128, 256):
        rows = read_png(f"{folder}/{size}x{size}/apps/org.tallyra.Tallyra.png")
        alphas = {px[3] for row in rows for px in row}
        if size in PIXEL_SIZES and alphas - {0, 255}:
            problems.append(f"{size}: partly transparent pixels {sorted(alphas - {0, 255})}")
        if size not in PIXEL_SIZES:
            if not alphas - {0, 255}:
                problems.append(f"{size}: no smooth edge: not drawn at its size")
            blocky = [f for f in (2, 3, 4, 8) if size % f == 0 and enlarged_by(rows, f)]
            if blocky:
                problems.append(f"{size}: made of {blocky[0]} x {blocky[0]} blocks: enlarged")
        for x, y in ((0, 0), (size - 1, 0), (0, size - 1), (size - 1, size - 1)):
            if rows[y][x][3] != 0:
                problems.append(f"{size}: corner ({x}, {y}) is not transparent")
        inks = sum(ink(px) for row in rows for px in row)
        if inks < size * size // 20:
            problems.append(f"{size}: only {inks} pixels of ink")
        if show:
            dark = [[px[:3] if px[3] else (48, 48, 48) for px in row] for row in rows]
            write_png(f"{show}/icon-{size}.png", dark)
        if size == 16:
            # Each ink line breaks into its letters: at least 4 runs of inked columns in the
            # figures' rows and 4 in the capitals' (6/47 and OHIO).
            for name, band in (("figures", range(0, 9)), ("capitals", range(9, 16))):
                inked = [any(ink(rows[y][x]) for y in band) for x in range(16)]
                runs = sum(1 for x in range(16) if inked[x] and (x == 0 or not inked[x - 1]))
                if runs < 4:
                    problems.append(f"16: the {name} run together ({runs} letters seen)")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
