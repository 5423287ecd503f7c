#!/usr/bin/env python3
"""Writes the pictures of the summer activities: the three status sheets' and the three
settlements' backgrounds, their bars, marks and icons (assets/Atlas/Summer/) and the icons of the
settlements' reward items (assets/Atlas/ItemIcon/item_<id>.png). Shapes and gradients only.
Run once; the files are committed."""
import math
import os

from png import mix, write_rgba

HERE = os.path.dirname(__file__)
ROOT = os.path.join(HERE, "..", "..")
SUMMER = os.path.join(ROOT, "assets", "Atlas", "Summer")
ITEMS = os.path.join(ROOT, "assets", "Atlas", "ItemIcon")


def rounded(w, h, radius, x, y):
    """Distance outside a rounded rectangle (<= 0 inside)."""
    cx, cy = abs(x - w / 2 + 0.5) - (w / 2 - radius), abs(y - h / 2 + 0.5) - (h / 2 - radius)
    return math.hypot(max(cx, 0), max(cy, 0)) + min(max(cx, cy), 0) - radius


def card(w, h, top, bottom, border, motif):
    """A rounded card with a vertical gradient, a border and a faint motif."""
    def pixel(x, y):
        d = rounded(w, h, 28, x, y)
        if d > 0:
            return (0, 0, 0, 0)
        if d > -6:
            return border + (255,)
        c = mix(top, bottom, y / h)
        if motif(x, y):
            c = mix(c, (255, 255, 255), 0.18)
        return c + (255,)
    return pixel


