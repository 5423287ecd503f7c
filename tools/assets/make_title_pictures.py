#!/usr/bin/env python3
"""Writes the generated pictures of the title screen and role creation: the title background,
buttons, slot cards and red dot (Atlas/Login), the student head (Atlas/HeadIcon/c_0), the
role-creation paper, fields and difficulty tags (Atlas/RoleCreate), the talent card frames
(Atlas/TeZi), the card reveal (Animation/Spines/TeZiReveal) and the promotion pop-up's picture
shown until a banner arrives (MainBg/PaiFaceDefault). Shapes and gradients only; the
texts are the screens' own labels. Run once; the files are committed."""
import math
import os

from png import mix, write_rgba

HERE = os.path.dirname(__file__)
ASSETS = os.path.join(HERE, "..", "..", "assets")


def rounded(w, h, r, x, y):
    """Signed distance-ish: >= 0 inside a rounded rectangle, with 1 px of soft edge."""
    cx = min(max(x + 0.5, r), w - r)
    cy = min(max(y + 0.5, r), h - r)
    d = r - math.hypot(x + 0.5 - cx, y + 0.5 - cy)
    return max(0.0, min(1.0, d))


def panel(w, h, r, top, bottom, border=None, bw=0):
    def pixel(x, y):
        a = rounded(w, h, r, x, y)
        if a <= 0:
            return (0, 0, 0, 0)
        c = mix(top, bottom, y / max(1, h - 1))
        if border and rounded(w, h, r, x, y) > 0 and (x < bw or y < bw or x >= w - bw or y >= h - bw or
                                                     rounded(w - 2 * bw, h - 2 * bw, max(1, r - bw), x - bw, y - bw) <= 0):
            c = border
        return c + (int(255 * a),)
    return pixel


def atlas(name, sprite, w, h, pixel):
    write_rgba(os.path.join(ASSETS, "Atlas", name, sprite + ".png"), w, h, pixel)


# ---- Login: the campus at sunset behind the title ----
def title_bg(x, y):
    W, H = 960, 540
    sky = mix((255, 150, 110), (255, 226, 170), y / 330)
    c = sky
    if (x - 700) ** 2 + (y - 230) ** 2 < 70 ** 2:
        c = (255, 244, 210)
    # Hills.
    if y > 330 - 40 * math.sin(x / 160.0):
        c = mix((120, 170, 110), (80, 130, 90), (y - 290) / 250)
    # The main building with its clock tower and lit windows.
    if 300 <= x < 660 and 250 <= y < 420:
        c = (236, 224, 204)
        if (x - 300) % 45 in range(15, 32) and (y - 250) % 50 in range(14, 36):
            c = (255, 214, 120)
    if 450 <= x < 510 and 170 <= y < 250:
        c = (226, 210, 188)
        if (x - 480) ** 2 + (y - 200) ** 2 < 18 ** 2:
            c = (250, 250, 240)
    if 300 <= x < 660 and 240 <= y < 252:
        c = (170, 80, 60)
    # Trees.
    for tx in (120, 220, 760, 860):
        if (x - tx) ** 2 + (y - 360) ** 2 < 45 ** 2:
            c = (70, 130, 80)
        if tx - 6 <= x < tx + 6 and 380 <= y < 440:
            c = (110, 80, 60)
    # Path to the gate.
    if y > 420 and abs(x - 480) < (y - 420) * 1.2 + 30:
        c = (222, 200, 170)
    # A soft darkening at the bottom for the buttons.
    c = mix(c, (40, 30, 40), max(0, (y - 380) / 400))
    return c + (255,)


atlas("Login", "title_bg", 960, 540, title_bg)
atlas("Login", "btn_main", 420, 120, panel(420, 120, 50, (255, 190, 90), (235, 120, 50), (255, 240, 210), 5))
atlas("Login", "btn_grey", 420, 110, panel(420, 110, 46, (170, 170, 180), (120, 120, 135), (235, 235, 240), 4))
atlas("Login", "btn_round", 160, 160, panel(160, 160, 80, (255, 250, 236), (240, 222, 190), (200, 150, 90), 6))
atlas("Login", "red_dot", 28, 28, panel(28, 28, 14, (255, 90, 80), (220, 40, 40), (255, 255, 255), 3))
atlas("Login", "slot_card", 520, 560, panel(520, 560, 28, (255, 252, 242), (246, 232, 206), (214, 168, 100), 6))
atlas("Login", "slot_empty", 520, 560, panel(520, 560, 28, (248, 244, 236), (232, 224, 210), (190, 170, 140), 4))
atlas("Login", "frame_paper", 1000, 760, panel(1000, 760, 30, (255, 249, 235), (246, 232, 206), (200, 150, 90), 6))


# ---- HeadIcon c_0: the student, a boy with black hair and a blue shirt ----
def head(x, y):
    S = 180
    c = None
    d = math.hypot(x - 90, y - 90)
    if d < 88:
        c = mix((170, 210, 240), (120, 170, 220), y / S)
    if c is None:
        return (0, 0, 0, 0)
    if (x - 90) ** 2 / 70 ** 2 + (y - 200) ** 2 / 60 ** 2 < 1:  # shoulders
        c = (60, 110, 190)
        if abs(x - 90) < 14 and y > 140:
            c = (240, 240, 245)
    if (x - 90) ** 2 + (y - 82) ** 2 < 44 ** 2:  # face
        c = (252, 222, 196)
    if (x - 90) ** 2 + (y - 70) ** 2 < 47 ** 2 and y < 62 + 0.2 * abs(x - 90):  # hair
        c = (40, 36, 40)
    for ex in (74, 106):
        if (x - ex) ** 2 + (y - 88) ** 2 < 5 ** 2:
            c = (40, 36, 40)
    if 80 <= x < 100 and 104 <= y < 108:
        c = (210, 100, 90)
    return c + (255 if d < 87 else 120,)


