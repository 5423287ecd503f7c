#!/usr/bin/env python3
"""Writes the generated pictures of the academic screens: one icon per course of the catalogue
(assets/Atlas/ClassIcon/course_<id>.png) and the students' heads of the mid-term ranking
(assets/Atlas/HeadIcon/c_<n>.png). Run once; the files are committed."""
import csv
import math
import os

from png import write_png

HERE = os.path.dirname(__file__)
ROOT = os.path.join(HERE, "..", "..")

# A colour per college (the catalogue's CourseInSpecific) and a motif per position in its group.
COLLEGE = [(226, 150, 60), (90, 170, 120), (170, 110, 190), (70, 130, 210), (210, 90, 90)]
LEVEL_RING = [(255, 255, 255), (250, 220, 120), (255, 170, 90)]


def icon_pixel(college, motif, level):
    base = COLLEGE[college % len(COLLEGE)]
    ring = LEVEL_RING[level % len(LEVEL_RING)]
    size = 128

    def pixel(x, y):
        cx, cy = x - size / 2 + 0.5, y - size / 2 + 0.5
        # rounded square with a ring in the colour of the year level
        edge = max(abs(cx), abs(cy))
        corner = math.hypot(max(abs(cx) - 44, 0), max(abs(cy) - 44, 0))
        if edge > 62 or corner > 18:
            return (246, 240, 228)
        if edge > 56 or corner > 12:
            return ring
        shade = tuple(min(255, int(c * (1.0 - 0.15 * (cy + 60) / 120) + 30)) for c in base)
        u, v = cx / 34.0, cy / 34.0
        inside = False
        if motif == 0:  # an open book
            inside = abs(v) < 0.7 and abs(u) < 1.2 and abs(v - 0.15 * abs(u)) < 0.6 and abs(u) > 0.06
        elif motif == 1:  # a pencil
            inside = abs(u + v) < 0.35 and abs(u - v) < 1.6
        elif motif == 2:  # a star
            a = math.atan2(v, u)
            r = math.hypot(u, v)
            inside = r < 0.55 + 0.5 * (0.5 + 0.5 * math.cos(5 * a))
        elif motif == 3:  # a flask
            inside = (abs(u) < 0.25 and -1.0 < v < 0) or (v >= 0 and v < 1.0 and abs(u) < 0.25 + v * 0.7)
        else:  # an atom-like ring
            r = math.hypot(u, v * 1.8)
            inside = abs(r - 0.9) < 0.15 or math.hypot(u, v) < 0.25
        return (255, 255, 255) if inside else shade

    return pixel


def head_pixel(hair, skin=(250, 214, 180)):
    size = 128

    def pixel(x, y):
        cx, cy = x - 64 + 0.5, y - 64 + 0.5
        r = math.hypot(cx, cy)
        if r > 62:
            return (246, 240, 228)
        if r > 58:
            return (255, 255, 255)
        face = math.hypot(cx, (cy - 8) * 1.1)
        if face < 38:
            if math.hypot(cx - 14, cy - 4) < 5 or math.hypot(cx + 14, cy - 4) < 5:
                return (50, 40, 40)
            if abs(cy - 22) < 2.5 and abs(cx) < 10:
                return (200, 90, 90)
            return skin
        if cy < 10 and r < 50:
            return hair
        return (200, 226, 240)

    return pixel


def main():
    with open(os.path.join(ROOT, "assets", "Config", "courseElective.csv"), encoding="utf-8") as f:
        rows = list(csv.reader(f))[3:]
    for row in rows:
        if not row or not row[0].strip():
            continue
        course_id, image, college, level = int(row[0]), row[4], int(row[3] or 0), int(row[6] or 0)
        path = os.path.join(ROOT, "assets", "Atlas", "ClassIcon", image + ".png")
        write_png(path, 128, 128, icon_pixel(college, (course_id % 100 - 1) % 5, level))
    # c_0, the player, is drawn by make_title_pictures.py.
    hairs = {3: (140, 70, 40), 6: (30, 30, 40), 7: (190, 150, 80)}
    for n, hair in hairs.items():
        write_png(os.path.join(ROOT, "assets", "Atlas", "HeadIcon", f"c_{n}.png"), 128, 128, head_pixel(hair))


if __name__ == "__main__":
    main()
