"""The bathroom off the berths corridor: Ossel's bath, still full, and the crew's toothbrushes.

Its door is at the origin, in its near wall, and the room runs towards +y.
"""

import numpy as np

from kit.cloth import sock
from kit.drawing import Drawing
from kit.fittings import coat_hook
from kit.geometry import FACE_UP, ORIGIN, spread
from kit.hull import Doorway
from kit.materials import (
    BLACK_PAINT,
    BRASS,
    CHROME,
    CREAM_PAINT,
    STEEL,
    WHITE_PAINT,
    YELLOW_PAINT,
    Glass,
    Plain,
    Worn,
)
from kit.paper import sheet
from kit.scene import area_light, at, camera, part, point_light, shadowless
from kit.shapes import ball, box, cylinder, lathe, ring, tube
from kit.writing import HANDS, written
from rooms.items.quarters import spanner, wire
from rooms.quarters.palette import FRAMING, TILE

WIDTH, DEPTH, HEIGHT = 2.3, 2.3, 2.3
LEFT = -0.55
DOOR = Doorway(0.68, 1.9, 0.1)
_WHITE_TILE = Worn((0.8, 0.8, 0.74), roughness=0.2, wear=0.25)
_ENAMEL = Plain((0.85, 0.84, 0.78), 0.18)
_WATER = Glass((0.55, 0.8, 0.7), 0.02)
_BRUSHES = ((0.7, 0.1, 0.08), (0.1, 0.3, 0.7), (0.1, 0.55, 0.2), (0.85, 0.6, 0.05), (0.6, 0.2, 0.6))
#: Where the bath's taps stand, at its left end.
TAPS = (LEFT + 0.55, DEPTH - 0.4, 0.64)


def bathroom():
    middle = LEFT + WIDTH / 2
    _walls(middle)
    with at((middle + 0.1, DEPTH - 0.4, 0)), part("bath"):
        _bath()
    _taps()
    with at((LEFT + WIDTH, 1.15, 0), (0, 0, -90)):
        _basin()
    _washing_line()
    with part("ramp"):
        _ramp()
    _notice()
    _lights(middle)
    camera("bathroom", (0.0, 0.12, 1.6), (middle + 0.1, DEPTH, 1.05), view_height=2.2)
    camera("bath", (TAPS[0] + 0.55, TAPS[1] - 0.8, 1.3), (TAPS[0] + 0.22, TAPS[1], 0.86), 0.66)


def _walls(middle):
    for column, x in enumerate(spread(16, 0.15)):
        for row in range(16):
            tile = _WHITE_TILE if (column + row) % 2 else TILE
            box((middle + x, (row + 0.5) * 0.15, -0.01), (0.147, 0.147, 0.02), tile, 0.003)
    box((middle, DEPTH / 2, HEIGHT + 0.02), (WIDTH, DEPTH, 0.04), CREAM_PAINT)
    for side, x in ((1, LEFT), (-1, LEFT + WIDTH)):
        with at((x, DEPTH / 2, 0), (0, 0, 90 * side)):
            _tiled_wall(DEPTH)
    with at((middle, DEPTH, 0)):
        _tiled_wall(WIDTH)
    for x0, x1 in ((LEFT, -0.36), (0.36, LEFT + WIDTH)):
        box(((x0 + x1) / 2, -0.02, HEIGHT / 2), (x1 - x0, 0.04, HEIGHT), TILE)
    box((0, -0.02, 2.1), (0.72, 0.04, 0.4), TILE)
    with at((0, -0.04, 0.95)):
        DOOR.frame()


def _tiled_wall(width):
    """Mint tiles to shoulder height, with a white band, and cream paint above. Its face is y = 0."""
    box((0, 0.02, HEIGHT / 2), (width, 0.04, HEIGHT), CREAM_PAINT)
    count = int(width / 0.15)
    for row in range(9):
        tile = _WHITE_TILE if row == 8 else TILE
        for x in spread(count, width / count):
            box((x, -0.004, 0.075 + row * 0.15), (width / count - 0.004, 0.008, 0.146), tile, 0.003)


