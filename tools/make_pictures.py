#!/usr/bin/env python3
"""Draws the program's icon and the Windows program's hand pointer, our own
pictures, and writes them as resources/win32/tessaline.ico,
resources/win32/HAND-M.CUR and the PNG icons of the desktop menus in
resources/icons/hicolor/. Run it again after changing a drawing; the files it
writes are committed."""
import struct
import zlib
from pathlib import Path

RESOURCES = Path(__file__).resolve().parent.parent / "resources"
OUT = RESOURCES / "win32"
PNG_SIZES = (16, 24, 32, 48, 64, 128, 256)
BLUE = (140, 70, 40, 255)   # BGRA of #28468c
WHITE = (255, 255, 255, 255)
BLACK = (0, 0, 0, 255)
CLEAR = (0, 0, 0, 0)


def icon_pixels(size):
    """The table grid on a page, as the Qt window draws its icon."""
    unit = size / 16.0
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            u, v = (x + 0.5) / unit, (y + 0.5) / unit
            inside = 1.0 <= u <= 15.0 and 1.0 <= v <= 15.0
            border = inside and (u < 2.0 or u > 14.0 or v < 2.0 or v > 14.0)
            head = 2.0 <= u <= 14.0 and 2.0 <= v <= 5.0
            grid = inside and v > 5.0 and (abs(u - 6) < 0.5 or abs(u - 10) < 0.5
                                          or abs(v - 8) < 0.5 or abs(v - 11) < 0.5)
            row.append(BLUE if border or head or grid else WHITE if inside else CLEAR)
        rows.append(row)
    return rows


HAND = [
    "......XX........",
    ".....X..X.......",
    ".....X..X.......",
    ".....X..X.......",
    ".....X..XXX.....",
    ".....X..X..XXX..",
    "..XX.X..X..X..XX",
    ".X..XX........X.",
    ".X...X........X.",
    "..X...........X.",
    "..X..........X..",
    "...X.........X..",
    "...X........X...",
    "....X.......X...",
    "....XXXXXXXXX...",
    "................",
]


def hand_pixels(size):
    """A pointing hand, black outline on white, drawn at twice the grid."""
    scale = size // 16
    rows = []
    for y in range(size):
        line = HAND[y // scale]
        row = []
        for x in range(size):
            cell = line[x // scale]
            row.append(BLACK if cell == "X" else CLEAR)
        rows.append(row)
    # Fill the hand's inside with white: scan each line between outline runs.
    for y, line in enumerate(HAND):
        xs = [i for i, c in enumerate(line) if c == "X"]
        if len(xs) >= 2:
            for x in range(xs[0] + 1, xs[-1]):
                if line[x] == ".":
                    for dy in range(scale):
                        for dx in range(scale):
                            rows[y * scale + dy][x * scale + dx] = WHITE
    return rows


def dib(rows):
    """A 32-bit BITMAPINFOHEADER image with its AND mask, bottom row first."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes(p) for row in reversed(rows) for p in row)
    stride = ((size + 31) // 32) * 4
    mask = b""
    for row in reversed(rows):
        bits = 0
        line = bytearray(stride)
        for x, p in enumerate(row):
            if p[3] == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(line)
    return header + pixels + mask


def container(kind, images):
    """An ICO (kind 1) or CUR (kind 2) file: images are (size, hotspot, dib)."""
    out = struct.pack("<HHH", 0, kind, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    data = b""
    for size, (hx, hy), body in images:
        planes_or_x, bits_or_y = (1, 32) if kind == 1 else (hx, hy)
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, planes_or_x,
                               bits_or_y, len(body), offset + len(data))
        data += body
    return out + entries + data


def png(rows):
    """An 8-bit RGBA PNG of BGRA rows."""
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    size = len(rows)
    raw = b"".join(b"\0" + b"".join(bytes((p[2], p[1], p[0], p[3])) for p in row) for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    icons = [(s, (0, 0), dib(icon_pixels(s))) for s in (16, 32, 48)]
    (OUT / "tessaline.ico").write_bytes(container(1, icons))
    (OUT / "HAND-M.CUR").write_bytes(container(2, [(32, (13, 1), dib(hand_pixels(32)))]))
    for size in PNG_SIZES:
        folder = RESOURCES / "icons" / "hicolor" / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "tessaline.png").write_bytes(png(icon_pixels(size)))


if __name__ == "__main__":
    main()
