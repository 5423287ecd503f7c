#!/usr/bin/env python3
"""Writes the generated pictures of the thesis screens: the sprites of the atlas "Thesis" (the
material ball, its glow and universal star, cards, frames, bars and buttons, all white so the
screens tint them), the study room's and the proposal's backgrounds, and the study room's icon of
the hub. Run once; the files are committed."""
import math
import os

from png import mix, write_png, write_rgba

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
ATLAS = os.path.join(ROOT, "Atlas", "Thesis")


def rounded(w, h, radius, border=0, shade=0.0):
    """A white rounded rectangle; an optional darker border and a soft top-to-bottom shade."""
    def pixel(x, y):
        cx, cy = abs(x - w / 2 + 0.5), abs(y - h / 2 + 0.5)
        dx, dy = max(cx - (w / 2 - radius), 0), max(cy - (h / 2 - radius), 0)
        d = math.hypot(dx, dy) - radius  # below 0 inside
        if d > 0:
            return (255, 255, 255, 0)
        alpha = int(255 * min(1.0, -d))
        v = 255 - int(shade * 60 * y / h)
        if border and (-d < border):
            v = int(v * 0.82)
        return (v, v, v, alpha)
    return pixel


def ball(size):
    def pixel(x, y):
        u, v = (x - size / 2 + 0.5) / (size / 2), (y - size / 2 + 0.5) / (size / 2)
        r = math.hypot(u, v)
        if r > 1:
            return (255, 255, 255, 0)
        light = max(0.0, 1 - math.hypot(u + 0.35, v + 0.35) * 1.1)
        edge = 1 - 0.35 * max(0.0, r - 0.55) / 0.45
        c = int(min(255, 215 * edge + 40 * light))
        hi = 255 if math.hypot(u + 0.38, v + 0.42) < 0.18 else c
        return (hi, hi, hi, int(255 * min(1.0, (1 - r) * size / 3)))
    return pixel


def glow(size):
    def pixel(x, y):
        r = math.hypot(x - size / 2 + 0.5, y - size / 2 + 0.5) / (size / 2)
        a = max(0.0, 1 - abs(r - 0.82) / 0.18)
        return (255, 255, 255, int(230 * a))
    return pixel


def star(size):
    def pixel(x, y):
        u, v = (x - size / 2 + 0.5) / (size / 2), -(y - size / 2 + 0.5) / (size / 2)
        a = math.atan2(v, u) - math.pi / 2
        r = math.hypot(u, v)
        k = math.cos(math.pi / 5) / math.cos((a % (2 * math.pi / 5)) - math.pi / 5)
        limit = 0.95 * (0.45 + 0.55 * (k - math.cos(math.pi / 5)) / (1 - math.cos(math.pi / 5)))
        inside = r < limit
        return (255, 255, 255, 255) if inside else (255, 255, 255, 0)
    return pixel


def ring_frame(w, h, width):
    inner = rounded(w - 2 * width, h - 2 * width, 14)
    outer = rounded(w, h, 18)
    def pixel(x, y):
        o = outer(x, y)
        if o[3] == 0:
            return o
        ix, iy = x - width, y - width
        if 0 <= ix < w - 2 * width and 0 <= iy < h - 2 * width and inner(ix, iy)[3] > 128:
            return (255, 255, 255, 0)
        return (255, 255, 255, 255)
    return pixel


def study_room_bg(w, h):
    wall, floor, desk, lamp = (236, 222, 196), (170, 128, 92), (128, 86, 56), (255, 236, 170)
    def pixel(x, y):
        t = y / h
        if t < 0.68:
            c = mix(wall, (222, 204, 172), t / 0.68)
            # two tall windows with a blue evening sky
            for wx in (0.18, 0.62):
                if wx * w < x < (wx + 0.2) * w and 0.12 * h < y < 0.5 * h:
                    c = mix((120, 160, 210), (250, 200, 150), (y - 0.12 * h) / (0.38 * h))
                    if abs(x - (wx + 0.1) * w) < 3 or abs(y - 0.31 * h) < 3:
                        c = (245, 240, 230)
            # warm light of hanging lamps
            for lx in (0.3, 0.7):
                d = math.hypot(x - lx * w, y - 0.08 * h) / (0.25 * w)
                c = mix(c, lamp, 0.35 * max(0.0, 1 - d))
            return c
        if t < 0.74:
            return desk if (x // 40) % 2 == 0 else mix(desk, (0, 0, 0), 0.08)
        return mix(floor, (120, 86, 60), (t - 0.74) / 0.26)
    return pixel


def proposal_bg(w, h):
    def pixel(x, y):
        c = mix((244, 236, 214), (214, 196, 160), y / h)
        if (y % 48) < 2:
            c = mix(c, (160, 180, 210), 0.5)  # ruled lines of a notebook
        if abs(x - 0.12 * w) < 2:
            c = (220, 120, 110)  # its margin
        return c
    return pixel


def study_icon(size):
    base = rounded(size, size, 26)
    def pixel(x, y):
        b = base(x, y)
        if b[3] == 0:
            return b
        u, v = (x - size / 2) / (size / 2), (y - size / 2) / (size / 2)
        c = mix((120, 170, 225), (70, 120, 190), (v + 1) / 2)
        if abs(v - 0.25) < 0.06 and abs(u) < 0.8:
            c = (255, 255, 255)  # the desk
        if -0.55 < v < 0.2 and abs(u) < 0.45 and abs(v + 0.15 - 0.3 * abs(u)) < 0.28 and abs(u) > 0.04:
            c = (255, 255, 255)  # an open book
        return c + (b[3],)
    return pixel


if __name__ == "__main__":
    write_rgba(os.path.join(ATLAS, "ball.png"), 128, 128, ball(128))
    write_rgba(os.path.join(ATLAS, "glow.png"), 128, 128, glow(128))
    write_rgba(os.path.join(ATLAS, "star.png"), 64, 64, star(64))
    write_rgba(os.path.join(ATLAS, "card.png"), 96, 96, rounded(96, 96, 16, border=3))
    write_rgba(os.path.join(ATLAS, "panel.png"), 128, 128, rounded(128, 128, 20, border=2, shade=0.2))
    write_rgba(os.path.join(ATLAS, "btn.png"), 96, 48, rounded(96, 48, 20, shade=0.6))
    write_rgba(os.path.join(ATLAS, "bar.png"), 64, 16, rounded(64, 16, 8))
    write_rgba(os.path.join(ATLAS, "frame.png"), 96, 96, ring_frame(96, 96, 6))
    write_png(os.path.join(ROOT, "MainBg", "bg_zixi.png"), 480, 270, study_room_bg(480, 270))
    write_png(os.path.join(ROOT, "MainBg", "bg_kaiti.png"), 480, 270, proposal_bg(480, 270))
    write_rgba(os.path.join(ROOT, "Atlas", "IconAdress", "icon_study.png"), 128, 128, study_icon(128))
