"""Aune's sea chest: eight sliders in a compass rose on its lid, and her spare suit inside."""

import math

from kit.fittings import sign
from kit.geometry import FACE_UP, ORIGIN
from kit.materials import BRASS, COPPER, RUBBER, WARM_WHITE, WOOD, Plain, Printed
from kit.paper import flat_face, sheet
from kit.scene import area_light, at, camera, part
from kit.shapes import ball, box, cylinder, ring
from rooms.lab import papers
from rooms.lab.spare_wires import jumper

#: The sliders' letters, from the top and clockwise.
LETTERS = "TASOWEMR"
SLIDERS = len(LETTERS)
LID_OPEN_DEGREES = -100
_SIZE = (0.8, 0.45, 0.44)
_LID_DEPTH = 0.46
_FROM_CENTRE = 0.1
_SLIDER = (0.044, 0.07, 0.018)
_CANVAS = Plain((0.3, 0.26, 0.17), roughness=0.9)
_DARK_WOOD = Plain((0.05, 0.03, 0.015), roughness=0.8)


def bearing(number):
    """Slider `number`'s direction of travel, in degrees clockwise from the top of the lid."""
    return (number - 1) * 360 / SLIDERS


def sea_chest():
    width, depth, height = _SIZE
    with part("sea chest"):
        box((0, 0, 0.02), (width, depth, 0.04), WOOD, 0.01)
        for y in (-1, 1):
            box((0, y * (depth / 2 - 0.02), height / 2), (width, 0.04, height), WOOD, 0.01)
        for x in (-1, 1):
            box((x * (width / 2 - 0.02), 0, height / 2), (0.04, depth, height), WOOD, 0.01)
        box((0, 0, 0.041), (width - 0.08, depth - 0.08, 0.002), _DARK_WOOD, 0.0005)
        for x in (-0.3, 0.3):
            box((x, -0.226, height / 2), (0.05, 0.004, height), BRASS, 0.002)
        sign("M. AUNE", (0, -0.23, 0.3), (0.22, 0.05), 0.025)
    with part("chest suit", hidden=True), at((0, 0, height - 0.12)):
        _folded_suit()
    with part("chest wire", hidden=True), at((0.05, -0.08, height - 0.02), (0, 90, 12)):
        jumper("chequers", 0.22)
    with at((0, depth / 2, height)), part("chest lid"):
        with at((0, -_LID_DEPTH / 2, 0)):
            _lid()
    with at((0, 0, height + 0.04)):
        camera("chest", (0, -0.02, 0.95), (0, 0, 0), view_height=0.56)
        with part("chest light", hidden=True):
            area_light((-0.3, -0.4, 0.9), ORIGIN, WARM_WHITE, 7, size=0.7)
    camera("chest open", (0.05, -0.8, height + 1.0), (0, 0.02, height - 0.1), view_height=0.62)


def _lid():
    box((0, 0, 0.02), (0.82, _LID_DEPTH, 0.04), WOOD, 0.015)
    with at((0, 0, 0.0405)):
        sheet((-0.22, -0.19, 0), papers.chest_lid(), 0.28, FACE_UP, curl=0)
        cylinder(ORIGIN, 0.035, 0.006, BRASS, FACE_UP)
        ring(ORIGIN, 0.045, 0.003, BRASS, FACE_UP)
        for number in range(1, SLIDERS + 1):
            angle = math.radians(bearing(number))
            along = (math.sin(angle), math.cos(angle))
            middle = _FROM_CENTRE + 0.055
            with at((along[0] * middle, along[1] * middle, 0), (0, 0, -bearing(number))):
                box((0, 0, 0), (0.048, 0.15, 0.002), _DARK_WOOD, 0.0005)
            with at((along[0] * _FROM_CENTRE, along[1] * _FROM_CENTRE, 0)):
                with part(f"slider {number}"), at(ORIGIN, (0, 0, -bearing(number))):
                    _slider(LETTERS[number - 1])
                with part(f"slider {number} upright", hidden=True):
                    _slider(LETTERS[number - 1])


def _slider(letter):
    """A wooden slider pointing up the lid, with its letter in a red ring at the outer end."""
    width, length, height = _SLIDER
    box((0, 0, height / 2), _SLIDER, Plain((0.42, 0.27, 0.13), roughness=0.55), 0.004)
    with at((0, length / 2 - width / 2 - 0.002, height + 0.0004)):
        flat_face_up = (-90, 0, 0)
        with at(ORIGIN, flat_face_up):
            flat_face((width - 0.004, width - 0.004), Printed(papers.slider_face(letter), 0.5))
    box((0, -length / 2 + 0.006, height + 0.002), (width * 0.6, 0.004, 0.004), BRASS, 0.001)


def _folded_suit():
    """The spare suit folded in on itself, its copper helmet in the corner."""
    for x, y, size in ((-0.12, 0, (0.42, 0.34, 0.08)), (-0.16, -0.02, (0.3, 0.26, 0.06))):
        box((x, y, 0.04 + size[2] * (x < -0.13)), size, _CANVAS, 0.03)
    for y in (-0.12, 0.11):
        box((0.13, y, 0.045), (0.2, 0.1, 0.07), _CANVAS, 0.03)
    box((-0.1, -0.02, 0.135), (0.22, 0.05, 0.02), RUBBER, 0.008)
    with at((0.25, 0.02, 0.09)):
        ball(ORIGIN, 0.085, COPPER)
        ring((0, -0.066, 0), 0.055, 0.01, BRASS)
        cylinder((0, -0.082, 0), 0.048, 0.008, Plain((0.01, 0.012, 0.014), roughness=0.05))
