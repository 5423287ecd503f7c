#!/usr/bin/env python3
"""Writes the generated pictures of the town and its shops: the goods' icons (Atlas/ItemIcon),
dishes and restaurants (Atlas/FoodIcon, Atlas/StoreIcon), the map's place badges
(Atlas/BigMap), the supermarket's menu icon and the backgrounds of the bookstore, the cake
shop, the supermarket and the city map (MainBg/). Shapes and gradients only. Run once; the
files are committed."""
import math
import os

from png import mix, write_png, write_rgba

HERE = os.path.dirname(__file__)
ASSETS = os.path.join(HERE, "..", "..", "assets")
S = 96  # icon size


def hexc(h):
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def rounded(x, y, x0, y0, x1, y1, r):
    """Inside the rounded rectangle (x0, y0)-(x1, y1) with corner radius r."""
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return math.hypot(x - cx, y - cy) <= r


# Shapes drawn on a badge: each takes (x, y) in 0..1 and says whether the point is inside.
def book(u, v):
    return 0.28 < u < 0.72 and 0.2 < v < 0.8 and not (0.34 < u < 0.36)


def cake(u, v):
    return (0.25 < u < 0.75 and 0.5 < v < 0.78) or (0.33 < u < 0.67 and 0.3 < v < 0.5) or \
        math.hypot(u - 0.5, v - 0.24) < 0.05


def bottle(u, v):
    return (0.38 < u < 0.62 and 0.35 < v < 0.82) or (0.45 < u < 0.55 and 0.18 < v < 0.35)


def shirt(u, v):
    return (0.3 < u < 0.7 and 0.3 < v < 0.8) or (0.18 < u < 0.82 and 0.3 < v < 0.45)


def ball(u, v):
    return math.hypot(u - 0.5, v - 0.5) < 0.3


def bowl(u, v):
    return (v > 0.5 and math.hypot(u - 0.5, v - 0.5) < 0.32) or (0.15 < u < 0.85 and 0.46 < v < 0.52)


def house(u, v):
    roof = v < 0.45 and abs(u - 0.5) < (v - 0.15) * 1.3
    return roof or (0.28 < u < 0.72 and 0.45 <= v < 0.8)


def icon(path, top, bottom, shape, ink="FFFFFF"):
    top, bottom, ink = hexc(top), hexc(bottom), hexc(ink)

    def pixel(x, y):
        if not rounded(x, y, 2, 2, S - 3, S - 3, 18):
            return (0, 0, 0, 0)
        if shape(x / S, y / S):
            return ink + (255,)
        base = mix(top, bottom, y / S)
        if not rounded(x, y, 6, 6, S - 7, S - 7, 14):
            base = mix(base, (255, 255, 255), 0.35)
        return base + (255,)

    write_rgba(os.path.join(ASSETS, path), S, S, pixel)


GOODS = {
    # item id: (top, bottom, shape); the items below 100 are the bag's, drawn with the bag's pictures
    101: ("64B5F6", "1565C0", book), 102: ("FFCC80", "EF6C00", book), 103: ("E57373", "C62828", book),
    104: ("81C784", "2E7D32", book), 105: ("BA68C8", "6A1B9A", book), 106: ("4DD0E1", "00838F", book),
    111: ("F48FB1", "D81B60", cake), 112: ("BCAAA4", "6D4C41", cake), 113: ("8D6E63", "3E2723", cake),
    114: ("FFF59D", "FBC02D", cake), 115: ("C5E1A5", "689F38", cake),
    121: ("B3E5FC", "0288D1", bottle), 122: ("FFE0B2", "F57C00", bowl),
    131: ("80DEEA", "00ACC1", bottle), 132: ("9FA8DA", "3949AB", house), 133: ("FFF176", "F9A825", bottle),
    134: ("B2DFDB", "00897B", shirt),
    141: ("FFAB40", "E65100", ball), 142: ("E6EE9C", "9E9D24", book), 143: ("F06292", "AD1457", ball),
    144: ("D7CCC8", "795548", shirt),
    151: ("4DB6AC", "00695C", ball), 152: ("90CAF9", "1976D2", shirt), 153: ("EF9A9A", "E53935", shirt),
}

