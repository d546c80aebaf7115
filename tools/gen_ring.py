#!/usr/bin/python3
"""Draw ICONS/ring.png, the white ring of the pad screen's volume knob.

The knob tints it: a dim copy is the scale, an orange copy filled round
from the top is the arc. Plain Python (zlib), no imaging library:

    /usr/bin/python3 tools/gen_ring.py            # writes assets/ICONS/
    /usr/bin/python3 tools/gen_ring.py OUT_DIR
"""
import math
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets", "ICONS")
SIZE = 256
OUTER, INNER = 126.0, 98.0


def alpha(x, y):
    # Coverage of the pixel's centre, softened over one pixel at both edges.
    r = math.hypot(x + 0.5 - SIZE / 2, y + 0.5 - SIZE / 2)
    a = min(OUTER - r + 0.5, r - INNER + 0.5)
    return int(round(255 * max(0.0, min(1.0, a))))


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    rows = bytearray()
    for y in range(SIZE):
        rows.append(0)
        for x in range(SIZE):
            rows += bytes((255, 255, 255, alpha(x, y)))
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "ring.png"), "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
