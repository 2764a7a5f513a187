"""The mess's furniture: Lusk's dining table and Farrow's arcade cabinet."""

import numpy as np

from kit import fonts
from kit.drawing import Drawing
from kit.geometry import FACE_UP, ORIGIN, circle, rectangle
from kit.lettering import lettering
from kit.materials import (
    BLACK_PAINT,
    BRASS,
    CHROME,
    CREAM_PAINT,
    IRON,
    RED_PLASTIC,
    STEEL,
    WHITE_PAINT,
    WOOD,
    Plain,
    Printed,
)
from kit.furniture import mug
from kit.paper import screen_bezel, screen_picture, sheet
from kit.scene import area_light, at, camera, part, shadowless, spot_light
from kit.shapes import ball, box, cylinder, lathe, ring, slab, surface, tube
from rooms.quarters import papers
from rooms.quarters.arcade_screen import arcade_screen
from rooms.quarters.palette import ARCADE_PINK, GINGHAM, MAGENTA

TABLE_SIZE = (1.9, 0.86, 0.74)
_SCREEN = (0.42, 0.32)
_MONITOR_SCREEN = (0.2, 0.15)
_PHOSPHOR = "#7dffb0"
_BOOK_COLOURS = ((0.3, 0.05, 0.03), (0.05, 0.12, 0.3), (0.45, 0.35, 0.05), (0.06, 0.2, 0.08))


def _chair(turn, seed):
    """Chrome and vinyl. Its back is at +y, away from the table when `turn` is 0 on the far side."""
    with at(turn=(0, 0, turn)):
        for x, y in rectangle(0.36, 0.36):
            cylinder((x, y, 0), 0.016, 0.44, CHROME, FACE_UP, sides=10)
        box((0, 0, 0.46), (0.42, 0.42, 0.05), GINGHAM if seed % 2 else RED_PLASTIC, 0.02)
        for x in (-0.18, 0.18):
            cylinder((x, 0.2, 0.46), 0.014, 0.42, CHROME, FACE_UP, sides=10)
        box((0, 0.2, 0.82), (0.42, 0.04, 0.16), RED_PLASTIC, 0.02)


def _gingham(width, depth, pitch=0.05):
    """Red and white check, as Lusk likes his tablecloths."""
    scale = 100
    cloth = Drawing(width * scale, depth * scale, "#e8dcc8")
    half = pitch * scale / 2
    for x in np.arange(0, width * scale, 2 * half):
        cloth.rectangle((x, 0), (half, depth * scale), "#c8705f")
    for y in np.arange(0, depth * scale, 2 * half):
        cloth.rectangle((0, y), (width * scale, half), "#c8705f")
    for x in np.arange(0, width * scale, 2 * half):
        for y in np.arange(0, depth * scale, 2 * half):
            cloth.rectangle((x, y), (half, half), "#8e1d14")
    return cloth


def _place(x, y, side):
    """A plate, a fork and a knife, set for someone expected back."""
    cylinder((x, y, 0), 0.12, 0.012, WHITE_PAINT, FACE_UP)
    cylinder((x, y, 0.012), 0.08, 0.002, CREAM_PAINT, FACE_UP)
    for offset in (-0.15, 0.15):
        box((x + offset, y, 0.003), (0.018, 0.18, 0.004), CHROME)
    cylinder((x + 0.16, y + side * 0.16, 0), 0.035, 0.1, Plain((0.8, 0.85, 0.8), 0.1), FACE_UP)


def _monitor_view():
    """The wardroom's ceiling camera: a sofa, a table and a drum, seen from above."""
    picture = Drawing(400, 300, "#041a0e")
    picture.rectangle((40, 40), (320, 220), outline=_PHOSPHOR, thickness=3)
    picture.rectangle((70, 60), (170, 50), "#2f8a55", radius=8)
    picture.rectangle((150, 140), (110, 70), "#1f6a40", _PHOSPHOR, 2)
    picture.circle((300, 200), 28, "#2f8a55", _PHOSPHOR, 2)
    picture.text((200, 21), "WARDROOM", 26, _PHOSPHOR, fonts.SIGN)
    picture.phosphor()
    return picture


def _mobile_view():
    """The mobile from the gap: six wire frames, each with three floats."""
    picture = Drawing(400, 300, "#041a0e")
    shapes = ((-11, 70, -11), (-55, -100, 35), (-11, -11, -11))
    shapes += ((-100, -37, 70), (-11, -37, -11), (-55, -37, 35))
    for number, offsets in enumerate(shapes):
        left, top = 30 + number % 3 * 120, 30 + number // 3 * 130
        picture.rectangle((left, top), (100, 110), outline=_PHOSPHOR, thickness=2)
        picture.text((left + 12, top + 14), str(number + 1), 18, _PHOSPHOR, fonts.SIGN)
        points = [
            (left + 22 + 28 * k, top + 55 + offset * 0.45) for k, offset in enumerate(offsets)
        ]
        picture.line(points, 2, "#3fbf7a")
        for point in points:
            picture.circle(point, 8, "#c99a5a")
    picture.phosphor()
    return picture


