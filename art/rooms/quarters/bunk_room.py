"""The bunk room: Lusk below and Farrow above, Lusk's mural, and the seven tubes before their hatch.

Its door is at the origin, in its near wall, and the room runs towards +y.
"""

import numpy as np

from kit import fonts
from kit.dictaphone import dictaphone
from kit.drawing import Drawing
from kit.geometry import FACE_UP, ORIGIN, spread
from kit.hull import Doorway
from kit.lettering import lettering
from kit.materials import (
    BLACK_PAINT,
    BRASS,
    CHROME,
    IRON,
    RED_PAINT,
    STEEL,
    WOOD,
    Glass,
    Plain,
    Printed,
    Worn,
)
from kit.paper import book_leaves, book_page, sheet
from kit.scene import area_light, at, camera, part, point_light, shadowless
from kit.shapes import ball, box, cylinder, lathe, ring, tube
from rooms.items.quarters import brass_key, wire_coil
from rooms.quarters import stars
from kit.writing import HANDS
from rooms.quarters.palette import LINOLEUM

HANDS_FARROW = HANDS["farrow"]

LEFT, RIGHT, DEPTH, HEIGHT = -2.0, 0.75, 3.1, 2.3
DOOR = Doorway(0.68, 1.9, 0.1)
TUBES = 7
#: The tubes stand along the right wall, the first nearest the door.
_TUBE_PITCH = 0.11
_TUBE_RADIUS = 0.032
_BOARD = (0.95, 0.63)
MURAL_X = -0.58
_BOARD_CENTRE = (RIGHT - 0.012, 2.25, 1.25)
_NIGHT_BLUE = Worn((0.05, 0.08, 0.2), roughness=0.6, wear=0.35)
_AMBER = (1, 0.62, 0.25)
_BLANKETS = (Plain((0.5, 0.2, 0.06), 0.95), Plain((0.12, 0.3, 0.22), 0.95))
_MATTRESS = Plain((0.7, 0.66, 0.55), 0.9)
_LIQUID = Plain((0.15, 0.75, 0.55), glow=0.9)
_LIQUID_GLASS = Glass((0.85, 0.95, 0.95), 0.06)


def bunk_room():
    _shell()
    with at((LEFT + 0.45, 0.45, 0)):
        _bunks()
    with at((MURAL_X, DEPTH, 0)):
        _mural()
    _tubes()
    _lights()
    # Wide enough, and far enough to the right, that both bunks reach into what a squarer screen
    # shows, with the tubes still in it on the other side.
    camera("bunk room", (0.3, 0.1, 1.6), (-0.6, DEPTH, 1.1), view_height=2.8)
    camera("lower bunk", (LEFT + 1.55, 1.05, 1.15), (LEFT + 0.4, 1.65, 0.8), view_height=0.9)
    camera("top bunk", (LEFT + 1.5, 0.85, 2.15), (LEFT + 0.55, 1.15, 1.62), view_height=0.72)
    camera("star book", (LEFT + 0.51, 0.55, 2.08), (LEFT + 0.51, 0.8, 1.67), view_height=0.26)
    camera("mural", (MURAL_X, 1.25, 1.3), (MURAL_X, DEPTH, 1.3), view_height=0.95)
    x, y, z = _BOARD_CENTRE
    camera("tubes", (x - 1.3, y, z + 0.06), (x, y, z + 0.06), view_height=1.15)


