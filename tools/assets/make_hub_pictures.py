#!/usr/bin/env python3
"""Writes the generated pictures of the hub: its backgrounds per phase and activity (MainBg/),
the place and weather icons of the bottom menu and calendar (Atlas/IconAdress) and the status
icons (Atlas/StatuesIcon). Shapes and gradients only. Run once; the files are committed."""
import math
import os

from png import mix, write_png, write_rgba

HERE = os.path.dirname(__file__)
ASSETS = os.path.join(HERE, "..", "..", "assets")
W, H = 960, 540  # backgrounds are stretched over the screen


def hexc(h):
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def background(name, sky_top, sky_bottom, ground, ground_y, shapes=(), moon=None):
    """A sky gradient over the ground, with rectangles (x0, y0, x1, y1, colour) on top."""
    sky_top, sky_bottom, ground = hexc(sky_top), hexc(sky_bottom), hexc(ground)
    rects = [(x0, y0, x1, y1, hexc(c)) for x0, y0, x1, y1, c in shapes]

    def pixel(x, y):
        for x0, y0, x1, y1, c in reversed(rects):
            if x0 <= x < x1 and y0 <= y < y1:
                return c
        if moon and math.hypot(x - moon[0], y - moon[1]) < moon[2]:
            return (250, 244, 210)
        if y >= ground_y:
            return mix(ground, tuple(int(v * 0.75) for v in ground), (y - ground_y) / max(1, H - ground_y))
        return mix(sky_top, sky_bottom, y / max(1, ground_y))

    write_png(os.path.join(ASSETS, "MainBg", name + ".png"), W, H, pixel)


def windows(x0, y0, cols, rows, w, h, gap, colour):
    return [(x0 + c * (w + gap), y0 + r * (h + gap), x0 + c * (w + gap) + w, y0 + r * (h + gap) + h, colour)
            for c in range(cols) for r in range(rows)]


# The campus by day: the teaching building on the lawn (main story, before the dorm).
background("bg_2", "7EC8F2", "D7F0FF", "7DBF5A", 380,
           [(180, 150, 780, 380, "E8D9C0"), (420, 110, 540, 150, "C9694A"), (440, 300, 520, 380, "8A5A3C")] +
           windows(210, 180, 8, 3, 50, 30, 20, "8EC9EA"))
# The classroom: the wall, the blackboard and the desks.
background("bg_class", "F3E6CC", "E9D7B4", "B98A5A", 400,
           [(200, 90, 760, 300, "2F5D50"), (220, 110, 740, 280, "3C7363")] +
           [(120 + i * 190, 420, 260 + i * 190, 470, "8C5E34") for i in range(4)])
# The dorm at night.
background("bg_night", "0E1633", "2A3466", "3A2E2A", 430,
           [(120, 120, 420, 380, "1C2448"), (135, 135, 405, 365, "4C5C9A"), (560, 260, 880, 430, "6B4E3D"),
            (580, 230, 860, 262, "D9D2C5")], moon=(300, 210, 42))
# Home in the holidays, by day and by night.
background("bg_home", "FFD9A8", "FFF1DD", "C99E72", 400,
           [(140, 140, 480, 400, "F6E7D0"), (170, 170, 300, 280, "9ED6F0"), (330, 170, 460, 280, "9ED6F0"),
            (560, 300, 860, 400, "D96B5B"), (560, 270, 640, 300, "D96B5B")])
background("bg_home_night", "1A1A3A", "3B2F55", "5A4636", 400,
           [(140, 140, 480, 400, "3A3350"), (170, 170, 300, 280, "F2C66D"), (330, 170, 460, 280, "F2C66D"),
            (560, 300, 860, 400, "7A3E3A")], moon=(760, 110, 36))
# The hot-pot restaurant of the summer job.
background("bg_hotpot", "B8322C", "E46A3C", "5A2A1E", 410,
           [(0, 0, 960, 60, "3A1410")] + [(100 + i * 200, 360, 260 + i * 200, 410, "2E1A14") for i in range(4)] +
           [(150 + i * 200, 330, 210 + i * 200, 360, "F2B233") for i in range(4)])
# The survival trip: the camp, then the island.
background("bg_camp", "5AA7D8", "BFE6F5", "C9B07A", 390,
           [(300, 260, 520, 390, "E07A2F"), (390, 300, 430, 390, "5A3A20"), (640, 330, 700, 390, "6B4E3D")])
background("bg_island", "3E9BD6", "A8DDF2", "E8D39A", 420,
           [(0, 360, 960, 420, "2F7FB8"), (600, 200, 620, 420, "7A5A32"), (540, 170, 690, 210, "3F8F4A")])
# The bank of the internship and the campus library.
background("bg_bank", "D9E4EC", "F4F7FA", "8A9099", 420,
           [(160, 120, 800, 420, "E6E1D6"), (160, 90, 800, 120, "9AA3AD")] +
           [(200 + i * 120, 140, 240 + i * 120, 420, "C9C2B4") for i in range(6)])
background("bg_library", "E9DDC8", "F5EEDF", "9C7450", 430,
           [(80 + i * 210, 90, 260 + i * 210, 430, "6E4A2C") for i in range(4)] +
           [(90 + i * 210, 100 + r * 82, 250 + i * 210, 160 + r * 82, "B5533C" if (i + r) % 2 else "3C6E9A")
            for i in range(4) for r in range(4)])


def icon(atlas, name, colour, glyph, size=100):
    """A round badge of a colour with a white glyph: glyph(u, v) says whether the point
    (u, v in -1..1) is on the glyph."""
    base = hexc(colour)

    def pixel(x, y):
        u, v = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
        r = math.hypot(u, v)
        if r > 1:
            return (0, 0, 0, 0)
        edge = max(0.0, min(1.0, (1 - r) * size / 2))
        if glyph(u, v):
            return (255, 255, 255, int(255 * edge))
        return base + (int(255 * edge),)

    write_rgba(os.path.join(ASSETS, "Atlas", atlas, name + ".png"), size, size, pixel)


