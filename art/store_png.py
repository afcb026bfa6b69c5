#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Rewrites 8-bit RGBA PNG files with their pixel rows stored, not compressed.

    python3 art/store_png.py FILE...

The pixels stay exactly as they were; only the encoding changes. The game decodes every
picture its first screen shows before that screen appears, and inflating compressed rows is
most of that work: a 256 px picture stored this way decodes in about a quarter of the time,
for a file of 256 KB instead of about 30 KB. Every other chunk is kept as it was.
"""
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
BYTES_PER_PIXEL = 4


def chunks(data):
    pos = len(SIGNATURE)
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind = data[pos + 4 : pos + 8]
        yield kind, data[pos + 8 : pos + 8 + length]
        pos += 12 + length


def chunk(kind, body):
    crc = zlib.crc32(kind + body) & 0xFFFFFFFF
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", crc)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfiltered_rows(raw, width, height):
    """The rows of pixels, each without its filter byte, undone of its filter."""
    stride = width * BYTES_PER_PIXEL
    previous = bytearray(stride)
    pos = 0
    for _ in range(height):
        kind = raw[pos]
        row = bytearray(raw[pos + 1 : pos + 1 + stride])
        pos += 1 + stride
        for x in range(stride):
            a = row[x - BYTES_PER_PIXEL] if x >= BYTES_PER_PIXEL else 0
            b = previous[x]
            c = previous[x - BYTES_PER_PIXEL] if x >= BYTES_PER_PIXEL else 0
            if kind == 1:
                row[x] = (row[x] + a) & 0xFF
            elif kind == 2:
                row[x] = (row[x] + b) & 0xFF
            elif kind == 3:
                row[x] = (row[x] + ((a + b) >> 1)) & 0xFF
            elif kind == 4:
                row[x] = (row[x] + paeth(a, b, c)) & 0xFF
        yield bytes(row)
        previous = row


def store(path):
    with open(path, "rb") as file:
        data = file.read()
    if not data.startswith(SIGNATURE):
        sys.exit(f"{path}: not a PNG file")
    parts = list(chunks(data))
    header = dict(parts)[b"IHDR"]
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if (depth, colour, interlace) != (8, 6, 0):
        sys.exit(f"{path}: only 8-bit RGBA without interlacing is handled")
    raw = zlib.decompress(b"".join(body for kind, body in parts if kind == b"IDAT"))
    rows = b"".join(b"\0" + row for row in unfiltered_rows(raw, width, height))
    out = [SIGNATURE]
    for kind, body in parts:
        if kind == b"IDAT":
            if rows is not None:
                out.append(chunk(b"IDAT", zlib.compress(rows, 0)))
                rows = None
        else:
            out.append(chunk(kind, body))
    with open(path, "wb") as file:
        file.write(b"".join(out))


if __name__ == "__main__":
    for name in sys.argv[1:]:
        store(name)
