#!/usr/bin/env python3
"""Draws the launcher's icon (a quill-blue tile with a white Q) as a
multi-size .ico with 32-bit images, supersampled so every size is crisp.
The 256-pixel frame is stored as PNG, which Windows reads since Vista: as a
bitmap it would be most of the icon's size and a large part of the .exe's."""
import math
import struct
import sys
import zlib


def coverage(size, x, y):
    """How much of pixel (x, y) the artwork covers, for one 4x4-sampled pixel."""
    tile = q = 0.0
    n = 4
    for sy in range(n):
        for sx in range(n):
            u = (x + (sx + 0.5) / n) / size
            v = (y + (sy + 0.5) / n) / size
            # Rounded square tile.
            r = 0.18
            dx = max(abs(u - 0.5) - (0.5 - r) + 0.02, 0.0)
            dy = max(abs(v - 0.5) - (0.5 - r) + 0.02, 0.0)
            if dx * dx + dy * dy <= r * r:
                tile += 1
                # Ring of the Q.
                d = math.hypot(u - 0.5, v - 0.47)
                ring = 0.19 <= d <= 0.30
                # Its tail, a thick stroke down to the right.
                t = ((u - 0.52) + (v - 0.60)) / 2
                px, py = 0.52 + t, 0.60 + t
                tail = 0 <= t <= 0.16 and math.hypot(u - px, v - py) <= 0.055
                if ring or tail:
                    q += 1
    return tile / (n * n), q / (n * n)


def pixel(size, x, y):
    """The pixel's blue, green, red and alpha."""
    tile, q = coverage(size, x, y)
    base = (0x8A, 0x4E, 0x1F)  # BGR of a deep quill blue
    b, g, r = (int(c + (255 - c) * (q / tile if tile else 0)) for c in base)
    return b, g, r, int(round(255 * tile))


def image(size):
    rows = []
    for y in range(size - 1, -1, -1):  # bottom-up DIB
        row = bytearray()
        for x in range(size):
            row += bytes(pixel(size, x, y))
        rows.append(bytes(row))
    pixels = b"".join(rows)
    mask_row = ((size + 31) // 32) * 4
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(pixels), 0, 0, 0, 0)
    return header + pixels + bytes(mask_row * size)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def filtered(kind, row, prev):
    """One PNG scanline under filter kind (4 bytes per pixel)."""
    out = bytearray(len(row))
    for i, v in enumerate(row):
        a = row[i - 4] if i >= 4 else 0
        b = prev[i]
        c = prev[i - 4] if i >= 4 else 0
        predictor = (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]
        out[i] = (v - predictor) & 0xFF
    return out


def png(size):
    """The image as an RGBA PNG, each row under the filter that suits it best
    (the usual smallest-sum-of-differences choice)."""
    raw = bytearray()
    prev = bytes(size * 4)
    for y in range(size):  # top-down
        row = bytearray()
        for x in range(size):
            b, g, r, a = pixel(size, x, y)
            row += bytes((r, g, b, a))
        candidates = [filtered(k, row, prev) for k in range(5)]
        cost = [sum(v if v < 128 else 256 - v for v in c) for c in candidates]
        best = cost.index(min(cost))
        raw += bytes([best]) + candidates[best]
        prev = row

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))


def main(path):
    sizes = [16, 20, 24, 32, 40, 48, 64, 256]
    images = [png(s) if s == 256 else image(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for s, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", s % 256, s % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(out + b"".join(images))


if __name__ == "__main__":
    main(sys.argv[1])
