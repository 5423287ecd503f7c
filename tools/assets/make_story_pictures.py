#!/usr/bin/env python3
"""Writes the story pictures under assets/ (run once; the files are committed): the speakers'
portraits (Atlas/PersonBody/c_<pic>.png) with their faces (Atlas/PersonFace/c_<pic>_<face>.png,
face 0 calm, 1 smiling), two backgrounds (MainBg/) and the frames of the celebration animation
(Animation/Spines/celebrate/) and the rain (Animation/Spines/rain/). Plain shapes drawn pixel by pixel; no outside art."""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) with y down from the top."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixel(x, y))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(chunk(b"IEND", b""))


def hex_rgb(h):
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def darker(c, f=0.6):
    return tuple(int(v * f) for v in c)


def ellipse(x, y, cx, cy, rx, ry):
    """Normalised distance: < 1 inside."""
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2


CLEAR = (0, 0, 0, 0)
SKIN = hex_rgb("F6D3B3")
OUTLINE = hex_rgb("3A2A2A")

# pic: hair colour, clothes colour, long hair, glasses
PEOPLE = {
    0: ("3B2A20", "4A7BD0", False, False),
    1: ("2A1E1A", "C9577A", True, False),
    101: ("1E1E28", "E07A2F", False, False),
    102: ("5A3A2A", "E98BA8", True, False),
    103: ("2C2C3A", "4F9D69", False, True),
    104: ("7A4A2A", "9A86D6", True, False),
    201: ("5A5A5A", "3A4660", False, True),
}

W, H = 360, 640
HEAD = (180, 175, 76, 88)


def body_pixel(hair, clothes, long_hair, glasses):
    def pixel(x, y):
        hx, hy, hrx, hry = HEAD
        # Glasses rings over the eyes.
        if glasses:
            for ex in (150, 210):
                d = math.hypot(x - ex, y - 182)
                if 17 <= d <= 21:
                    return OUTLINE + (255,)
            if 167 <= x <= 193 and 180 <= y <= 183:
                return OUTLINE + (255,)
        # Hair on top of the head (and down the sides for long hair).
        top = ellipse(x, y, hx, hy - 22, hrx + 12, hry - 4)
        if top < 1 and (y < hy - 30 or abs(x - hx) > hrx - 14):
            return (darker(hair, 0.8) if top > 0.9 else hair) + (255,)
        if long_hair and 96 <= x <= 264 and hy - 20 <= y <= hy + 150 and abs(x - hx) > hrx - 18:
            return hair + (255,)
        head = ellipse(x, y, hx, hy, hrx, hry)
        if head < 1:
            return (OUTLINE if head > 0.93 else SKIN) + (255,)
        # Neck and body.
        if 160 <= x <= 200 and hy + hry - 10 <= y <= 300:
            return darker(SKIN, 0.92) + (255,)
        top_y = 290
        if y >= top_y:
            half = 110 + (y - top_y) * 0.18
            shoulder = ellipse(x, y, hx, top_y + 60, half, 70)
            if abs(x - hx) <= half and (y >= top_y + 60 or shoulder < 1):
                edge = half - abs(x - hx) < 4 or (y < top_y + 60 and shoulder > 0.92)
                # A white collar opening in a V.
                if y < top_y + 70 and abs(x - hx) < (top_y + 70 - y) * 0.5:
                    return (OUTLINE if edge else (250, 250, 250)) + (255,)
                return (OUTLINE if edge else clothes) + (255,)
        return CLEAR
    return pixel


def face_pixel(smile):
    def pixel(x, y):
        for ex in (150, 210):
            if math.hypot(x - (ex + 3), y - 178) <= 3.2:
                return (255, 255, 255, 255)
            if ellipse(x, y, ex, 182, 8, 12) < 1:
                return (42, 32, 48, 255)
            if abs(y - (160 - (x - ex) * 0.12)) <= 2 and abs(x - ex) <= 13:
                return (60, 40, 35, 255)
        if smile:
            if y > 214 and 19 <= math.hypot(x - 180, y - 205) <= 23:
                return (150, 60, 60, 255)
            for bx in (132, 228):
                if ellipse(x, y, bx, 212, 16, 8) < 1:
                    return (240, 120, 130, 90)
        elif 168 <= x <= 192 and 222 <= y <= 225:
            return (150, 60, 60, 255)
        return CLEAR
    return pixel