atlas("HeadIcon", "c_0", 180, 180, head)


# ---- RoleCreate ----
def desk(x, y):
    c = mix((176, 206, 230), (230, 240, 246), y / 540)
    if (x // 48 + y // 48) % 2 == 0:
        c = mix(c, (255, 255, 255), 0.12)
    return c + (255,)


atlas("RoleCreate", "bg", 960, 540, desk)


def paper(x, y):
    W, H = 860, 470
    a = rounded(W, H, 24, x, y)
    if a <= 0:
        return (0, 0, 0, 0)
    c = (255, 251, 240)
    if y % 40 == 39 and 40 < x < W - 40 and y > 60:
        c = (236, 226, 206)
    if x < 8 or x >= W - 8 or y < 8 or y >= H - 8:
        c = (214, 168, 100)
    return c + (int(255 * a),)


atlas("RoleCreate", "paper", 860, 470, paper)
atlas("RoleCreate", "input_bg", 200, 70, panel(200, 70, 14, (255, 255, 255), (246, 242, 236), (200, 180, 150), 3))
atlas("RoleCreate", "tag_easy", 80, 40, panel(80, 40, 20, (120, 200, 120), (80, 170, 90)))
atlas("RoleCreate", "tag_middle", 80, 40, panel(80, 40, 20, (250, 190, 90), (230, 150, 60)))
atlas("RoleCreate", "tag_hard", 80, 40, panel(80, 40, 20, (240, 110, 100), (210, 70, 70)))
atlas("RoleCreate", "slide_track", 900, 100, panel(900, 100, 50, (255, 244, 222), (246, 226, 190), (214, 168, 100), 5))


# ---- TeZi: talent cards ----
atlas("TeZi", "card_base", 260, 240, panel(260, 240, 20, (255, 255, 252), (236, 232, 224), (190, 180, 168), 5))
atlas("TeZi", "card_purple", 260, 240, panel(260, 240, 20, (246, 236, 255), (222, 200, 250), (150, 100, 220), 8))
atlas("TeZi", "card_gold", 260, 240, panel(260, 240, 20, (255, 250, 220), (255, 226, 140), (230, 170, 40), 8))


def card_lock(x, y):
    a = rounded(260, 240, 20, x, y)
    if a <= 0:
        return (0, 0, 0, 0)
    c, alpha = (30, 30, 40), 120
    # A padlock in the lower-right corner.
    if 196 <= x < 240 and 176 <= y < 214:
        c, alpha = (250, 210, 90), 255
    if (x - 218) ** 2 + (y - 176) ** 2 < 16 ** 2 and (x - 218) ** 2 + (y - 176) ** 2 > 10 ** 2 and y < 180:
        c, alpha = (250, 210, 90), 255
    return c + (int(alpha * a),)


atlas("TeZi", "card_lock", 260, 240, card_lock)


def card_select(x, y):
    W, H = 276, 256
    outer = rounded(W, H, 26, x, y)
    inner = rounded(W - 16, H - 16, 20, x - 8, y - 8)
    if outer <= 0 or inner >= 1:
        return (0, 0, 0, 0)
    return (255, 120, 60, int(255 * outer * (1 - inner)))


atlas("TeZi", "card_select", 276, 256, card_select)


# ---- The card reveal: a burst of light that fades ----
def burst(step):
    def pixel(x, y):
        d = math.hypot(x - 130, y - 120)
        r = 40 + step * 45
        ring = max(0.0, 1 - abs(d - r) / 18)
        glow = max(0.0, 1 - d / (r + 30)) * 0.6
        a = max(ring, glow) * (1 - step / 3.0)
        return (255, 236, 160, int(255 * a))
    return pixel


spines = os.path.join(ASSETS, "Animation", "Spines", "TeZiReveal")
for i in range(3):
    write_rgba(os.path.join(spines, "reveal_%d.png" % i), 260, 240, burst(i))
with open(os.path.join(spines, "skeleton.json"), "w") as f:
    f.write('{"animations": [{"name": "animation", "duration": 0.5, "frames": ["reveal_0", "reveal_1", "reveal_2"]}]}\n')


# ---- The promotion pop-up's own picture: a gift box under ribbons of light ----
def promo(x, y):
    c = mix((120, 170, 240), (250, 200, 230), y / 700)
    angle = math.atan2(y - 300, x - 250)
    if int(angle * 18 / math.pi) % 2 == 0:
        c = mix(c, (255, 255, 255), 0.15)
    if 150 <= x < 350 and 300 <= y < 480:
        c = (230, 80, 90)
        if 235 <= x < 265 or 375 <= y < 400:
            c = (255, 214, 90)
    if 130 <= x < 370 and 270 <= y < 310:
        c = (210, 60, 70)
        if 235 <= x < 265:
            c = (255, 214, 90)
    for (sx, sy) in ((90, 120), (420, 170), (380, 560), (110, 600), (250, 90)):
        if abs(x - sx) + abs(y - sy) < 14:
            c = (255, 250, 220)
    return c + (255,)


write_rgba(os.path.join(ASSETS, "MainBg", "PaiFaceDefault.png"), 500, 700, promo)
