#!/usr/bin/env python3
"""Writes the generated pictures of the self-study mini-game: its background (MainBg/bg_study),
the colour and shape wheels, their pointer, the feedback bursts, the lanes,
the skill slots, the teacher's bubble and the notebook page of the result
(assets/Atlas/SelfStudy/). Shapes and gradients only. Run once; the files are committed."""
import math
import os

from png import mix, write_png, write_rgba

HERE = os.path.dirname(__file__)
ASSETS = os.path.join(HERE, "..", "..", "assets")
ATLAS = os.path.join(ASSETS, "Atlas", "SelfStudy")

# The piece palette, by colour index.
PALETTE = [(35, 118, 210), (91, 179, 119), (189, 169, 5), (241, 101, 82), (70, 184, 188), (178, 90, 177)]
# The shape under the pointer when a wheel has turned by 0, 60, ..., 300 degrees.
SHAPE_AT = [5, 0, 1, 4, 2, 3]
CLEAR = (0, 0, 0, 0)


def polygon_inside(u, v, n, rotation=0.0, r=1.0):
    """Point (u, v) inside a regular n-gon of circumradius r, a vertex at the top."""
    sector = 2 * math.pi / n
    a = math.atan2(u, v) - rotation + sector / 2  # a vertex, not an edge, at the top
    a = (a + sector / 2) % sector - sector / 2
    return math.hypot(u, v) * math.cos(a) <= r * math.cos(math.pi / n)


def star_inside(u, v, r=1.0):
    a = math.atan2(u, v)
    d = math.hypot(u, v)
    k = (a % (2 * math.pi / 5)) / (2 * math.pi / 5)
    edge = r * (0.45 + 0.55 * abs(1 - 2 * k))
    return d <= edge


def shape_inside(shape, u, v, r=1.0):
    """The six item shapes: 0 triangle, 1 rhombus, 2 circle, 3 square, 4 hexagon, 5 star."""
    if shape == 0:
        return polygon_inside(u, v + 0.15 * r, 3, r=r * 1.05)
    if shape == 1:
        return abs(u) / (0.75 * r) + abs(v) / r <= 1
    if shape == 2:
        return math.hypot(u, v) <= r * 0.92
    if shape == 3:
        return max(abs(u), abs(v)) <= r * 0.78
    if shape == 4:
        return polygon_inside(u, v, 6, r=r)
    return star_inside(u, v, r=r * 1.05)


def soft(inside_fn, size, colour, outline=None, width=0.0):
    """Anti-aliased mask of inside_fn(u, v) over [-1, 1]^2 by 3x3 samples."""
    def pixel(x, y):
        hits = border = 0
        for sx in range(3):
            for sy in range(3):
                u = (x + (sx + 0.5) / 3) / size * 2 - 1
                v = 1 - (y + (sy + 0.5) / 3) / size * 2
                if inside_fn(u, v, 1.0):
                    hits += 1
                    if outline and not inside_fn(u, v, 1.0 - width):
                        border += 1
        if hits == 0:
            return CLEAR
        c = outline if outline and border * 2 > hits else colour
        return c + (int(255 * hits / 9),)
    return pixel