def _bath():
    """A roll-top bath on claw feet, along the far wall, still full to the brim."""
    length, breadth, rim = 1.6, 0.72, 0.62
    with at((0, 0, 0.12)):
        stretch = (length / 2 - breadth / 2, 0)
        shell = [(breadth / 2 - 0.08, 0.0), (breadth / 2 - 0.02, 0.25), (breadth / 2, rim - 0.12)]
        lathe(
            ORIGIN,
            [(0.001, 0), *shell, (breadth / 2 + 0.015, rim - 0.1)],
            _ENAMEL,
            FACE_UP,
            stretch=stretch,
            sides=48,
            capped=False,
        )
        outside = [
            (breadth / 2 - 0.1, -0.02),
            (breadth / 2 + 0.02, 0.3),
            (breadth / 2 + 0.03, rim - 0.1),
        ]
        lathe(ORIGIN, outside, _ENAMEL, FACE_UP, stretch=stretch, sides=48, capped=False)
        ring((0, 0, rim - 0.1), breadth / 2, 0.02, _ENAMEL, FACE_UP, stretch=stretch, sides=48)
        with shadowless():
            lathe(
                (0, 0, rim - 0.16),
                [(0.001, 0), (breadth / 2 - 0.015, 0)],
                _WATER,
                FACE_UP,
                stretch=stretch,
                sides=48,
            )
        with at((-0.25, -0.05, rim - 0.16)), part("rubber duck"):
            ball((0, 0, 0.03), 0.045, YELLOW_PAINT, FACE_UP, length=0.035)
            ball((0.04, 0, 0.085), 0.028, YELLOW_PAINT)
            ball((0.074, 0, 0.082), 0.012, Plain((0.8, 0.3, 0.02), 0.4), (0, 0, 90), length=0.018)
            for side in (-1, 1):
                ball((0.058, side * 0.018, 0.095), 0.005, BLACK_PAINT)
    for x in (-length / 2 + 0.2, length / 2 - 0.2):
        for y in (-0.22, 0.22):
            with at((x, y, 0)):
                ball((0, 0, 0.05), 0.045, BRASS)
                tube([(0, 0, 0.05), (0, 0, 0.16)], 0.025, BRASS, 0)


def _taps():
    """Two tap pillars on the rim: the cold one with its handle, the hot one with only a spindle."""
    with at(TAPS):
        for y, name in ((-0.09, "cold"), (0.09, "hot")):
            with at((0, y, 0)):
                cylinder(ORIGIN, 0.022, 0.12, CHROME, FACE_UP)
                tube([(0, 0, 0.1), (0.09, 0, 0.12), (0.12, 0, 0.08)], 0.013, CHROME, 0.04)
                cylinder((0, 0, 0.12), 0.006, 0.035, STEEL, FACE_UP, sides=6)
                if name == "cold":
                    with at((0, 0, 0.155)):
                        for angle in (0, 90):
                            with at(turn=(0, 0, angle)):
                                tube([(-0.035, 0, 0), (0.035, 0, 0)], 0.008, CHROME, 0)
                        ball((0, 0, 0.005), 0.014, WHITE_PAINT)
        with at((0, 0.09, 0.147), (0, 0, 150), 1.3), part("bath spanner", hidden=True):
            spanner()


