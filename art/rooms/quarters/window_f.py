"""Window F, beside station F: the glass run from F to E, and behind it a black hull plate on
which Renwick painted the airlock's wiring plan in luminous paint. It shows only when something
glowing goes by."""

import numpy as np

from kit import fonts
from kit.drawing import NOTHING, Drawing
from kit.fittings import sign
from kit.hull import Doorway
from kit.lettering import lettering
from kit.materials import BLACK_PAINT, BRASS, IRON, WHITE_PAINT, Glass, Plain, Printed
from kit.pneumatic import TUBE_RADIUS, capsule, glowsticks
from kit.scene import at, camera, part, shadowless
from kit.shapes import box, cylinder, slab, surface, tube
from kit.geometry import ORIGIN, circle

#: The sleeves of the plan, upper row then lower, as the airlock's holders 7 to 18 want them.
PLAN = (
    ("bands", "spots", "stripe", "chequers", "zigzag", "bands"),
    ("stripe", "zigzag", "spots", "chequers", "bands", "stripe"),
)
#: The column whose middles the kelp hides, counted from 1.
KELP_COLUMN = 4

WINDOW = Doorway(0.84, 0.5, 0.08)
#: Its centre, in the mess's far wall.
WINDOW_X, WINDOW_Z = 3.43, 1.32
#: How far out the tube and the plate are.
_TUBE_Y, _PLATE_Y = 0.3, 0.72
#: Seen from the station's close-up, the tube runs between the plan's two rows.
_TUBE_Z = WINDOW_Z + 0.005
#: Where the plan lies on the plate, seen through the window from the station's close-up.
_PLAN_X, _PLAN_SIZE = 0.12, (0.86, 0.5)
#: Where the capsule is in each frame of its passing, from the window's centre, right to left.
PASSING = (0.5, 0.3, 0.12, -0.06, -0.24, -0.42)
_LUMINOUS = "#7dff9a"


def _column_x(column):
    """The centre of a column of sleeves, from the window's centre, in metres."""
    return _PLAN_X + (column - 3.5) * _PLAN_SIZE[0] / 7


def lit_columns(capsule_x):
    """The columns that a capsule at `capsule_x` has already passed, going right to left."""
    return [column for column in range(1, 7) if _column_x(column) > capsule_x + 0.02]


def window_f():
    """Call at the window's centre in the far wall."""
    with part("window F"):
        WINDOW.moulding([(0.1, 0), (0.1, 0.035), (0.03, 0.035)], IRON)
        with shadowless():
            box((0, 0.02, 0), (WINDOW.width + 0.04, 0.006, WINDOW.height + 0.04), Glass(), 0.001)
    sign("WINDOW F", (0, -0.03, WINDOW.height / 2 + 0.17), (0.34, 0.075), 0.042)
    _outside()


def _outside():
    with at((0, 0, _TUBE_Z - WINDOW_Z)):
        with shadowless():
            tube(
                [(-1.0, _TUBE_Y, 0), (1.2, _TUBE_Y, 0)],
                TUBE_RADIUS,
                Glass((0.8, 0.92, 0.9), 0.1),
                bend=0,
            )
        _collar(-WINDOW.width / 2 + 0.1)
        # The part keeps the room's axes, so that a move along x runs along the tube.
        with at((0, _TUBE_Y, 0)), part("window capsule", hidden=True), at(turn=(0, 90, 0)):
            capsule()
            with part("window glowsticks", hidden=True):
                glowsticks()
    with at((0, _PLATE_Y, 0)):
        box((0, 0.03, 0), (2.2, 0.06, 1.6), Plain((0.012, 0.012, 0.014), 0.6), 0.01)
        for x in (-0.7, -0.35, 0.0, 0.35, 0.7, 1.05):
            for z in (-0.38, 0.38):
                cylinder((x, -0.002, z), 0.012, 0.01, IRON, (90, 0, 0), sides=12)
        _plan()
    _kelp()


#: Where the station's close-up looks from, from the window's centre.
_EYE = (-0.27, -1.95, 0.12)


def _before_plan(x, z, depth):
    """Where a thing `depth` in front of the plate must be to cover (x, z) of the plate."""
    share = (_PLATE_Y - depth - _EYE[1]) / (_PLATE_Y - _EYE[1])
    return _EYE[0] + (x - _EYE[0]) * share, _EYE[2] + (z - _EYE[2]) * share


def _kelp():
    """One tall strand before the plate, whose two broad blades hide the middles of the fourth
    sleeve in each row, and no more."""
    depth, colour = 0.1, Plain((0.03, 0.06, 0.02), 0.7)
    stalk = [
        _before_plan(_column_x(KELP_COLUMN) + 0.01 * np.sin(z * 9), z, depth)
        for z in np.linspace(-0.75, 0.6, 16)
    ]
    tube([(x, _PLATE_Y - depth, z) for x, z in stalk], 0.0035, colour, bend=0, sides=6)
    for middle in _sleeve_middles():
        x, z = _before_plan(_column_x(KELP_COLUMN), middle, depth)
        blade = circle(1, 20) * (0.05, 0.026)
        slab((x, _PLATE_Y - depth, z), blade, 0.002, colour, turn=(0, 8, 0))