DISHES = {1: "D84315", 2: "6D4C41", 3: "E53935", 4: "F4511E", 5: "C62828", 6: "FFB300", 7: "EF6C00",
          8: "FFF8E1", 9: "8D6E63", 10: "FF8F00", 11: "7CB342", 12: "9CCC65"}
STORES = {1: "FF7043", 2: "E53935", 3: "EC407A", 4: "6D4C41", 5: "66BB6A"}
PLACES = {"school": "3F51B5", "book": "FB8C00", "circus": "E53935", "park": "43A047", "bank": "FDD835",
          "cake": "EC407A", "culture": "8E24AA", "club": "5E35B1", "bus": "00ACC1", "ktv": "D81B60",
          "hospital": "E0E0E0", "hotpot": "BF360C", "villa": "6D4C41"}


def shop_background(name, wall_top, wall_bottom, shelf, goods):
    """A shop's wall with three shelves of coloured goods and a counter in front."""
    w, h = 480, 270
    wall_top, wall_bottom, shelf = hexc(wall_top), hexc(wall_bottom), hexc(shelf)
    goods = [hexc(g) for g in goods]

    def pixel(x, y):
        if y > 215:
            return mix(shelf, (40, 30, 20), (y - 215) / 80)
        for row in range(3):
            top = 40 + row * 55
            if top + 40 <= y < top + 46 and 30 <= x < 450:
                return shelf
            if top + 8 <= y < top + 40 and 40 <= x < 440 and (x - 40) % 36 < 26:
                return goods[((x - 40) // 36 + row) % len(goods)]
        return mix(wall_top, wall_bottom, y / h)

    write_png(os.path.join(ASSETS, "MainBg", name + ".png"), w, h, pixel)


def city_map():
    """Green town blocks between roads, a river and a park."""
    w, h = 960, 540

    def pixel(x, y):
        river = abs(y - (380 + 40 * math.sin(x / 120))) < 22
        if river:
            return (92, 156, 214)
        if x % 160 < 14 or y % 135 < 14:
            return (214, 206, 190)
        if math.hypot(x - 300, y - 200) < 60:
            return (96, 170, 92)
        block = ((x // 160) * 7 + (y // 135) * 3) % 4
        return [(236, 228, 208), (226, 234, 214), (238, 222, 214), (222, 230, 236)][block]

    write_png(os.path.join(ASSETS, "MainBg", "bg_map.png"), w, h, pixel)


def main():
    for item, (top, bottom, shape) in GOODS.items():
        icon("Atlas/ItemIcon/item_%d.png" % item, top, bottom, shape)
    for dish, colour in DISHES.items():
        icon("Atlas/FoodIcon/food_%d.png" % dish, "FFF3E0", "FFCC80", bowl, colour)
    for store, colour in STORES.items():
        icon("Atlas/StoreIcon/store_%d.png" % store, colour, "5D4037", house)
    for place, colour in PLACES.items():
        icon("Atlas/BigMap/place_%s.png" % place, colour, "37474F", house)
    icon("Atlas/IconAdress/icon_mart.png", "26A69A", "00695C", bottle)
    shop_background("bg_book", "F3E5C8", "D7B98E", "8D6E63", ["1E88E5", "E53935", "43A047", "FB8C00", "8E24AA"])
    shop_background("bg_cake", "FDE4EC", "F8BBD0", "F5F5F5", ["F48FB1", "FFF59D", "8D6E63", "C5E1A5"])
    shop_background("bg_mart", "E3F2FD", "BBDEFB", "90A4AE", ["4FC3F7", "FFB74D", "AED581", "E57373", "FFF176"])
    city_map()


if __name__ == "__main__":
    main()