def box(x0, y0, x1, y1):
    return lambda u, v: x0 <= u <= x1 and y0 <= v <= y1


def ring(r0, r1):
    return lambda u, v: r0 <= math.hypot(u, v) <= r1


def any_of(*parts):
    return lambda u, v: any(p(u, v) for p in parts)


PLACES = {
    "icon_library": ("3C6E9A", any_of(box(-0.5, -0.45, -0.05, 0.45), box(0.05, -0.45, 0.5, 0.45))),
    "icon_phone": ("2E9E6A", any_of(box(-0.3, -0.55, 0.3, 0.55))),
    "icon_map": ("D9822B", any_of(ring(0.2, 0.42), box(-0.06, 0.3, 0.06, 0.6))),
    "icon_playground": ("3F8F4A", ring(0.35, 0.5)),
    "icon_canteen": ("C9694A", any_of(box(-0.5, -0.1, 0.5, 0.15), box(-0.35, 0.15, 0.35, 0.4))),
    "icon_flyer": ("8E5CC2", any_of(box(-0.4, -0.5, 0.4, 0.5))),
    "icon_game": ("D0453C", any_of(box(-0.55, -0.2, 0.55, 0.25))),
    "icon_spring": ("3A9FC2", any_of(box(-0.5, 0.1, 0.5, 0.35), box(-0.3, -0.45, -0.18, 0.0), box(0.18, -0.45, 0.3, 0.0))),
    "icon_panda": ("4A4A4A", any_of(ring(0.0, 0.45))),
    "icon_activity": ("E0A12F", any_of(box(-0.1, -0.55, 0.1, 0.55), box(-0.55, -0.1, 0.55, 0.1))),
    "icon_shop": ("C2487A", any_of(box(-0.45, -0.2, 0.45, 0.45), ring(0.2, 0.3))),
    "icon_food": ("E06A2F", any_of(box(-0.5, 0.0, 0.5, 0.2), box(-0.4, 0.2, 0.4, 0.4))),
    "icon_online": ("2F7FB8", any_of(box(-0.5, -0.35, 0.5, 0.25))),
    "icon_back": ("7A8290", any_of(box(-0.5, -0.08, 0.5, 0.08), box(-0.5, -0.3, -0.3, 0.3))),
    "icon_sign": ("D9822B", any_of(box(-0.4, -0.4, 0.4, 0.4))),
    "icon_task": ("3F8F4A", any_of(box(-0.4, -0.45, -0.2, 0.45), box(0.0, -0.45, 0.4, -0.25), box(0.0, 0.25, 0.4, 0.45))),
    "icon_lucky": ("E0A12F", ring(0.15, 0.5)),
    "icon_setting": ("5A6270", ring(0.2, 0.45)),
    "icon_share": ("2E9E6A", any_of(ring(0.0, 0.15), box(-0.45, -0.05, 0.45, 0.05))),
    "icon_outside": ("D9822B", any_of(box(-0.45, -0.1, 0.45, 0.45), box(-0.2, -0.45, 0.2, -0.1))),
    "icon_kitchen": ("B8322C", any_of(box(-0.5, -0.05, 0.5, 0.3))),
    "icon_hall": ("E46A3C", any_of(box(-0.45, -0.45, 0.45, 0.45))),
    "icon_hongbao": ("D0302C", any_of(box(-0.3, -0.5, 0.3, 0.5))),
    "icon_zhaocai": ("E0A12F", ring(0.0, 0.4)),
    "icon_bag": ("8A5A3C", any_of(box(-0.45, -0.2, 0.45, 0.45))),
    "icon_water": ("2F7FB8", ring(0.0, 0.4)),
    "icon_dig": ("7A5A32", any_of(box(-0.08, -0.55, 0.08, 0.3), box(-0.35, 0.3, 0.35, 0.5))),
    "icon_fish": ("3A9FC2", any_of(box(-0.5, -0.15, 0.3, 0.15), box(0.3, -0.3, 0.5, 0.3))),
    "icon_counter": ("5A6270", any_of(box(-0.55, 0.0, 0.55, 0.3))),
    "icon_client": ("3C6E9A", any_of(ring(0.0, 0.22), box(-0.4, 0.25, 0.4, 0.5))),
}
for name, (colour, glyph) in PLACES.items():
    icon("IconAdress", name, colour, glyph)

WEATHER = {
    "w_sun": ("F2B233", ring(0.0, 0.45)),
    "w_rain": ("4A7FB8", any_of(box(-0.5, -0.3, 0.5, 0.0), box(-0.3, 0.1, -0.2, 0.5), box(0.2, 0.1, 0.3, 0.5))),
    "w_cloud": ("8A96A8", any_of(box(-0.55, -0.15, 0.55, 0.25), ring(0.0, 0.3))),
    "w_snow": ("7EB6E0", any_of(box(-0.06, -0.5, 0.06, 0.5), box(-0.5, -0.06, 0.5, 0.06))),
}
for name, (colour, glyph) in WEATHER.items():
    icon("IconAdress", name, colour, glyph, 130)

# One badge per status id, in the colour of its mood.
STATUS_COLOURS = ["5A6270", "3F8F4A", "2E9E6A", "E0A12F", "8A96A8", "E0608A",
                  "4A4A6A", "3C6E9A", "2E5A3A", "D0453C", "8E5CC2", "D9822B"]
for n, colour in enumerate(STATUS_COLOURS, start=1):
    icon("StatuesIcon", f"status_{n}", colour, ring(0.3, 0.45), 56)