def _sleeve_middles():
    """The heights of the middles of the two rows of sleeves, from the plan's centre."""
    return [_PLAN_SIZE[1] * (0.5 - (top + _SLEEVE[1] / 2) / _H) for top in _ROWS]


def _collar(x):
    """The brass collar at the window's edge, with the way the tube runs."""
    with at((x, _TUBE_Y, 0)):
        cylinder(ORIGIN, TUBE_RADIUS + 0.008, 0.05, BRASS, (0, 90, 0))
        with at((0, -TUBE_RADIUS - 0.009, 0)):
            slab(
                ORIGIN,
                [(-0.06, -0.018), (0.06, -0.018), (0.06, 0.018), (-0.06, 0.018)],
                0.002,
                BLACK_PAINT,
            )
            lettering("TO E", (0.012, -0.003, 0), 0.02, WHITE_PAINT, fonts.POSTER)
            slab(
                (-0.04, -0.003, 0),
                [(-0.012, 0), (0.006, -0.012), (0.006, 0.012)],
                0.001,
                WHITE_PAINT,
            )


def _plan():
    """The plan in luminous paint: a part for its frame, and one for each column of sleeves, so
    that it can light up behind a capsule as it goes."""
    width, height = _PLAN_SIZE
    with part("plan frame", hidden=True):
        _painted(_frame_drawing(), width, height, -0.001)
    for column in range(1, 7):
        with part(f"plan column {column}", hidden=True):
            _painted(_column_drawing(column), width, height, -0.002 - column * 0.0004)


def _painted(drawing, width, height, y):
    with at((_PLAN_X, y, 0)):
        surface(
            ORIGIN,
            lambda u, v: ((u - 0.5) * width, 0, (v - 0.5) * height),
            Printed(drawing, 0.6, glow=3),
            steps=1,
        )


#: The plan's drawing, in its own units: 700 by 400.
_W, _H = 700, 400
_SLEEVE = (56, 120)
_ROWS = (118, 262)


def _frame_drawing():
    drawing = Drawing(_W, _H, NOTHING)
    drawing.rectangle((20, 20), (_W - 40, _H - 40), outline=_LUMINOUS, thickness=6, radius=14)
    drawing.text((_W / 2, 52), "AIRLOCK", 38, _LUMINOUS, fonts.POSTER)
    bolt = [(64, 28), (40, 62), (56, 62), (44, 92), (76, 52), (60, 52), (72, 28)]
    drawing.polygon(bolt, _LUMINOUS)
    return drawing


def _column_drawing(column):
    drawing = Drawing(_W, _H, NOTHING)
    x = (column - 0.5) * (_W - 80) / 6 + 40
    for row, top in enumerate(_ROWS):
        _sleeve(drawing, (x - _SLEEVE[0] / 2, top), PLAN[row][column - 1])
    return drawing


def _sleeve(drawing, corner, pattern):
    """A fat upright jumper, outlined, with its pattern in the paint."""
    (left, top), (width, height) = corner, _SLEEVE
    drawing.rectangle((left, top), (width, height), outline=_LUMINOUS, thickness=4, radius=10)
    inner = (left + 8, top + 8, width - 16, height - 16)
    if pattern == "bands":
        for step in range(4):
            drawing.rectangle((inner[0], inner[1] + 6 + step * 26), (inner[2], 12), _LUMINOUS)
    elif pattern == "spots":
        for row in range(4):
            for side in range(2):
                centre = (
                    inner[0] + inner[2] * (0.27 + 0.46 * side),
                    inner[1] + inner[3] * (0.1 + 0.23 * row + 0.1 * side),
                )
                drawing.circle(centre, 7, _LUMINOUS)
    elif pattern == "stripe":
        drawing.rectangle((left + width / 2 - 7, inner[1]), (14, inner[3]), _LUMINOUS)
    elif pattern == "zigzag":
        points = [
            (inner[0] + (step % 2) * inner[2], inner[1] + step * inner[3] / 6) for step in range(7)
        ]
        drawing.line(points, 7, _LUMINOUS)
    elif pattern == "chequers":
        cell = inner[2] / 3
        for row in range(int(inner[3] // cell)):
            for col in range(3):
                if (row + col) % 2 == 0:
                    drawing.rectangle(
                        (inner[0] + col * cell, inner[1] + row * cell), (cell, cell), _LUMINOUS
                    )


def window_camera(station_x):
    """The station and its window side by side, from where the player stands."""
    left, right = station_x - WINDOW_X - 0.25, WINDOW.width / 2
    assert abs(_EYE[0] - ((left + right) / 2 + 0.05)) < 0.01, "the kelp is placed for this eye"
    camera("station f window", _EYE, ((left + right) / 2, 0, 0), view_height=1.0)