def steam(x, y):  # wavy lines rising from a pot
    return abs(math.sin(x / 22.0) * 10 + (y % 90) - 45) < 2.5 and (x // 60) % 3 == 0


def rocks(x, y):  # scattered stones in a tunnel wall
    gx, gy = (x % 70) - 35, (y % 60) - 30
    return math.hypot(gx * 1.3, gy) < 14 and ((x // 70 + y // 60) % 2 == 0)


def coins(x, y):  # a grid of coin rings
    gx, gy = (x % 80) - 40, (y % 80) - 40
    return abs(math.hypot(gx, gy) - 16) < 2.5


def confetti(x, y):
    return ((x * 7 + y * 13) % 97) < 2


def bar(w, h):
    """A white rounded bar, tinted by the layout."""
    def pixel(x, y):
        return (255, 255, 255, 255) if rounded(w, h, h / 2 - 1, x, y) <= 0 else (0, 0, 0, 0)
    return pixel


def stamp(size, colour):
    """A round stamp with a tick: an area finished, a goal reached."""
    def pixel(x, y):
        cx, cy = x - size / 2 + 0.5, y - size / 2 + 0.5
        r = math.hypot(cx, cy)
        if r > size / 2 - 1:
            return (0, 0, 0, 0)
        u, v = cx / (size / 2), cy / (size / 2)
        # tick: short stroke down-right then long stroke up-right (y grows downwards)
        short = abs((v - 0.05) - (u + 0.35)) < 0.16 and -0.55 < u < -0.1
        long_ = abs((v - 0.35) + (u + 0.1) * 1.2) < 0.16 and -0.15 < u < 0.6
        if short or long_:
            return (255, 255, 255, 255)
        if r > size / 2 - 9:
            return mix(colour, (255, 255, 255), 0.3) + (255,)
        return colour + (255,)
    return pixel


def coin(size):
    def pixel(x, y):
        r = math.hypot(x - size / 2 + 0.5, y - size / 2 + 0.5)
        if r > size / 2 - 1:
            return (0, 0, 0, 0)
        if r > size / 2 - 7:
            return (196, 140, 30, 255)
        return mix((255, 222, 90), (240, 180, 40), r / size * 2) + (255,)
    return pixel


def book(size):
    def pixel(x, y):
        u, v = (x - size / 2) / size, (y - size / 2) / size
        if abs(v) > 0.32 or abs(u) > 0.42:
            return (0, 0, 0, 0)
        if abs(u) < 0.025:
            return (120, 70, 40, 255)
        if abs(v) > 0.27 or abs(u) > 0.37:
            return (150, 90, 50, 255)
        line = int((v + 0.3) * 40) % 4 == 0 and 0.06 < abs(u) < 0.32
        return (200, 190, 170, 255) if line else (250, 244, 228, 255)
    return pixel


def item(size, ground, draw):
    def pixel(x, y):
        d = rounded(size, size, 22, x, y)
        if d > 0:
            return (0, 0, 0, 0)
        u, v = (x - size / 2) / (size / 2), (y - size / 2) / (size / 2)
        if draw(u, v):
            return (255, 255, 255, 255)
        return mix(ground, (40, 40, 40), 0.25 * (v + 1) / 2) + (255,)
    return pixel


def apron(u, v):  # a work shirt
    body = abs(u) < 0.45 and -0.35 < v < 0.7
    sleeves = abs(v + 0.2) < 0.18 and abs(u) < 0.72
    collar = abs(u) < 0.12 and v < -0.2
    return (body or sleeves) and not collar


def medal(u, v):
    return math.hypot(u, v - 0.2) < 0.45 or (abs(u) < 0.18 + (v + 0.8) * 0.1 and -0.8 < v < -0.15)


def shovel(u, v):
    blade = abs(u - 0.35) < 0.22 + (v - 0.3) * 0.1 and 0.2 < v < 0.75 and abs(u - 0.35) < 0.3
    shaft = abs(u + v - 0.35) < 0.1 and -0.8 < v < 0.3
    grip = abs(v + 0.75) < 0.08 and -0.55 < u < 0.2
    return blade or shaft or grip


def badge(u, v):
    frame = abs(u) < 0.5 and abs(v - 0.1) < 0.6
    hole = abs(u) < 0.12 and abs(v + 0.38) < 0.05
    photo = abs(u + 0.18) < 0.18 and abs(v) < 0.2
    return frame and not hole and not photo


def main():
    pictures = {
        "sheet_restaurant": (460, 520, card(460, 520, (255, 236, 214), (246, 196, 160), (200, 80, 50), steam)),
        "sheet_trip": (460, 520, card(460, 520, (226, 214, 190), (160, 140, 110), (110, 84, 52), rocks)),
        "sheet_bank": (460, 520, card(460, 520, (226, 238, 252), (176, 200, 236), (50, 90, 160), coins)),
        "cal_restaurant": (700, 460, card(700, 460, (255, 244, 228), (250, 214, 180), (196, 70, 44), confetti)),
        "cal_trip": (700, 460, card(700, 460, (240, 232, 212), (200, 184, 150), (110, 84, 52), confetti)),
        "cal_bank": (700, 460, card(700, 460, (238, 244, 255), (196, 214, 242), (50, 90, 160), confetti)),
        "meeting": (700, 460, card(700, 460, (244, 248, 255), (214, 226, 246), (40, 70, 130), coins)),
        "bar": (200, 24, bar(200, 24)),
        "mark_done": (96, 96, stamp(96, (214, 64, 52))),
        "goal_tick": (64, 64, stamp(64, (64, 170, 90))),
        "coin": (64, 64, coin(64)),
        "shuchong": (64, 64, book(64)),
    }
    for name, (w, h, pixel) in pictures.items():
        write_rgba(os.path.join(SUMMER, name + ".png"), w, h, pixel)
    rewards = {
        68: ((214, 92, 60), apron),
        73: ((220, 170, 40), medal),
        75: ((120, 100, 70), shovel),
        84: ((60, 110, 190), badge),
    }
    for item_id, (ground, draw) in rewards.items():
        write_rgba(os.path.join(ITEMS, "item_%d.png" % item_id), 128, 128, item(128, ground, draw))


if __name__ == "__main__":
    main()