def monitor():
    """A small set on the table's end, turned to the room rather than to the chairs."""
    with part("monitor"):
        box((0, 0.02, 0.13), (0.27, 0.26, 0.23), CREAM_PAINT, 0.03)
        box((0, 0.02, 0.005), (0.2, 0.18, 0.01), IRON)
        tube([(0.1, 0.15, 0.05), (0.3, 0.3, 0.0)], 0.005, BLACK_PAINT)
        with at((0, -0.112, 0.14)):
            screen_bezel(_MONITOR_SCREEN, IRON)
    with at((0, -0.112, 0.14)):
        with part("monitor view"):
            screen_picture(_MONITOR_SCREEN, _monitor_view(), glow=2.5)
        with part("monitor mobile", hidden=True), at((0, -0.0008, 0)):
            screen_picture(_MONITOR_SCREEN, _mobile_view(), glow=2.5)
        with part("monitor dead", hidden=True), at((0, -0.0016, 0)):
            screen_bezel(_MONITOR_SCREEN, IRON)
    camera("monitor", (0, -0.62, 0.15), (0, -0.112, 0.14), view_height=0.21)
    with part("monitor light", hidden=True):
        area_light((0.1, -0.5, 0.35), (0, -0.112, 0.14), (1, 0.88, 0.68), 3, size=0.3)


def dining_table(dictaphone):
    """Laid for six; the sixth chair carries Farrow's books instead."""
    width, depth, height = TABLE_SIZE
    with part("dining table"):
        for x, y in rectangle(width - 0.2, depth - 0.16):
            box((x, y, height / 2), (0.06, 0.06, height), WOOD)
        box((0, 0, height - 0.02), (width, depth, 0.04), WOOD, 0.01)
        cloth = Printed(_gingham(width + 0.06, depth + 0.06), 0.8)
        with at((0, 0, height + 0.005), FACE_UP):
            surface(
                ORIGIN,
                lambda u, v: ((u - 0.5) * (width + 0.06), 0, (v - 0.5) * (depth + 0.06)),
                cloth,
                steps=1,
            )
        box((0, 0, height + 0.001), (width + 0.06, depth + 0.06, 0.006), GINGHAM, 0.003)
        for side in (-1, 1):
            box((0, side * (depth / 2 + 0.03), height - 0.12), (width + 0.06, 0.006, 0.24), GINGHAM)
    with at((0, 0, height + 0.006)):
        for x in (-0.6, 0, 0.6):
            for side in (-1, 1):
                _place(x, side * 0.22, -side)
        cylinder((0.05, 0.02, 0), 0.05, 0.1, Plain((0.8, 0.7, 0.2), 0.3), FACE_UP)
        with at((-0.3, 0.05, 0)):
            mug(RED_PLASTIC)
        with at((0.3, 0.0, 0.001), (-90, 0, 8)), part("diet sheet"):
            sheet(ORIGIN, papers.diets(), 0.21, curl=0.004)
            with part("diet note"):
                sheet((0.055, -0.002, -0.09), papers.diets_note(), 0.075, (0, -12, 0), curl=0.006)
            camera("diets", (0, -0.42, -0.06), ORIGIN, view_height=0.33)
            camera("diets note", (0.055, -0.16, -0.11), (0.055, 0, -0.09), view_height=0.1)
        with at((width / 2 - 0.2, -0.02, 0), (0, 0, -10)):
            monitor()
        with at((-0.62, -0.02, 0)):
            dictaphone()
    # Wide enough for the dictaphone at one end and the monitor at the other to stand inside what
    # a squarer screen shows.
    camera("table", (0.15, -1.25, 1.6), (0.1, 0, height), view_height=1.3)
    with part("table light", hidden=True):
        area_light((0.4, -0.8, 1.9), (0.2, 0, height), (1, 0.85, 0.65), 22, size=0.8)
    for number, (x, y, turn) in enumerate(
        [(-0.6, 1, 0), (0, 1, 0), (0.6, 1, 0), (-0.6, -1, 180), (0, -1, 180)]
    ):
        with at((x, y * (depth / 2 + 0.12), 0)):
            _chair(turn, number)
    with at((0.6, -(depth / 2 + 0.12), 0)), part("book chair"):
        _chair(180, 5)
        for level, colour in enumerate([*_BOOK_COLOURS, _BOOK_COLOURS[1]]):
            size = (0.24 - level % 3 * 0.02, 0.17, 0.045)
            box(
                (0.01 * (level % 2), 0, 0.51 + level * 0.047),
                size,
                Plain(colour),
                0.004,
                (0, 0, level * 7),
            )


#: The prize hatch, high enough on the front that its key is clear of the way back.
_PRIZE_HATCH_Z = 0.35


