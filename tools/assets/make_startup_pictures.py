#!/usr/bin/env python3
"""Writes the generated pictures of start-up: the four opening-comic pages
(assets/Atlas/ManHua/manhua_0..3.png) and the local server's activity banner
(tools/devserver/static/banner.png). Run once; the files are committed."""
import math
import os

from png import mix, write_png

HERE = os.path.dirname(__file__)
ROOT = os.path.join(HERE, "..", "..")


W, H = 960, 540
INK = (40, 32, 28)
PAPER = (250, 244, 230)

# Each page: sky colours, and the shapes of its scene (drawn inside a framed panel).
PAGES = [
    # 0: a summer morning, the acceptance letter (a sun and a red envelope).
    dict(top=(255, 214, 150), bottom=(255, 246, 214),
         circles=[(700, 150, 70, (255, 170, 60))], rects=[(330, 280, 300, 170, (210, 60, 50)), (350, 300, 260, 20, (250, 220, 120))]),
    # 1: the train to the city (a long carriage with windows).
    dict(top=(150, 200, 240), bottom=(220, 238, 250),
         circles=[(180, 120, 40, (255, 255, 255)), (240, 110, 50, (255, 255, 255))],
         rects=[(120, 300, 720, 120, (60, 120, 90))] + [(150 + i * 120, 320, 80, 50, (220, 240, 250)) for i in range(6)]),
    # 2: the campus gate (two pillars and a beam, buildings behind).
    dict(top=(170, 210, 170), bottom=(236, 246, 226),
         circles=[],
         rects=[(160, 200, 120, 180, (180, 180, 200)), (680, 180, 140, 200, (180, 180, 200)),
                (330, 200, 60, 260, (150, 70, 50)), (570, 200, 60, 260, (150, 70, 50)), (310, 170, 340, 50, (150, 70, 50))]),
    # 3: the dormitory at night (a moon and lit windows).
    dict(top=(30, 40, 90), bottom=(90, 90, 150),
         circles=[(760, 110, 50, (250, 245, 200))],
         rects=[(240, 180, 480, 300, (70, 70, 90))] + [(280 + (i % 4) * 110, 210 + (i // 4) * 90, 60, 50, (255, 220, 120)) for i in range(12)]),
]


def page_pixel(page):
    def pixel(x, y):
        margin = 30
        if x < margin or y < margin or x >= W - margin or y >= H - margin:
            return PAPER
        if x < margin + 6 or y < margin + 6 or x >= W - margin - 6 or y >= H - margin - 6:
            return INK
        c = mix(page["top"], page["bottom"], (y - margin) / (H - 2 * margin))
        for (cx, cy, r, col) in page["circles"]:
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                c = col
        for (rx, ry, rw, rh, col) in page["rects"]:
            if rx <= x < rx + rw and ry <= y < ry + rh:
                c = col
        # Ground line.
        if y > H - margin - 60:
            c = mix(c, (120, 100, 80), 0.5)
        return c
    return pixel


for i, page in enumerate(PAGES):
    write_png(os.path.join(ROOT, "assets", "Atlas", "ManHua", "manhua_%d.png" % i), W, H, page_pixel(page))


def banner(x, y):
    c = mix((255, 120, 90), (255, 200, 120), y / 700)
    # Rays from the top centre.
    angle = math.atan2(y + 40, x - 250)
    if int(angle * 24 / math.pi) % 2 == 0:
        c = mix(c, (255, 255, 255), 0.18)
    if (x - 250) ** 2 + (y - 330) ** 2 <= 130 ** 2:
        c = (255, 245, 220)
    if 100 <= x < 400 and 540 <= y < 620:
        c = (200, 50, 60)
    return c


write_png(os.path.join(ROOT, "tools", "devserver", "static", "banner.png"), 500, 700, banner)
