"""PNG writing and colour mixing shared by the picture scripts of tools/assets."""
import os
import struct
import zlib


def _write(path, width, height, pixel, colour_type):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def write_png(path, width, height, pixel):
    """An RGB picture; pixel(x, y) gives (r, g, b)."""
    _write(path, width, height, pixel, 2)


def write_rgba(path, width, height, pixel):
    """An RGBA picture; pixel(x, y) gives (r, g, b, a)."""
    _write(path, width, height, pixel, 6)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(len(a)))
