#!/usr/bin/env python3
"""Writes the generated pictures of the bag and the daily rewards: the item icons (Atlas/ItemIcon),
the costume marks of the sign-in and the lucky wheel's disc and pointer (Atlas/Lucky).
Shapes and gradients only. Run once; the files are committed."""
import math
import os

from png import mix, write_rgba

HERE = os.path.dirname(__file__)
ASSETS = os.path.join(HERE, "..", "..", "assets")
S = 96  # icons are drawn at their native size


def hexc(h):
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


# Shapes of an icon: each is (kind, colour, params) drawn in order over a transparent square.
def inside(kind, x, y, p):
    if kind == "circle":
        cx, cy, r = p
        return math.hypot(x - cx, y - cy) <= r
    if kind == "rect":
        x0, y0, x1, y1 = p
        return x0 <= x < x1 and y0 <= y < y1
    if kind == "ring":
        cx, cy, r0, r1 = p
        return r0 <= math.hypot(x - cx, y - cy) <= r1
    if kind == "tri":  # apex and base
        (ax, ay), (bx, by), (cx, cy) = p
        d = (by - cy) * (ax - cx) + (cx - bx) * (ay - cy)
        if d == 0:
            return False
        l1 = ((by - cy) * (x - cx) + (cx - bx) * (y - cy)) / d
        l2 = ((cy - ay) * (x - cx) + (ax - cx) * (y - cy)) / d
        return l1 >= 0 and l2 >= 0 and 1 - l1 - l2 >= 0
    return False


def icon(name, shapes, atlas="ItemIcon", size=S):
    cols = [(k, None if c == "00000000" else hexc(c), p) for k, c, p in shapes]

    def pixel(x, y):
        for kind, c, p in reversed(cols):
            if inside(kind, x, y, p):
                if c is None:
                    return (0, 0, 0, 0)
                shade = mix(c, tuple(int(v * 0.8) for v in c), y / size)
                return shade + (255,)
        return (0, 0, 0, 0)

    write_rgba(os.path.join(ASSETS, "Atlas", atlas, name + ".png"), size, size, pixel)


def shirt(c, trim):
    return [("rect", c, (24, 30, 72, 86)), ("tri", c, ((24, 20), (6, 44), (24, 50))), ("tri", c, ((72, 20), (90, 44), (72, 50))),
            ("rect", c, (24, 20, 72, 32)), ("tri", trim, ((48, 40), (38, 20), (58, 20)))]


def pants(c):
    return [("rect", c, (26, 14, 70, 34)), ("rect", c, (26, 30, 46, 86)), ("rect", c, (50, 30, 70, 86))]


def cup(c, liquid):
    return [("rect", c, (28, 26, 64, 82)), ("ring", c, (66, 50, 8, 14)), ("rect", liquid, (32, 30, 60, 40))]


def book(c, page):
    return [("rect", c, (22, 14, 74, 84)), ("rect", page, (28, 18, 72, 80)), ("rect", c, (28, 18, 34, 80))]


