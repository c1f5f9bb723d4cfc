#!/usr/bin/env python3
"""Draws the launcher's icon (a quill-blue tile with a white Q) as a
multi-size .ico with 32-bit images, supersampled so every size is crisp."""
import math
import struct
import sys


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


def image(size):
    rows = []
    for y in range(size - 1, -1, -1):  # bottom-up DIB
        row = bytearray()
        for x in range(size):
            tile, q = coverage(size, x, y)
            base = (0x8A, 0x4E, 0x1F)  # BGR of a deep quill blue
            b, g, r = (int(c + (255 - c) * (q / tile if tile else 0)) for c in base)
            row += bytes((b, g, r, int(round(255 * tile))))
        rows.append(bytes(row))
    pixels = b"".join(rows)
    mask_row = ((size + 31) // 32) * 4
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(pixels), 0, 0, 0, 0)
    return header + pixels + bytes(mask_row * size)


def main(path):
    sizes = [16, 20, 24, 32, 40, 48, 64, 256]
    images = [image(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for s, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", s % 256, s % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(out + b"".join(images))


if __name__ == "__main__":
    main(sys.argv[1])