def _shell():
    for column, x in enumerate(spread(10, 0.3)):
        for row in range(11):
            box(
                ((LEFT + RIGHT) / 2 + x, (row + 0.5) * 0.3, -0.01),
                (0.297, 0.297, 0.02),
                LINOLEUM[(column + row) % 2],
            )
    box(((LEFT + RIGHT) / 2, 0.9, 0.005), (1.0, 0.7, 0.01), Plain((0.5, 0.12, 0.1), 0.95), 0.004)
    width = RIGHT - LEFT
    box(((LEFT + RIGHT) / 2, DEPTH / 2, HEIGHT + 0.02), (width, DEPTH, 0.04), _NIGHT_BLUE)
    for x in (LEFT - 0.02, RIGHT + 0.02):
        box((x, DEPTH / 2, HEIGHT / 2), (0.04, DEPTH, HEIGHT), _NIGHT_BLUE, 0.004)
    box(((LEFT + RIGHT) / 2, DEPTH + 0.02, HEIGHT / 2), (width, 0.04, HEIGHT), _NIGHT_BLUE)
    for x0, x1 in ((LEFT, -0.36), (0.36, RIGHT)):
        box(((x0 + x1) / 2, -0.02, HEIGHT / 2), (x1 - x0, 0.04, HEIGHT), _NIGHT_BLUE)
    box((0, -0.02, 2.1), (0.72, 0.04, 0.4), _NIGHT_BLUE)
    with at((0, -0.04, 0.95)):
        DOOR.frame()
    # Stars painted on the ceiling and walls, dabbed on by the same hand as the mural.
    rng = np.random.default_rng(23)
    with shadowless():
        for _ in range(60):
            x, y = rng.uniform(LEFT, RIGHT), rng.uniform(0.2, DEPTH)
            ball((x, y, HEIGHT - 0.001), 0.008, Plain((1, 0.85, 0.5), glow=1.2))


def _bunks():
    """Two bunks along the left wall, 1.9 long; the origin is at the head end's inner corner."""
    length, breadth = 1.95, 0.85
    centre = (-0.0, length / 2 + 0.05)
    for x in (-0.42, 0.42):
        for y in (0.05, length + 0.05):
            box((x, y, 1.0), (0.05, 0.05, 2.0), WOOD, 0.006)
    for level, z in ((0, 0.42), (1, 1.45)):
        with at((0, centre[1], z)), part(("lower bunk", "top bunk")[level]):
            box((0, 0, -0.04), (breadth, length, 0.05), WOOD, 0.008)
            for side in (-1, 1):
                box((side * (breadth / 2), 0, 0.04), (0.04, length, 0.14), WOOD, 0.006)
            box((0, 0, 0.05), (breadth - 0.06, length - 0.04, 0.12), _MATTRESS, 0.04)
            box((0.06, 0.2, 0.13), (breadth - 0.1, length - 0.5, 0.05), _BLANKETS[level], 0.025)
            box((0.06, -length / 2 + 0.2, 0.16), (breadth - 0.2, 0.3, 0.08), _MATTRESS, 0.04)
            box((0.25, 0.35, 0.16), (0.35, 0.4, 0.06), _BLANKETS[level], 0.02)
        if level == 1:
            for y in spread(8, 0.22):
                box((0, centre[1] + y, z - 0.075), (breadth - 0.05, 0.06, 0.02), WOOD, 0.003)
    with at((0.44, centre[1] + 0.4, 0.0)):
        for z in spread(6, 0.27):
            box((0, 0, 1.0 + z), (0.04, 0.4, 0.03), STEEL, 0.005)
    with at((0.42, 0.55, 0)):
        _lower_bunk_things()
    with at((0.0, 0.65, 1.45)):
        _top_bunk_things()


def _lower_bunk_things():
    """Lusk's: his dictaphone, his horoscopes, and the photograph tucked in the slats above."""
    with at((-0.15, 0.95, 0.6)), at(turn=(-90, 0, -35)):
        dictaphone("bunk dictaphone", "8", "lusk")
    with at((-0.5, 0.5, 0.59)), part("magazine"):
        magazine = Drawing(80, 110, "#d84a7a")
        magazine.text((40, 18), "STARGAZE", 12, "#fff4e0", fonts.POSTER)
        magazine.text((40, 60), "\N{TAURUS}", 40, "#fff4e0", fonts.SYMBOLS)
        magazine.text((40, 96), "Your week ahead", 7, "#fff4e0", fonts.SIGN)
        sheet(ORIGIN, magazine, 0.2, turn=(-90, 0, 70), curl=0.03)
    with at((-0.85, 0.65, 1.0)), part("snapshot"):
        sheet(ORIGIN, stars.snapshot(), 0.27, turn=(0, 0, 90), curl=0.01)


