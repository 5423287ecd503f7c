#!/usr/bin/env python3
"""Writes the pictures of the graduation report and the endings gallery (Atlas/Ending): the
report's certificate paper and its seal, the gallery's backdrop and card, the career and life
marks, the lock and the progress bar. Shapes and gradients only. Run once; the files are
committed."""
import math
import os

from png import mix, write_png, write_rgba

HERE = os.path.dirname(__file__)
OUT = os.path.join(HERE, "..", "..", "assets", "Atlas", "Ending")


def hexc(h):
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def path(name):
    return os.path.join(OUT, name + ".png")


def certificate():
    """Cream paper with a red double border and a faint campus skyline at the foot."""
    w, h = 800, 480
    paper, edge, red = hexc("FBF3DF"), hexc("EAD9B0"), hexc("B8322A")

    def pixel(x, y):
        d = min(x, y, w - 1 - x, h - 1 - y)
        if 10 <= d < 16 or 22 <= d < 24:
            return red
        c = mix(paper, edge, (1 - d / 120) if d < 120 else 0)
        # Skyline: a hall with a dome and two towers, in a pale ink.
        base = h - 40
        hall = 300 <= x < 500 and base - 60 <= y < base
        dome = math.hypot(x - 400, y - (base - 60)) < 40 and y < base - 60
        towers = (250 <= x < 280 or 520 <= x < 550) and base - 100 <= y < base
        if hall or dome or towers:
            return mix(c, hexc("C9A46A"), 0.35)
        return c
    write_png(path("report_bg"), w, h, pixel)


def seal():
    """A round red stamp with a star."""
    s = 160
    red = hexc("C8322B")

    def pixel(x, y):
        r = math.hypot(x - s / 2, y - s / 2)
        if r > s / 2 - 2:
            return (0, 0, 0, 0)
        if s / 2 - 14 < r or r < s / 2 - 22:
            ang = math.atan2(y - s / 2, x - s / 2)
            star = 30 + 18 * math.cos(5 * (ang + math.pi / 2))
            if r < s / 2 - 22 and r > star:
                return (0, 0, 0, 0)
            return red + (225,)
        return (0, 0, 0, 0)
    write_rgba(path("seal"), s, s, pixel)


def gallery_bg():
    """Dusk sky over a graduation lawn with caps thrown in the air."""
    w, h = 960, 540
    top, low, lawn = hexc("2B3A67"), hexc("F2A65A"), hexc("5E8C4A")
    caps = [(150, 120), (300, 70), (700, 90), (820, 150), (520, 130)]

    def pixel(x, y):
        for cx, cy in caps:
            if abs(x - cx) + abs(y - cy) * 2 < 28:
                return hexc("1E1E28")
        if y > 430:
            return mix(lawn, hexc("3F6A33"), (y - 430) / 110)
        return mix(top, low, y / 430)
    write_png(path("gallery_bg"), w, h, pixel)


def card():
    """A rounded card: a light face with a coloured band along the top."""
    w, h = 300, 200
    face, band, rim = hexc("FFF8EC"), hexc("E9B872"), hexc("8A5A2B")

    def pixel(x, y):
        r = 18
        cx = min(max(x, r), w - 1 - r)
        cy = min(max(y, r), h - 1 - r)
        d = math.hypot(x - cx, y - cy)
        if d > r:
            return (0, 0, 0, 0)
        if d > r - 3 or x < 3 or y < 3 or x > w - 4 or y > h - 4:
            return rim + (255,)
        return (band if y < 46 else face) + (255,)
    write_rgba(path("card"), w, h, pixel)


def mark(name, colour, shape):
    s = 64
    c = hexc(colour)

    def pixel(x, y):
        u, v = (x - s / 2) / (s / 2), (y - s / 2) / (s / 2)
        inside = shape(u, v)
        if math.hypot(u, v) > 0.98:
            return (0, 0, 0, 0)
        if inside:
            return (255, 255, 255, 255)
        return c + (255,)
    write_rgba(path(name), s, s, pixel)


def briefcase(u, v):
    body = -0.55 < u < 0.55 and -0.25 < v < 0.45
    handle = -0.22 < u < 0.22 and -0.45 < v < -0.25 and not (-0.12 < u < 0.12 and v > -0.37)
    return body or handle


def heart(u, v):
    v = -v + 0.1
    return (u * u + v * v - 0.25) ** 3 - u * u * v ** 3 * 1.2 < 0


def lock():
    """A padlock over a translucent veil, laid on a locked card."""
    w, h = 300, 200

    def pixel(x, y):
        # Below the card's name, so the name of a locked ending still reads.
        u, v = x - w / 2, y - h / 2 - 44
        body = -28 < u < 28 and -6 < v < 36
        ring = 16 < math.hypot(u, v + 6) < 25 and v < -6
        hole = math.hypot(u, v - 16) < 7
        if (body and not hole) or ring:
            return (250, 230, 160, 255)
        return (40, 40, 56, 150)
    write_rgba(path("lock"), w, h, pixel)


def bar():
    """The fill of the progress bar: a warm gradient with a light stripe."""
    w, h = 256, 32

    def pixel(x, y):
        c = mix(hexc("F7C948"), hexc("E8773A"), x / w)
        if 6 <= y < 11:
            c = mix(c, (255, 255, 255), 0.45)
        return c
    write_png(path("bar"), w, h, pixel)


if __name__ == "__main__":
    certificate()
    seal()
    gallery_bg()
    card()
    mark("mark_career", "3C6E9A", briefcase)
    mark("mark_life", "D45B7A", heart)
    lock()
    bar()