def arcade_cabinet():
    """REEF BREAKER, whose five high scores are all Farrow's. Its front is at y = 0."""
    width, depth = 0.64, 0.7
    with part("cabinet"):
        for side in (-1, 1):
            outline = [
                (0, 0),
                (depth, 0),
                (depth, 1.82),
                (0.42, 1.82),
                (0.3, 1.55),
                (0.05, 1.2),
                (0.0, 0.95),
            ]
            x = -width / 2 if side < 0 else width / 2 - 0.02
            slab((x, 0, 0), outline, 0.02, MAGENTA, turn=(0, 0, 90))
        box((0, depth / 2, 0.48), (width - 0.03, depth, 0.96), BLACK_PAINT)
        box((0, 0.15, 1.05), (width - 0.03, 0.3, 0.05), BLACK_PAINT, 0.01, (-20, 0, 0))
        box((0, depth / 2 + 0.2, 1.4), (width - 0.03, 0.5, 0.8), BLACK_PAINT)
        box((0, 0.5, 1.86), (width, 0.6, 0.08), MAGENTA, 0.01)
        with at((0, 0.18, 1.05), (-20, 0, 0)):
            ball((-0.12, -0.02, 0.06), 0.022, RED_PLASTIC)
            cylinder((-0.12, -0.02, 0.02), 0.006, 0.04, CHROME, FACE_UP)
            for x in (0.06, 0.14):
                cylinder((x, -0.02, 0.025), 0.02, 0.012, Plain((1, 0.8, 0.1), 0.3), FACE_UP)
        with at((0, -0.001, 0.55)):
            box((0, 0, 0), (0.26, 0.01, 0.24), STEEL, 0.004)
            for x in (-0.05, 0.05):
                box((x, -0.006, 0.04), (0.05, 0.004, 0.07), Plain((1, 0.1, 0.05), glow=2))
            lettering("TOKENS ONLY", (0, -0.009, 0.094), 0.021, WHITE_PAINT)
        with at((0, -0.001, _PRIZE_HATCH_Z)):
            box((0, 0, 0), (0.22, 0.012, 0.12), IRON, 0.004)
            box((0, -0.005, 0), (0.18, 0.004, 0.08), BLACK_PAINT)
    with at((0, -0.001, _PRIZE_HATCH_Z)), part("arcade hatch lamp", hidden=True):
        box((0, -0.008, 0.075), (0.2, 0.006, 0.015), Plain((1, 0.9, 0.4), glow=8))
        area_light((0, -0.1, 0.1), (0, -1, -0.5), (1, 0.85, 0.5), 3, size=0.15)
    with at((0, 0.5, 1.86)):
        with shadowless():
            box((0, -0.302, 0), (width - 0.06, 0.004, 0.07), Plain(ARCADE_PINK, glow=4))
        lettering("REEF BREAKER", (0, -0.306, 0), 0.04, BLACK_PAINT, fonts.POSTER)
    with at((0, 0.28, 1.43), (-14, 0, 0)):
        screen_bezel(_SCREEN, BLACK_PAINT)
        with part("arcade attract"):
            screen_picture(_SCREEN, _attract(), glow=3)
        arcade_screen()
        with at((0, -0.07, -0.05)):
            with part("insert coin", hidden=True):
                lettering("INSERT COIN", ORIGIN, 0.03, Plain((1, 0.9, 0.2), glow=8), fonts.POSTER)
            with part("tap to begin", hidden=True):
                lettering("TAP TO BEGIN", ORIGIN, 0.03, Plain((0.5, 1, 0.6), glow=8), fonts.POSTER)
    camera("arcade", (0.25, -1.6, 1.25), (0, 0.2, 1.0), view_height=1.9)
    with part("arcade light", hidden=True):
        area_light((0.5, -1.0, 1.9), (0, 0.2, 1.2), (1, 0.8, 0.6), 16, size=0.6)
    with at((0.04, -0.012, _PRIZE_HATCH_Z - 0.02)), part("arcade key", hidden=True):
        key()
    with part("arcade glow"):
        area_light((0, -0.5, 1.3), (0, -2, 0.5), ARCADE_PINK, 18, size=0.4)


def _attract():
    picture = Drawing(400, 300, "#05020c")
    colours = ("#ff3a7a", "#ffb02a", "#f6ff4a", "#4aff8a", "#3ad0ff")
    for row, colour in enumerate(colours):
        for column in range(10):
            picture.rectangle((22 + column * 36, 40 + row * 18), (32, 14), colour)
    picture.rectangle((170, 270), (60, 10), "#ffffff")
    picture.circle((210, 200), 6, "#ffffff")
    picture.text((200, 20), "HI  I.F.  48200", 16, "#ffffff", fonts.SIGN)
    picture.phosphor()
    return picture


def key():
    """A small brass padlock key, lying flat, its bow to the left, with a little joystick on its
    ring so that the padlock with a joystick on it knows it."""
    with at(turn=FACE_UP):
        ring((-0.03, 0, 0), 0.012, 0.004, BRASS)
    with at((-0.052, 0, 0)):
        cylinder(ORIGIN, 0.008, 0.005, BLACK_PAINT, FACE_UP)
        cylinder((0, 0, 0.004), 0.0018, 0.014, CHROME, FACE_UP)
        ball((0, 0, 0.019), 0.005, RED_PLASTIC)
    tube([(-0.018, 0, 0.004), (0.03, 0, 0.004)], 0.0035, BRASS)
    box((0.024, 0.007, 0.004), (0.012, 0.012, 0.004), BRASS, 0.001)