def colour_wheel():
    size = 256

    def pixel(x, y):
        u, v = (x + 0.5) / size * 2 - 1, 1 - (y + 0.5) / size * 2
        d = math.hypot(u, v)
        if d > 0.98:
            return CLEAR
        if d > 0.92:
            return (255, 250, 240, 255)
        if d < 0.22:
            return (255, 250, 240, 255)
        clockwise = math.degrees(math.atan2(u, v)) % 360
        sector = int(((clockwise + 30) % 360) // 60)
        edge = abs(((clockwise + 30) % 60) - 30)
        c = PALETTE[sector]
        if edge > 28.5:
            return (255, 250, 240, 255)
        return mix(c, tuple(min(255, int(k * 1.15) + 20) for k in c), (0.92 - d) / 0.7) + (255,)
    write_rgba(os.path.join(ATLAS, "wheel_colour.png"), size, size, pixel)


def shape_wheel():
    size = 256
    centres = []
    for step in range(6):
        a = math.radians(step * 60)  # clockwise from the top
        centres.append((SHAPE_AT[step], 0.6 * math.sin(a), 0.6 * math.cos(a)))

    def pixel(x, y):
        u, v = (x + 0.5) / size * 2 - 1, 1 - (y + 0.5) / size * 2
        d = math.hypot(u, v)
        if d > 0.98:
            return CLEAR
        if d > 0.92:
            return (122, 82, 48, 255)
        for shape, cu, cv in centres:
            if shape_inside(shape, (u - cu) / 0.24, (v - cv) / 0.24):
                return (90, 70, 52, 255)
        clockwise = math.degrees(math.atan2(u, v)) % 360
        edge = abs(((clockwise + 30) % 60) - 30)
        if edge > 29 and d > 0.22:
            return (214, 190, 150, 255)
        return mix((250, 238, 214), (236, 214, 176), d) + (255,)
    write_rgba(os.path.join(ATLAS, "wheel_shape.png"), size, size, pixel)


def pointer():
    size = 64

    def inside(u, v, r):
        # a downward triangle
        return polygon_inside(u, -v - 0.2, 3, r=r * 0.9)
    write_rgba(os.path.join(ATLAS, "pointer.png"), size, size, soft(inside, size, (255, 255, 255), (200, 200, 200), 0.2))


def burst(name, inner, outer):
    size = 256

    def pixel(x, y):
        u, v = (x + 0.5) / size * 2 - 1, 1 - (y + 0.5) / size * 2
        a = math.atan2(v, u)
        d = math.hypot(u, v)
        edge = 0.72 + 0.22 * abs(math.cos(6 * a))
        if d > edge:
            return CLEAR
        alpha = 255 if d < edge - 0.03 else int(255 * (edge - d) / 0.03)
        return mix(inner, outer, d / edge) + (alpha,)
    write_rgba(os.path.join(ATLAS, name + ".png"), size, size, pixel)


def lane():
    w, h = 64, 256

    def pixel(x, y):
        side = min(x, w - 1 - x)
        a = 70 if side > 3 else 140
        return mix((255, 255, 255), (210, 230, 255), y / h) + (a,)
    write_rgba(os.path.join(ATLAS, "lane.png"), w, h, pixel)


def skill_slot():
    size = 128

    def frame(x, y):
        u, v = (x + 0.5) / size * 2 - 1, 1 - (y + 0.5) / size * 2
        d = math.hypot(u, v)
        if d > 0.98:
            return CLEAR
        if d > 0.86:
            return (250, 210, 120, 255)
        return mix((120, 180, 240), (60, 110, 200), d) + (255,)
    write_rgba(os.path.join(ATLAS, "skill.png"), size, size, frame)

    def mask(x, y):
        u, v = (x + 0.5) / size * 2 - 1, 1 - (y + 0.5) / size * 2
        return (40, 40, 40, 170) if math.hypot(u, v) <= 0.98 else CLEAR
    write_rgba(os.path.join(ATLAS, "skill_mask.png"), size, size, mask)


def bubble():
    w, h = 320, 160

    def pixel(x, y):
        u, v = x - w / 2, y - (h - 30) / 2
        if y >= h - 34:  # the tail, towards the teacher below-left
            t = (y - (h - 34)) / 34
            return (255, 255, 255, 255) if 40 + 20 * t <= x <= 90 - 30 * t else CLEAR
        inside = (u / (w / 2 - 2)) ** 2 + (v / ((h - 34) / 2 - 2)) ** 2 <= 1
        return (255, 255, 255, 255) if inside else CLEAR
    write_rgba(os.path.join(ATLAS, "bubble.png"), w, h, pixel)


def notebook():
    w, h = 300, 220

    def pixel(x, y):
        if x < 26:
            return (236, 122, 92)
        if (y - 30) % 24 == 0 and y > 24:
            return (190, 214, 236)
        if x == 40:
            return (240, 150, 150)
        return (255, 250, 238)
    write_png(os.path.join(ATLAS, "result_frame.png"), w, h, pixel)


def background():
    w, h = 960, 540

    def pixel(x, y):
        # evening study hall: a warm wall, a blackboard band, rows of desks and a lamp glow
        if 60 <= y < 200 and 120 <= x < 840:
            if y < 66 or y >= 194 or x < 126 or x >= 834:
                return (138, 98, 62)
            return mix((48, 82, 68), (38, 66, 54), (y - 60) / 140)
        if y >= 330:
            row = (y - 330) // 52
            band = (y - 330) % 52
            if band < 14:
                return mix((176, 120, 72), (150, 100, 58), row / 4)
            return mix((92, 70, 58), (70, 54, 46), (y - 330) / 210)
        glow = max(0.0, 1 - math.hypot(x - 480, y - 20) / 520)
        return mix((236, 214, 176), (255, 236, 190), glow)
    write_png(os.path.join(ASSETS, "MainBg", "bg_study.png"), w, h, pixel)


def main():
    colour_wheel()
    shape_wheel()
    pointer()
    burst("effect_cool", (120, 210, 255), (40, 120, 230))
    burst("effect_good", (170, 240, 150), (60, 170, 80))
    burst("effect_perfect", (255, 236, 130), (250, 150, 40))
    burst("effect_miss", (210, 210, 210), (120, 120, 120))
    burst("effect_timeend", (255, 170, 150), (220, 70, 60))
    lane()
    skill_slot()
    bubble()
    notebook()
    background()


if __name__ == "__main__":
    main()
