"""The wire panel beside the inner door: 24 holders behind a sliding cover, the middle two rows
framed in yellow for the airlock, and the jumper wires that plug into them.

A wire's colour comes with a bold pattern on its sleeve, so that the plan can be read in any light
and by anyone: the pattern alone tells the five kinds apart.
"""

from kit import fonts
from kit.emblems import emblem
from kit.fittings import bolts, sign
from kit.geometry import ORIGIN, rectangle, spread
from kit.lettering import lettering
from kit.materials import BLACK_PAINT, BRASS, IRON, STEEL, YELLOW_PAINT, Plain, Worn
from kit.scene import at, camera, part
from kit.shapes import ball, box, cylinder, slab, tube

HOLDER_COLUMNS, HOLDER_ROWS = 6, 4
HOLDERS = HOLDER_COLUMNS * HOLDER_ROWS
_COLUMNS = spread(HOLDER_COLUMNS, 0.066)
_ROWS_Z = (0.185, 0.065, -0.06, -0.18)
_FACE_Y = -0.026
_PANEL = (0.48, 0.05, 0.64)
#: A wire stands this tall between its two clips, and its sleeve is this wide.
_WIRE_HEIGHT, _SLEEVE = 0.088, 0.028
COVER_HEIGHT = 0.6

#: Each kind of wire: its sleeve's colour, its pattern's colour, and the pattern.
WIRES = {
    "red": ((0.55, 0.04, 0.03), (0.95, 0.9, 0.8), "spots"),
    "blue": ((0.05, 0.2, 0.6), (0.9, 0.9, 0.85), "bands"),
    "pink": ((0.85, 0.4, 0.55), (0.12, 0.05, 0.08), "zigzag"),
    "brown": ((0.3, 0.16, 0.06), (0.9, 0.78, 0.5), "chequers"),
    "indigo": ((0.16, 0.08, 0.38), (0.95, 0.85, 0.3), "stripe"),
}


def holder_position(index):
    """The centre of a holder, from 1 in reading order, on the panel's face."""
    row, column = divmod(index - 1, HOLDER_COLUMNS)
    return (_COLUMNS[column], _FACE_Y, _ROWS_Z[row])


def wire_panel():
    with part("wire panel"):
        box(
            (0, _FACE_Y + 0.025, 0), (_PANEL[0], 0.04, _PANEL[2]), Worn((0.3, 0.32, 0.3), 0.6), 0.01
        )
        box((0, _FACE_Y + 0.004, 0), (0.44, 0.002, 0.6), Plain((0.03, 0.035, 0.04)), 0.001)
        for z in (0.252, -0.252):
            lettering("SPARE", (-0.16, _FACE_Y + 0.002, z), 0.018, Plain((0.6, 0.6, 0.55)))
        _frame()
        for z in _ROWS_Z:
            for side in (-1, 1):
                box((0, _FACE_Y + 0.001, z + side * 0.041), (0.41, 0.004, 0.01), STEEL, 0.002)
    for index in range(1, HOLDERS + 1):
        with at(holder_position(index)), part(f"holder {index}"):
            box((0, 0.001, 0), (0.05, 0.003, 0.1), Plain((0.015, 0.016, 0.018), roughness=0.7))
            for z in (-1, 1):
                cylinder((0, -0.001, z * 0.046), 0.006, 0.004, BRASS)
    # The bezel stands proud of the wires, and the cover slides up inside it.
    with part("wire front"):
        outline = rectangle(_PANEL[0] + 0.04, _PANEL[2] + 0.04)
        window = rectangle(_PANEL[0] - 0.03, _PANEL[2] - 0.03)
        slab((0, 0, 0), outline, 0.07, Worn((0.22, 0.24, 0.23), metallic=0.6), [window])
    with part("wire screws"):
        bolts([(x * 0.25, z * 0.33) for x in (-1, 1) for z in (-1, 1)], 0.01, -0.072)
    with at((0, -0.062, 0)), part("wire cover"):
        box(ORIGIN, (_PANEL[0] - 0.04, 0.008, COVER_HEIGHT), Worn((0.36, 0.38, 0.36), 0.7), 0.004)
        sign("PLAN: SEE WINDOW F", (0, -0.005, 0.21), (0.4, 0.05), 0.021)
        emblem("lightning", (0, -0.005, -0.02), 0.16, YELLOW_PAINT)
        lettering("AIRLOCK", (0, -0.006, -0.16), 0.04, YELLOW_PAINT, fonts.STENCIL)
        tube([(-0.06, -0.012, -0.26), (0.06, -0.012, -0.26)], 0.008, STEEL, bend=0)
    camera("wire panel", (0, -1.0, 0.03), (0, 0, 0.01), view_height=0.7)
    for colour in WIRES:
        with at(holder_position(7)), part(f"wire {colour}", hidden=True):
            wire(colour)


def _frame():
    """The yellow frame round holders 7 to 18, with its lightning mark and title."""
    top, bottom = _ROWS_Z[1] + 0.062, _ROWS_Z[2] - 0.062
    y = _FACE_Y + 0.002
    for z in (top, bottom):
        box((0, y, z), (0.44, 0.004, 0.012), YELLOW_PAINT, 0.001)
    for x in (-0.214, 0.214):
        box((x, y, (top + bottom) / 2), (0.012, 0.004, top - bottom), YELLOW_PAINT, 0.001)
    box((0.11, y - 0.001, top), (0.17, 0.005, 0.028), YELLOW_PAINT, 0.002)
    lettering("AIRLOCK", (0.12, y - 0.004, top - 0.001), 0.018, BLACK_PAINT, fonts.STENCIL)
    emblem("lightning", (0.01, y - 0.005, top), 0.024, BLACK_PAINT)


def wire(colour):
    """A fat jumper standing between its two clips, its pattern facing out."""
    sleeve, ink, pattern = WIRES[colour]
    half = _WIRE_HEIGHT / 2
    for z in (-1, 1):
        cylinder((0, -0.004, z * half), 0.0055, 0.012, BRASS, (0, 0, 0))
        box((0, -0.008, z * (half - 0.008)), (0.016, 0.01, 0.01), IRON, 0.002)
    length, y = _WIRE_HEIGHT - 0.026, -0.016
    box((0, y, 0), (_SLEEVE, 0.014, length), Plain(sleeve, roughness=0.45), 0.004)
    face = y - 0.0072
    paint = Plain(ink, roughness=0.5)
    if pattern == "spots":
        for x, z in ((-0.007, 0.02), (0.006, 0.004), (-0.006, -0.012), (0.007, -0.025)):
            ball((x, face, z), 0.0045, paint, length=0.002)
    elif pattern == "bands":
        for z in (-0.022, -0.004, 0.014):
            box((0, face, z), (_SLEEVE + 0.001, 0.002, 0.007), paint, 0.0005)
    elif pattern == "zigzag":
        points = [(0.008 * (1 if n % 2 else -1), face, -0.026 + n * 0.0104) for n in range(6)]
        tube(points, 0.0022, paint, bend=0, sides=6)
    elif pattern == "chequers":
        for row in range(5):
            for column in range(3):
                if (row + column) % 2 == 0:
                    x, z = (column - 1) * 0.0085, -0.024 + row * 0.012
                    box((x, face, z), (0.0085, 0.002, 0.012), paint, 0.0003)
    else:
        box((0, face, 0), (0.008, 0.002, length - 0.006), paint, 0.0005)