def _top_bunk_things():
    """Farrow's: the book on her pillow, and the key by the knife someone meant to give her."""
    with at((0.06, -0.3, 0.21)), part("star book"):
        _book()
    with at((0.05, 0.4, 0.18)), part("diving knife"):
        with at(turn=(0, 0, 20)):
            box((0, 0, 0.01), (0.03, 0.15, 0.02), BLACK_PAINT, 0.006)
            box((0, 0.13, 0.008), (0.025, 0.12, 0.005), CHROME, 0.002)
            box((0, 0.075, 0.012), (0.05, 0.012, 0.02), BRASS, 0.003)
            for side in (-1, 1):
                ball((side * 0.025, -0.02, 0.03), 0.02, RED_PAINT, length=0.01)
            ball((0, -0.02, 0.03), 0.01, RED_PAINT)
            tube([(0, -0.02, 0.025), (0.02, -0.09, 0.02)], 0.004, RED_PAINT, 0)
            tube([(0, -0.02, 0.025), (-0.025, -0.08, 0.02)], 0.004, RED_PAINT, 0)
        with at((0.0, -0.12, 0.005)):
            tag = Drawing(60, 36, "#f4efe0")
            tag.text((30, 18), "For Marit x", 8, HANDS_FARROW[1], HANDS_FARROW[0])
            sheet(ORIGIN, tag, 0.06, turn=(-90, 0, 10), curl=0.02)
    with at((0.22, 0.25, 0.19)), part("bunk key", hidden=True):
        with at(turn=(-90, 0, 35)):
            brass_key("pillow")


def _book():
    left, right = stars.star_book_pages()
    size = (0.15, 0.2)
    with at(turn=(-90, 0, 0)):
        box((0, 0.006, 0), (0.31, 0.01, 0.21), Plain((0.08, 0.12, 0.3), 0.5), 0.003)
        for side, page in ((-1, left), (1, right)):
            with at((side * 0.077, 0, 0)):
                book_leaves(side, size)
                book_page(side, size, Printed(page, 0.7))


def _mural():
    """Lusk's sea on the far wall, facing -y."""
    with part("mural"):
        sheet((0, -0.004, 1.3), stars.mural(), 1.5, curl=0.0, roughness=0.6)
        box((0, 0.0, 1.3), (1.56, 0.004, 0.81), Plain((0.3, 0.2, 0.1), 0.7))
    with at((0.45, -0.2, 0.0)):
        for x, colour in ((0, (0.5, 0.5, 0.48)), (0.16, (0.7, 0.2, 0.1))):
            cylinder((x, 0, 0), 0.06, 0.14, Plain(colour, 0.4), FACE_UP)
            ring((x, 0, 0.14), 0.06, 0.004, STEEL, FACE_UP)
        with at((0.35, 0.05, 0.01), (90, 0, 40)):
            cylinder(ORIGIN, 0.06, 0.14, Plain((0.5, 0.5, 0.48), 0.4))
        box((0.15, 0.2, 0.003), (0.5, 0.3, 0.005), Plain((0.48, 0.48, 0.46), 0.6), 0.002)


def tube_y(tube_number):
    return _BOARD_CENTRE[1] - (tube_number - (TUBES + 1) / 2) * _TUBE_PITCH


def _tubes():
    """The board on the right wall, facing -x, with the seven tubes before it and the hatch above."""
    x, y, z = _BOARD_CENTRE
    board, (top, bottom) = stars.zodiac_board()
    width, height = _BOARD
    with at((x, y, z), (0, 0, -90)):
        box((0, 0.01, 0), (width + 0.06, 0.02, height + 0.06), WOOD, 0.006)
        sheet((0, -0.001, 0), board, width, curl=0, roughness=0.5)
    ground = z - height / 2 + (200 - bottom) / 200 * height
    full = (bottom - top) / 200 * height
    for number in range(1, TUBES + 1):
        with at((x - 0.06, tube_y(number), 0)):
            _tube(number, ground, full)
    with at((x - 0.03, y, z + height / 2 + 0.18)):
        _hatch()


