#!/usr/bin/env python3
"""Writes the generated pictures of the phone: the contacts' heads (assets/Atlas/HeadIcon/c_<pic>.png,
in the colours of their portraits) and the money gift's icon (assets/Atlas/ItemIcon/item_999.png).
Run once; the files are committed."""
import math
import os

from png import mix, write_png, write_rgba

HERE = os.path.dirname(__file__)
ROOT = os.path.join(HERE, "..", "..", "assets", "Atlas")

# pic: (hair, shirt, long hair, glasses), as the portraits of make_story_pictures.py.
PEOPLE = {
    1: ("2A1E1A", "C9577A", True, False),
    101: ("1E1E28", "E07A2F", False, False),
    102: ("5A3A2A", "E98BA8", True, False),
    103: ("2C2C3A", "4F9D69", False, True),
    104: ("7A4A2A", "9A86D6", True, False),
}
SKIN = (250, 214, 180)
S = 128


def rgb(hex_text):
    return tuple(int(hex_text[i:i + 2], 16) for i in (0, 2, 4))


def head_pixel(hair, shirt, long_hair, glasses):
    back = mix(shirt, (255, 255, 255), 0.7)

    def pixel(x, y):
        cx, cy = S / 2, S * 0.46
        # Shoulders in the shirt's colour.
        if y > S * 0.78 and abs(x - cx) < S * 0.42 - (S - y) * 0.3:
            return shirt
        d = math.hypot((x - cx) / 0.9, y - cy)
        hair_d = math.hypot((x - cx) / 0.95, y - (cy - 6))
        if long_hair and y > cy and abs(x - cx) < 36 and abs(x - cx) > 24 and y < S * 0.8:
            return hair
        if d < 30:
            if y < cy - 14 and hair_d < 34:
                return hair
            eye_y = cy + 2
            if glasses and abs(y - eye_y) < 6 and (abs(abs(x - cx) - 11) < 7):
                return (40, 40, 40) if abs(abs(x - cx) - 11) > 4 or abs(y - eye_y) > 3 else SKIN
            if abs(y - eye_y) < 3 and abs(abs(x - cx) - 11) < 3:
                return (40, 30, 30)
            if abs(y - (cy + 15)) < 2 and abs(x - cx) < 7:
                return (200, 90, 90)
            return SKIN
        if hair_d < 34 and y < cy:
            return hair
        return mix(back, (255, 255, 255), y / S * 0.4)
    return pixel


def coin_pixel(x, y):
    cx = cy = 48
    d = math.hypot(x - cx, y - cy)
    if d > 44:
        return (0, 0, 0, 0)
    if d > 38:
        return (196, 140, 20, 255)
    # The yuan sign in the middle of the gold face.
    if (abs(x - cx) < 3 and 40 < y < 74) or (abs(y - 52) < 2 and abs(x - cx) < 14) or (abs(y - 60) < 2 and abs(x - cx) < 14):
        return (150, 100, 10, 255)
    if 24 < y < 42 and abs(abs(x - cx) - (42 - y) * 0.7) < 2.5:
        return (150, 100, 10, 255)
    return mix((255, 214, 70), (240, 180, 30), d / 38) + (255,)


def main():
    for pic, (hair, shirt, long_hair, glasses) in PEOPLE.items():
        write_png(os.path.join(ROOT, "HeadIcon", f"c_{pic}.png"), S, S, head_pixel(rgb(hair), rgb(shirt), long_hair, glasses))
    write_rgba(os.path.join(ROOT, "ItemIcon", "item_999.png"), 96, 96, coin_pixel)


if __name__ == "__main__":
    main()