def background_gate(x, y):
    w, h = 960, 540
    ground = 380
    if y < ground:
        t = y / ground
        sky = (int(120 + 100 * t), int(180 + 50 * t), int(240 - 10 * t))
        # The gate: two pillars and a lintel in red brick.
        if (300 <= x <= 350 or 610 <= x <= 660) and 150 <= y < ground:
            return (170, 70, 60, 255)
        if 280 <= x <= 680 and 120 <= y <= 175:
            return (150, 55, 50, 255) if y < 170 else (110, 40, 35, 255)
        if 390 <= x <= 570 and 132 <= y <= 162:
            return (240, 210, 120, 255)
        # Trees behind.
        for tx in (120, 200, 780, 860):
            if ellipse(x, y, tx, 300, 70, 80) < 1:
                return (70, 140, 80, 255)
        return sky + (255,)
    road = abs(x - w / 2) < (y - ground) * 1.6 + 120
    return ((200, 195, 185, 255) if road else (110, 170, 90, 255))


def background_dorm(x, y):
    if y > 430:
        return (150, 110, 80, 255) if (x // 80 + y // 40) % 2 else (140, 100, 72, 255)
    # A window with the evening sky.
    if 560 <= x <= 840 and 80 <= y <= 300:
        if 695 <= x <= 705 or 185 <= y <= 195 or x < 570 or x > 830 or y < 90 or y > 290:
            return (240, 240, 235, 255)
        t = (y - 80) / 220
        return (int(250 - 60 * t), int(170 - 40 * t), int(120 + 60 * t), 255)
    # A bunk bed.
    if 80 <= x <= 420 and (150 <= y <= 170 or 330 <= y <= 350):
        return (120, 80, 60, 255)
    if 80 <= x <= 420 and (120 <= y < 150 or 300 <= y < 330):
        return (90, 140, 200, 255)
    if (80 <= x <= 95 or 405 <= x <= 420) and 100 <= y <= 430:
        return (120, 80, 60, 255)
    return (235, 225, 205, 255)


def rain(frame):
    """Slanted streaks over a faint blue veil; three frames that loop as the streaks fall."""
    def pixel(x, y):
        u = (x + y // 3 + 7 * frame) % 37
        v = (y - 30 * frame) % 90
        if u < 2 and v < 28:
            return (200, 220, 240, 170)
        return (90, 110, 140, 40)
    return pixel


def burst(frame):
    def pixel(x, y):
        cx, cy = 150, 150
        d = math.hypot(x - cx, y - cy)
        radius = 30 + frame * 30
        colours = [(255, 209, 102), (224, 122, 47), (233, 139, 168), (58, 143, 183)]
        for k in range(12):
            a = k * math.pi / 6 + frame * 0.2
            px, py = cx + math.cos(a) * radius, cy + math.sin(a) * radius
            if math.hypot(x - px, y - py) <= 12 - frame * 1.5:
                c = colours[k % 4]
                return c + (255,)
        if d < 10:
            return (255, 255, 255, 255)
        return CLEAR
    return pixel


def main():
    for pic, (hair, clothes, long_hair, glasses) in PEOPLE.items():
        write_png(os.path.join(ROOT, "Atlas", "PersonBody", f"c_{pic}.png"), W, H,
                  body_pixel(hex_rgb(hair), hex_rgb(clothes), long_hair, glasses))
        for face, smile in ((0, False), (1, True)):
            write_png(os.path.join(ROOT, "Atlas", "PersonFace", f"c_{pic}_{face}.png"), W, H, face_pixel(smile))
    write_png(os.path.join(ROOT, "MainBg", "bg_gate.png"), 960, 540, background_gate)
    write_png(os.path.join(ROOT, "MainBg", "bg_dorm.png"), 960, 540, background_dorm)
    for frame in range(4):
        write_png(os.path.join(ROOT, "Animation", "Spines", "celebrate", f"play_{frame}.png"), 300, 300, burst(frame))
    for frame in range(3):
        write_png(os.path.join(ROOT, "Animation", "Spines", "rain", f"loop_{frame}.png"), 480, 270, rain(frame))
    with open(os.path.join(ROOT, "Animation", "Spines", "rain", "skeleton.json"), "w") as f:
        f.write('{"animations": [{"name": "loop", "duration": 0.45, "frames": ["loop_0", "loop_1", "loop_2"]}]}\n')


if __name__ == "__main__":
    main()
