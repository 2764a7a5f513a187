"""Lusk's grandfather's pocket watch, with two rings of digits inked inside its hours."""

import math

from kit import fonts
from kit.drawing import INK, NOTHING, Drawing
from kit.geometry import FACE_UP, ORIGIN
from kit.materials import BRASS, IRON
from kit.paper import sheet
from kit.scene import at, part
from kit.shapes import cylinder, ring, tube
from kit.writing import HANDS

#: The digits inked beside each hour mark, from I to XII.
INNER_RING = (4, 9, 1, 7, 0, 3, 8, 2, 6, 5, 9, 5)
OUTER_RING = (6, 1, 8, 0, 7, 2, 5, 9, 4, 3, 2, 7)
ROMAN = ("I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII")
RADIUS = 0.025
#: Where the loop of each hand lies, as a share of the radius.
BIG_LOOP, SMALL_LOOP = 0.78, 0.52


def dial():
    face, centre = Drawing(400, 400, NOTHING), (200, 200)
    face.circle(centre, 198, fill="#eee4c8", outline=INK, thickness=3)
    for hour in range(1, 13):
        angle = math.radians(hour * 30)

        def along(share, angle=angle):
            return 200 + math.sin(angle) * 200 * share, 200 - math.cos(angle) * 200 * share

        face.text(along(0.9), ROMAN[hour - 1], 26, INK, fonts.BOOK)
        face.line([along(0.97), along(0.99)], 2)
        colour = HANDS["lusk"][1]
        face.text(along(BIG_LOOP), str(OUTER_RING[hour - 1]), 30, colour, fonts.MARKER)
        face.text(along(SMALL_LOOP), str(INNER_RING[hour - 1]), 30, colour, fonts.MARKER)
    for share in (0.65, 0.4):
        face.circle(centre, 200 * share, outline=HANDS["lusk"][1], thickness=1.2)
    for minute in range(60):
        angle = math.radians(minute * 6)
        inner, outer = 0.95, 0.975
        face.line(
            [
                (200 + math.sin(angle) * 200 * inner, 200 - math.cos(angle) * 200 * inner),
                (200 + math.sin(angle) * 200 * outer, 200 - math.cos(angle) * 200 * outer),
            ],
            0.8,
        )
    face.age(0.3)
    return face


def _hand(name, reach, loop):
    """It points up from its pivot, and ends in an open loop that frames one digit."""
    with part(name):
        tube([(0, -0.0005, 0), (0, -0.0005, RADIUS * (loop - 0.1))], 0.0006, IRON, sides=6)
        ring((0, -0.0005, RADIUS * loop), RADIUS * 0.11, 0.0006, IRON)
        tube(
            [(0, -0.0005, RADIUS * (loop + 0.11)), (0, -0.0005, RADIUS * reach)],
            0.0004,
            IRON,
            sides=6,
        )


def watch():
    """Its face is at y = 0 and faces -Y, XII up. Its hands are "big hand" and "small hand"."""
    with part("watch face"):
        cylinder((0, 0.008, 0), RADIUS * 1.12, 0.008, BRASS)
        ring((0, -0.001, 0), RADIUS * 1.08, 0.0018, BRASS)
        sheet(ORIGIN, dial(), RADIUS * 2, curl=0)
    with at((0, -0.001, 0)):
        _hand("big hand", 0.9, BIG_LOOP)
    with at((0, -0.002, 0)):
        _hand("small hand", 0.64, SMALL_LOOP)
    cylinder((0, -0.003, 0), 0.0012, 0.001, BRASS)
    cylinder((0, 0, RADIUS * 1.1), 0.003, 0.006, BRASS, FACE_UP)
    ring((0, 0, RADIUS * 1.3), 0.004, 0.001, BRASS)
