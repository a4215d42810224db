#!/usr/bin/env python3
"""Draws the reminders' two icons (assets/icon_small.png, assets/icon_large.png): a round badge in
the game's colours with a lighter tray bar across it. Run from the top of the repository."""
import struct
import zlib


def png(width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y, width)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def badge(x, y, size):
    centre = (size - 1) / 2
    inside = (x - centre) ** 2 + (y - centre) ** 2 <= (size / 2) ** 2
    if not inside:
        return (0, 0, 0, 0)
    if abs(y - centre) < size / 8:
        return (255, 214, 102, 255)
    return (64, 120, 220, 255)


for name, size in (("icon_small", 24), ("icon_large", 64)):
    with open(f"assets/{name}.png", "wb") as out:
        out.write(png(size, size, badge))