def _basin():
    """A little basin on the left wall, a mirror over it, and five toothbrushes in a mug."""
    with at((0, -0.25, 0.82)):
        lathe(
            ORIGIN,
            [(0.001, -0.12), (0.18, -0.1), (0.24, 0.0), (0.25, 0.03)],
            _ENAMEL,
            FACE_UP,
            stretch=(0.06, 0),
        )
        tube([(0, 0, -0.1), (0, 0.2, -0.35), (0, 0.25, -0.82)], 0.03, _ENAMEL, 0.1)
        for x in (-0.08, 0.08):
            cylinder((x, 0.19, 0.03), 0.012, 0.1, CHROME, FACE_UP)
    with at((0, -0.012, 1.45)), part("mirror"):
        box((0, 0, 0), (0.46, 0.02, 0.5), CHROME, 0.006)
        box((0, -0.011, 0), (0.42, 0.002, 0.46), Plain((0.3, 0.34, 0.34), 0.04, metallic=1), 0.001)
    with at((0, -0.06, 1.12)):
        box((0, 0, 0), (0.5, 0.1, 0.015), _WHITE_TILE, 0.003)
        with at((0.15, 0, 0.008)), part("toothbrushes"):
            lathe(ORIGIN, [(0.03, 0), (0.034, 0.1)], Plain((0.3, 0.1, 0.3), 0.3), FACE_UP)
            for number, colour in enumerate(_BRUSHES):
                angle = np.radians(number * 72)
                lean = (np.cos(angle) * 0.02, np.sin(angle) * 0.02)
                tube([(0, 0, 0.02), (lean[0], lean[1], 0.2)], 0.005, Plain(colour, 0.3), 0)
                box((lean[0], lean[1], 0.2), (0.008, 0.008, 0.025), WHITE_PAINT, 0.002)
        with at((-0.14, 0, 0.008)):
            box((0, 0, 0.015), (0.09, 0.05, 0.03), Plain((0.8, 0.3, 0.35), 0.5), 0.01)
            ball((0.0, 0, 0.04), 0.02, Plain((0.7, 0.15, 0.2), 0.4))


def _washing_line():
    """Renwick's blue wire, doing duty as a washing line across the room, with socks on it."""
    start, end = (LEFT + 0.05, 1.55, 1.8), (LEFT + WIDTH - 0.05, 1.7, 1.8)
    for point in (start, end):
        with at(point, (0, 0, 90 if point is start else -90)):
            coat_hook(ORIGIN, CHROME)
    with part("washing line", hidden=True):
        wire(start, end, sag=0.08)
        for share, colour, seed in ((0.3, (0.5, 0.1, 0.1), 1), (0.42, (0.2, 0.2, 0.5), 2)):
            x = start[0] + (end[0] - start[0]) * share
            y = start[1] + (end[1] - start[1]) * share
            z = start[2] - 0.08 * 4 * share * (1 - share)
            with at((x, y, z), (0, 0, 8)):
                sock(Plain(colour, 0.9), Plain((0.8, 0.8, 0.75), 0.9), seed)
    with part("fallen socks"):
        with at((0.5, 1.1, 0.01), (90, 0, 30)):
            sock(Plain((0.5, 0.1, 0.1), 0.9), Plain((0.8, 0.8, 0.75), 0.9), 1)


def _ramp():
    """A baking tray, propped from the floor to the rim, so that a small someone can climb out."""
    with at((LEFT + WIDTH / 2 - 0.25, DEPTH - 1.3, 0)), at(turn=(-40, 0, 0)):
        box((0, 0, 0.4), (0.32, 0.012, 0.8), STEEL, 0.004)
        for x in (-0.16, 0.16):
            box((x, -0.015, 0.4), (0.012, 0.03, 0.8), STEEL, 0.003)
        for z in spread(8, 0.09):
            box((0, -0.009, 0.4 + z), (0.28, 0.006, 0.012), Plain((0.2, 0.15, 0.1), 0.8))
    with at((LEFT + WIDTH / 2 + 0.2, DEPTH - 1.2, 0.005)):
        box((0, 0, 0), (0.6, 0.4, 0.01), Plain((0.55, 0.2, 0.35), 0.95), 0.004)


def _notice():
    text, (font, colour) = written("bathNotice"), HANDS["lusk"]
    card = Drawing(150, 70, "#f4efe0")
    card.paragraph((10, 26), "\n".join(text["lines"]), 12, 130, colour, font, pitch=1.4)
    card.age(0.3)
    with part("bath notice"):
        sheet((TAPS[0] + 0.32, DEPTH - 0.012, 1.02), card, 0.3, curl=0.01)


def _lights(middle):
    with part("bathroom light"):
        point_light((middle, DEPTH / 2, HEIGHT - 0.1), (0.95, 0.95, 0.9), 55, radius=0.1, halo=0.2)
        with shadowless():
            ball((middle, DEPTH / 2, HEIGHT - 0.05), 0.08, Glass((1, 1, 0.95), 0.1))
    with part("bath light", hidden=True):
        area_light((TAPS[0] + 0.7, TAPS[1] - 0.9, 1.8), TAPS, (1, 0.9, 0.75), 20, size=0.6)