def _tube(number, ground, full):
    """A glass tube whose liquid stands `full` high at the top line, over its button."""
    with part(f"tube {number}"), shadowless():
        cylinder((0, 0, ground - 0.02), _TUBE_RADIUS, full + 0.06, _LIQUID_GLASS, FACE_UP, sides=24)
    cylinder((0, 0, ground - 0.05), _TUBE_RADIUS + 0.006, 0.03, BRASS, FACE_UP, sides=24)
    cylinder((0, 0, ground + full + 0.04), _TUBE_RADIUS + 0.006, 0.025, BRASS, FACE_UP, sides=24)
    with at((0, 0, ground)), part(f"liquid {number}"), shadowless():
        cylinder(ORIGIN, _TUBE_RADIUS - 0.004, full, _LIQUID, FACE_UP, sides=24)
    glyph = stars.SIGNS[number - 1][0]
    with at((-0.01, 0, ground - 0.145), (0, 0, -90)):
        box((0, 0.01, 0), (0.09, 0.02, 0.09), IRON, 0.004)
        with part(f"zodiac button {number}"):
            cylinder((0, 0, 0), 0.03, 0.012, BRASS, sides=28)
            lettering(glyph, (0, -0.0125, 0), 0.04, BLACK_PAINT, fonts.SYMBOLS)
        with part(f"zodiac button {number} lit", hidden=True), shadowless():
            cylinder((0, -0.0125, 0), 0.027, 0.001, Plain((1, 0.6, 0.2), glow=2.5), sides=28)
            lettering(glyph, (0, -0.0138, 0), 0.04, BLACK_PAINT, fonts.SYMBOLS)


def _hatch():
    """A small hatch in the wall above the board, that opens on a lit recess with a wire in it."""
    with at(turn=(0, 0, -90)):
        # The wall itself is its back, behind a plate that the door closes over; the wire and
        # its lamps hang in front of the plate, where they can be seen.
        box((0, -0.004, 0), (0.3, 0.006, 0.22), Plain((0.15, 0.15, 0.16), 0.6))
        for side in (-1, 1):
            box((side * 0.16, 0, 0), (0.02, 0.03, 0.26), STEEL, 0.004)
            box((0, 0, side * 0.12), (0.34, 0.03, 0.02), STEEL, 0.004)
        with at((-0.14, -0.015, 0)), part("hatch door"):
            box((0.14, 0, 0), (0.28, 0.012, 0.2), STEEL, 0.004)
            box((0.24, -0.012, 0), (0.02, 0.012, 0.05), CHROME, 0.002)
            lettering(
                "\N{ARIES}\N{TAURUS}\N{GEMINI}", (0.14, -0.007, 0.05), 0.018, BRASS, fonts.SYMBOLS
            )
        with part("hatch lamps", hidden=True), shadowless():
            for side in (-1, 1):
                ball((side * 0.12, -0.015, 0.085), 0.012, Plain((1, 0.7, 0.3), glow=6))
        with part("hatch glow", hidden=True):
            point_light((0, -0.08, 0.06), (1, 0.7, 0.35), 2, radius=0.02)
        with at((0, -0.025, -0.01)), part("hatch wire", hidden=True):
            with at(turn=(0, 0, 0), scale=0.75):
                wire_coil()


def _lights():
    with part("bunk room light"):
        point_light((-0.6, 1.5, HEIGHT - 0.15), _AMBER, 38, radius=0.1, halo=0.3)
    with part("bunk lamp"):
        point_light((LEFT + 0.3, 1.1, 1.15), _AMBER, 7, radius=0.03)
        point_light((LEFT + 0.3, 1.1, 2.1), _AMBER, 5, radius=0.03)
    with part("tubes glow"):
        point_light((RIGHT - 0.35, 2.25, 0.9), (0.3, 1, 0.7), 6, radius=0.1)
    with part("close light", hidden=True):
        area_light((-0.4, 1.1, 2.0), (LEFT + 0.4, 1.6, 1.2), (1, 0.8, 0.6), 25, size=0.8)
    with part("tubes light", hidden=True):
        area_light((RIGHT - 1.2, 2.25, 1.8), _BOARD_CENTRE, (1, 0.85, 0.7), 14, size=0.7)
