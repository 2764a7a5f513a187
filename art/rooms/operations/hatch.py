"""The floor hatch to the quarters, its keypad, and the ladder under it."""

import numpy as np

from kit import fonts
from kit.fittings import bolts, sign
from kit.geometry import FACE_DOWN, FACE_UP, ORIGIN, rectangle
from kit.hull import floor_hatch
from kit.lettering import lettering
from kit.materials import (
    BLACK_PAINT,
    CREAM_PAINT,
    IRON,
    RED_PAINT,
    RED_PLASTIC,
    RUBBER,
    STEEL,
    WARM_WHITE,
    YELLOW_PAINT,
    Plain,
)
from kit.paper import flat_face, sheet
from kit.scene import area_light, at, camera, part, point_light
from kit.shapes import box, cylinder, lathe, slab, tube
from rooms.operations import papers
from rooms.operations.palette import CHARCOAL, IVORY, OFFICE_GREEN

LID_OPEN_DEGREES = -100
#: The keypad's face and keys, in millimetres from its top left.
KEYPAD_SIZE = (300, 220)
KEY_SIZE = 38
DISPLAY_CENTRE = (150, 88)
KEYS = {
    **{
        digit: (24 + place % 5 * 43, 120 + place // 5 * 45)
        for place, digit in enumerate("1234567890")
    },
    "reset": (242, 142),
}
_RADIUS = 0.36
_KEY_HEIGHT = 0.012
_SHAFT_DEPTH = 2.2


def hatch():
    with part("hatch"):
        floor_hatch(ORIGIN, _RADIUS, YELLOW_PAINT, "hatch lid", blind=False)
    with part("hatch sign"), at((0, -0.58, 0.001), FACE_UP):
        sign("QUARTERS", ORIGIN, (0.62, 0.13), 0.07)
    _shaft()
    with part("hatch mouth", hidden=True):
        cylinder(ORIGIN, _RADIUS + 0.05, 0.1, IRON, FACE_UP)
    with part("keypad post"), at((0.74, -0.05, 0)):
        cylinder(ORIGIN, 0.1, 0.015, IRON, FACE_UP)
        cylinder(ORIGIN, 0.03, 0.33, STEEL, FACE_UP)
        tube([(0, 0, 0.1), (-0.12, 0, 0.02), (-0.3, 0, 0.02)], 0.012, RUBBER)
        with at((0, -0.04, 0.38), (-48, 0, -6)):
            _keypad()
    camera("hatch", (0.3, -2.0, 2.1), (0.2, -0.14, 0.06), view_height=1.4)
    camera("open hatch", (0.12, -1.25, 2.3), (0.1, 0.02, 0.03), view_height=1.5)
    with part("hatch light", hidden=True):
        area_light((-0.8, -0.9, 1.8), ORIGIN, WARM_WHITE, 26, size=0.8)


def _shaft():
    wall = [(_RADIUS, -0.004), (_RADIUS + 0.005, _SHAFT_DEPTH)]
    lathe(ORIGIN, wall, CREAM_PAINT, FACE_DOWN, capped=False)
    cylinder((0, 0, -_SHAFT_DEPTH), 0.5, 0.02, RED_PAINT, FACE_DOWN)
    for depth in (0.45, 1.0, 1.6):
        hoop = [(_RADIUS, depth), (_RADIUS - 0.02, depth), (_RADIUS - 0.02, depth + 0.05)]
        lathe(ORIGIN, hoop, IRON, FACE_DOWN, capped=False)
    with part("ladder"):
        for x in (-0.17, 0.17):
            tube([(x, 0.31, 0.03), (x, 0.22, 0.03), (x, 0.22, -1.0)], 0.017, RED_PAINT, 0.05)
        for z in np.arange(-0.08, -1, -0.19):
            tube([(-0.17, 0.22, z), (0.17, 0.22, z)], 0.014, STEEL)
    with part("quarters light", hidden=True):
        point_light((0, -0.12, -0.75), (1, 0.66, 0.25), 14, radius=0.1)


def _on_keypad(x, y, height=0.0):
    return ((x - KEYPAD_SIZE[0] / 2) / 1000, -height, (KEYPAD_SIZE[1] / 2 - y) / 1000)


def _keypad():
    size = np.divide(KEYPAD_SIZE, 1000)
    with part("keypad"):
        box((0, 0.036, 0), (size[0] + 0.03, 0.07, size[1] + 0.03), OFFICE_GREEN, 0.012)
        box((0, 0.004, 0), (size[0], 0.008, size[1]), STEEL, 0.002)
        bolts(rectangle(*size - 0.018), 0.004)
        with part("hatch plate"):
            sheet(_on_keypad(150, 37), papers.hatch_plate(), 0.256, curl=0, roughness=0.4)
        with at(_on_keypad(*DISPLAY_CENTRE)), part("display"):
            slab(ORIGIN, rectangle(0.256, 0.046), 0.008, CHARCOAL, [rectangle(0.244, 0.035)])
            box(ORIGIN, (0.25, 0.002, 0.04), Plain((0.006, 0.05, 0.018), 0.2, glow=0.6))
        for value, (x, y) in KEYS.items():
            with at(_on_keypad(x + KEY_SIZE / 2, y + KEY_SIZE / 2)):
                _key(value)
    with at((0, -_KEY_HEIGHT, 0)), part("key tops", hidden=True):
        flat_face(size, BLACK_PAINT)
    camera("keypad", (0, -1.0, -0.013), (0, 0, -0.013), view_height=0.3)
    with part("keypad light", hidden=True):
        area_light((-0.5, -0.6, 0.25), ORIGIN, WARM_WHITE, 3.6, size=0.45)


def _key(value):
    side, is_reset = KEY_SIZE / 1000, value == "reset"
    box(ORIGIN, (side + 0.003, 0.002, side + 0.003), BLACK_PAINT)
    box(ORIGIN, (side, 2 * _KEY_HEIGHT, side), RED_PLASTIC if is_reset else IVORY, 0.003)
    height, ink = (0.0062, IVORY) if is_reset else (0.018, BLACK_PAINT)
    lettering(value.upper(), (0, -_KEY_HEIGHT, 0), height, ink, fonts.SIGN)
