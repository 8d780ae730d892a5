#!/usr/bin/env python3
"""Turns the text pixel maps of resources/ into .bmp, .ico and .cur files.

A pixel map is a text file: lines "c RRGGBB" give the colour of character c
("c none" is transparent, for icons and cursors), optional "hotspot X Y" for a
cursor, a line "--", then one line of characters per pixel row, top first.

usage: make_pictures.py INPUT.txt OUTPUT.(bmp|ico|cur)
"""
import struct
import sys


def read_map(path):
    colours, rows, hotspot, body = {}, [], (0, 0), False
    with open(path, encoding="ascii") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if not body:
                if line.strip() == "--":
                    body = True
                elif line.startswith("hotspot "):
                    _, x, y = line.split()
                    hotspot = (int(x), int(y))
                elif line.strip():
                    key, value = line[0], line[2:].strip()
                    colours[key] = None if value == "none" else int(value, 16)
            elif line:
                rows.append(line)
    width = len(rows[0])
    if any(len(r) != width for r in rows):
        raise SystemExit(f"{path}: rows differ in length")
    for r in rows:
        for c in r:
            if c not in colours:
                raise SystemExit(f"{path}: colour of {c!r} not given")
    return colours, rows, hotspot


def dib_rows_24(colours, rows, background=0xFFFFFF):
    out = b""
    for r in reversed(rows):
        line = b""
        for c in r:
            v = colours[c]
            v = background if v is None else v
            line += bytes(((v) & 255, (v >> 8) & 255, (v >> 16) & 255))
        line += b"\0" * ((4 - len(line) % 4) % 4)
        out += line
    return out


def mask_rows(colours, rows):
    out = b""
    for r in reversed(rows):
        bits = 0
        line = b""
        for i, c in enumerate(r):
            bits = (bits << 1) | (1 if colours[c] is None else 0)
            if i % 8 == 7:
                line += bytes((bits,))
                bits = 0
        if len(r) % 8:
            line += bytes((bits << (8 - len(r) % 8),))
        line += b"\0" * ((4 - len(line) % 4) % 4)
        out += line
    return out


def write_bmp(colours, rows, path):
    pixels = dib_rows_24(colours, rows)
    w, h = len(rows[0]), len(rows)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    with open(path, "wb") as f:
        f.write(head + info + pixels)


# The sixteen colours of a 16-colour picture, in palette order.
PALETTE_16 = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]


def write_bmp16(rows, path, palette=PALETTE_16):
    """Writes a 4-bit picture; rows are lists of palette indices, top first."""
    w, h = len(rows[0]), len(rows)
    body = bytearray()
    for r in reversed(rows):
        line = bytearray()
        for i in range(0, w, 2):
            hi = r[i]
            lo = r[i + 1] if i + 1 < w else 0
            line.append((hi << 4) | lo)
        line += b"\0" * ((4 - len(line) % 4) % 4)
        body += line
    colours = b"".join(struct.pack("<BBBB", v & 255, (v >> 8) & 255, (v >> 16) & 255, 0) for v in palette)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 4, 0, len(body), 3780, 3780, 16, 16)
    offset = 14 + len(info) + len(colours)
    head = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    with open(path, "wb") as f:
        f.write(head + info + colours + body)


def write_icon(colours, rows, path, cursor, hotspot):
    w, h = len(rows[0]), len(rows)
    # Transparent pixels are black in the colour plane and set in the mask.
    xor = dib_rows_24(colours, rows, background=0)
    mask = mask_rows(colours, rows)
    info = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 24, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = info + xor + mask
    if cursor:
        planes, bits = hotspot
    else:
        planes, bits = 1, 24
    header = struct.pack("<HHH", 0, 2 if cursor else 1, 1)
    entry = struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, planes, bits, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(header + entry + image)


def main():
    source, target = sys.argv[1], sys.argv[2]
    colours, rows, hotspot = read_map(source)
    if target.endswith(".bmp"):
        write_bmp(colours, rows, target)
    elif target.endswith(".ico"):
        write_icon(colours, rows, target, False, hotspot)
    elif target.endswith(".cur"):
        write_icon(colours, rows, target, True, hotspot)
    else:
        raise SystemExit("unknown picture kind: " + target)


if __name__ == "__main__":
    main()
