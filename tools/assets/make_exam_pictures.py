#!/usr/bin/env python3
"""Writes the generated pictures of the final exam: the six target shapes, the pencil, the
launcher and its gauge (assets/Atlas/LittleGame/), the frames of the hit and explosion
animations (assets/Animation/Spines/TargetHit/) and the exam hall background
(assets/MainBg/bg_exam.png). Run once; the files are committed."""
import json
import math
import os

from png import mix, write_png, write_rgba

HERE = os.path.dirname(__file__)
ROOT = os.path.join(HERE, "..", "..")
ATLAS = os.path.join(ROOT, "assets", "Atlas", "LittleGame")
SPINE = os.path.join(ROOT, "assets", "Animation", "Spines", "TargetHit")
SHAPES = ["triangle", "rhombus", "circle", "square", "hexagon", "star"]


def polygon_radius(sides, angle, rot):
    """Distance to the edge of a regular polygon of circumradius 1 in direction angle."""
    step = 2 * math.pi / sides
    a = (angle - rot) % step - step / 2
    return math.cos(step / 2) / math.cos(a)


def inside(shape, u, v):
    """u, v in [-1, 1], y up; returns the signed margin (> 0 inside)."""
    r = math.hypot(u, v)
    a = math.atan2(v, u)
    if shape == "circle":
        edge = 0.92
    elif shape == "square":
        return 0.8 - max(abs(u), abs(v))
    elif shape == "rhombus":
        return 0.95 - (abs(u) / 0.75 + abs(v))
    elif shape == "triangle":
        edge = 0.98 * polygon_radius(3, a, math.pi / 2)
        v2 = v + 0.18
        return 0.98 * polygon_radius(3, math.atan2(v2, u), math.pi / 2) - math.hypot(u, v2)
    elif shape == "hexagon":
        edge = 0.92 * polygon_radius(6, a, 0)
    else:  # star
        k = 0.5 + 0.5 * math.cos(5 * (a - math.pi / 2))
        edge = 0.45 + 0.5 * k ** 1.6
    return edge - r


def shape_pixel(shape, size=160):
    def pixel(x, y):
        u = (x + 0.5) / size * 2 - 1
        v = 1 - (y + 0.5) / size * 2
        m = inside(shape, u, v)
        if m <= 0:
            return (0, 0, 0, 0)
        alpha = int(255 * min(1.0, m * size / 3))
        if m < 0.07:  # a darker rim, still tinted by the piece colour
            return (170, 170, 170, alpha)
        shine = max(0.0, 1 - math.hypot(u + 0.3, v - 0.35) / 0.9)
        c = mix((225, 225, 225), (255, 255, 255), shine)
        return c + (alpha,)
    return pixel


def pencil_pixel(w, h):
    def pixel(x, y):
        u = (x + 0.5) / w * 2 - 1
        t = (y + 0.5) / h  # 0 at the tip (top)
        half = 0.9 if t > 0.28 else 0.9 * t / 0.28
        if abs(u) > half:
            return (0, 0, 0, 0)
        if t < 0.1:
            return (60, 50, 50, 255)
        if t < 0.28:
            return (240, 205, 160, 255)
        if t > 0.9:
            return (235, 120, 140, 255)
        if t > 0.84:
            return (190, 190, 200, 255)
        stripe = (250, 196, 50) if abs(u) < 0.3 else (230, 170, 30)
        return stripe + (255,)
    return pixel


def launcher_pixel(size=200):
    def pixel(x, y):
        u = (x + 0.5) / size * 2 - 1
        v = 1 - (y + 0.5) / size * 2
        r = math.hypot(u, v)
        if abs(u) < 0.16 and 0 < v < 0.98:
            return mix((70, 90, 140), (120, 150, 210), v) + (255,)
        if r < 0.55:
            return mix((90, 110, 170), (50, 60, 100), r / 0.55) + (255,)
        return (0, 0, 0, 0)
    return pixel


def ring_pixel(size=240):
    def pixel(x, y):
        u = (x + 0.5) / size * 2 - 1
        v = 1 - (y + 0.5) / size * 2
        r = math.hypot(u, v)
        if 0.78 < r < 0.98:
            return (255, 120, 60, 255)
        return (0, 0, 0, 0)
    return pixel


def burst_pixel(step, steps, colour, size=128, rays=8):
    grow = (step + 1) / steps

    def pixel(x, y):
        u = (x + 0.5) / size * 2 - 1
        v = 1 - (y + 0.5) / size * 2
        r = math.hypot(u, v)
        a = math.atan2(v, u)
        ray = 0.5 + 0.5 * math.cos(rays * a)
        reach = grow * (0.55 + 0.45 * ray)
        if r > reach:
            return (0, 0, 0, 0)
        fade = 1 - grow * 0.6
        c = mix((255, 255, 230), colour, r / max(reach, 0.01))
        return c + (int(255 * fade * (1 - r / max(reach, 0.01)) ** 0.5),)
    return pixel


def background_pixel(w, h):
    def pixel(x, y):
        t = y / h
        wall = mix((214, 226, 240), (182, 198, 222), t)
        # a blackboard across the top and rows of desks below
        if 0.06 < t < 0.3 and 0.2 < x / w < 0.8:
            return (46, 84, 70) if not (0.065 < t < 0.295 and 0.205 < x / w < 0.795) else (58, 104, 86)
        if t > 0.72:
            row = int((t - 0.72) / 0.07)
            desk = mix((196, 150, 100), (160, 116, 76), (t - 0.72) / 0.28)
            return desk if (x // 90 + row) % 2 else mix(desk, (120, 90, 60), 0.2)
        grid = (x % 120 < 2) or (y % 120 < 2)
        return mix(wall, (255, 255, 255), 0.15) if grid else wall
    return pixel


def main():
    for i, name in enumerate(SHAPES):
        write_rgba(os.path.join(ATLAS, "shape_%d.png" % i), 160, 160, shape_pixel(name))
    write_rgba(os.path.join(ATLAS, "qianbi.png"), 24, 96, pencil_pixel(24, 96))
    write_rgba(os.path.join(ATLAS, "launcher.png"), 200, 200, launcher_pixel())
    write_rgba(os.path.join(ATLAS, "gauge.png"), 240, 240, ring_pixel())

    animations = []
    for i, name in enumerate(SHAPES):
        frames = []
        for s in range(3):
            frame = "hit_%d_%d" % (i, s)
            write_rgba(os.path.join(SPINE, frame + ".png"), 128, 128, burst_pixel(s, 3, (255, 210, 90), rays=3 + i))
            frames.append(frame)
        animations.append({"name": "hit_" + name, "duration": 0.3, "frames": frames})
    frames = []
    for s in range(4):
        frame = "boom_%d" % s
        write_rgba(os.path.join(SPINE, frame + ".png"), 128, 128, burst_pixel(s, 4, (255, 120, 40), rays=10))
        frames.append(frame)
    animations.append({"name": "boom", "duration": 0.5, "frames": frames})
    with open(os.path.join(SPINE, "skeleton.json"), "w") as f:
        json.dump({"animations": animations}, f)

    write_png(os.path.join(ROOT, "assets", "MainBg", "bg_exam.png"), 960, 540, background_pixel(960, 540))


if __name__ == "__main__":
    main()