ICONS = {
    "item_1": [("rect", "3C6E9A", (14, 24, 82, 72)), ("circle", "F2D7B0", (34, 46, 10)), ("rect", "FFFFFF", (50, 38, 74, 44)), ("rect", "FFFFFF", (50, 52, 70, 58))],
    "item_2": cup("8B5A2B", "3A2414"),
    "item_3": shirt("D0604A", "F3E6CF") + [("rect", "8E3A2E", (24, 56, 72, 60)), ("rect", "8E3A2E", (46, 32, 50, 86))],
    "item_4": pants("4F86C6")[:1] + [("rect", "4F86C6", (26, 30, 46, 58)), ("rect", "4F86C6", (50, 30, 70, 58))],
    "item_5": [("rect", "5A5A66", (26, 12, 70, 86)), ("rect", "BFE3C0", (32, 18, 64, 36))] + [("rect", "E8E8F0", (32 + 12 * (i % 3), 42 + 12 * (i // 3), 40 + 12 * (i % 3), 50 + 12 * (i // 3))) for i in range(9)],
    "item_6": [("circle", "F3E6CF", (48, 56, 34)), ("circle", "E04848", (36, 50, 10)), ("circle", "F2B233", (58, 46, 10)), ("circle", "5BAE6A", (50, 66, 10))],
    "item_10": [("rect", "3C9AD8", (34, 22, 62, 84)), ("rect", "F2B233", (34, 44, 62, 58)), ("rect", "9A9AA6", (40, 12, 56, 22))],
    "item_11": [("rect", "6B3A1E", (18, 30, 78, 70)), ("rect", "8B5A2B", (22, 34, 46, 48)), ("rect", "8B5A2B", (50, 34, 74, 48)), ("rect", "D0604A", (18, 56, 78, 70))],
    "item_12": book("5BAE6A", "FFFFFF"),
    "item_20": shirt("F4F4F4", "C0C8D8"),
    "item_21": pants("3A5A8C"),
    "item_22": [("rect", "3A3A46", (8, 34, 88, 70))] + [("rect", "D8D8E0", (14 + 10 * i, 40, 21 + 10 * i, 47)) for i in range(7)] + [("rect", "D8D8E0", (24, 56, 72, 63))],
    "item_23": [("circle", "D0604A", (48, 54, 26)), ("rect", "00000000", (0, 54, 96, 96)), ("rect", "B04838", (40, 50, 90, 60))],
    "item_30": book("8C6BC8", "F3E6CF"),
    "item_31": [("rect", "F3D0DC", (20, 44, 76, 82)), ("rect", "FFFFFF", (20, 40, 76, 50)), ("rect", "F2B233", (46, 22, 50, 40)), ("circle", "E04848", (48, 20, 4))],
    "item_40": shirt("5A7AA8", "F3E6CF") + [("circle", "F2B233", (48, 58, 8))],
    "item_44": book("B04838", "F3E6CF") + [("rect", "F2B233", (40, 40, 66, 46))],
    "item_50": [("rect", "F2B233", (38, 10, 58, 80)), ("tri", "F2B233", ((48, 70), (38, 90), (58, 90))), ("circle", "D0604A", (48, 24, 5))],
    "item_53": [("rect", "3A3A46", (42, 10, 54, 70)), ("tri", "C08A20", ((48, 90), (42, 70), (54, 70)))],
    "item_58": [("ring", "3A3A46", (30, 52, 11, 15)), ("ring", "3A3A46", (66, 52, 11, 15)), ("rect", "3A3A46", (42, 48, 54, 52))],
    "item_85": [("circle", "B07A4A", (48, 56, 26)), ("circle", "B07A4A", (28, 28, 10)), ("circle", "B07A4A", (68, 28, 10)), ("circle", "3A2414", (40, 52, 4)), ("circle", "3A2414", (56, 52, 4)), ("circle", "E8C8A0", (48, 64, 8))],
    "item_86": [("rect", "4FA8A0", (32, 18, 64, 84)), ("rect", "2F7870", (30, 12, 66, 22)), ("rect", "FFFFFF", (36, 40, 60, 46))],
    "item_87": [("ring", "3A3A46", (48, 50, 26, 32)), ("rect", "00000000", (0, 50, 96, 96)), ("rect", "D0604A", (14, 46, 28, 74)), ("rect", "D0604A", (68, 46, 82, 74))],
    "item_98": book("5BAE6A", "FFFFFF") + [("circle", "F2B233", (62, 70, 12))],
    "item_99": book("8C6BC8", "FFFFFF") + [("circle", "F2B233", (62, 70, 14)), ("circle", "F2B233", (34, 26, 10))],
    "skin_0": shirt("F08CB0", "FFFFFF") + [("circle", "F2B233", (74, 20, 8))],
    "skin_3": shirt("6BC8B8", "FFFFFF") + [("circle", "F2B233", (74, 20, 8))],
}


def wheel(size=360):
    c = size / 2
    colours = [hexc(h) for h in ("F6D8A8", "F3E6CF", "F2C0A0", "F3E6CF")]

    def pixel(x, y):
        dx, dy = x - c, c - y
        r = math.hypot(dx, dy)
        if r > c - 1:
            return (0, 0, 0, 0)
        if r > c - 10:
            return hexc("B04838") + (255,)
        if r < 22:
            return hexc("D0604A") + (255,)
        # Twelve sectors centred on the slots, slot 0 under the pointer at the top.
        angle = (math.degrees(math.atan2(dx, dy)) + 15) % 360
        sector = int(angle // 30)
        base = colours[sector % 4]
        if abs(angle - sector * 30) < 0.8:
            return hexc("C9A46E") + (255,)
        return mix(base, (255, 255, 255), 0.25 * (1 - r / c)) + (255,)

    write_rgba(os.path.join(ASSETS, "Atlas", "Lucky", "wheel.png"), size, size, pixel)


for name, shapes in ICONS.items():
    icon(name, shapes)
wheel()
icon("pointer", [("tri", "D0604A", ((48, 92), (14, 8), (82, 8))), ("circle", "F2B233", (48, 22, 8))], atlas="Lucky")
