"""Renwick's airlock jumpers: fat wires whose sleeves are told apart by pattern as well as colour."""

import numpy as np

from kit.drawing import Drawing
from kit.materials import BLACK_PAINT, BRASS, Printed
from kit.scene import at
from kit.shapes import cylinder, lathe, surface

#: A sleeve's paint and the pattern printed over it, by the name the wire plan uses.
SLEEVES = {
    "spots": ("#8e1a12", "#f1d9b0"),
    "bands": ("#1d3f8f", "#e9e2cf"),
    "zigzag": ("#c0567e", "#2a1420"),
    "chequers": ("#5a3417", "#e0c48f"),
    "stripe": ("#372a7a", "#f2ead2"),
}
_RADIUS = 0.011


def sleeve_drawing(pattern):
    ground, ink = SLEEVES[pattern]
    sleeve = Drawing(160, 120, ground)
    if pattern == "spots":
        for row in range(4):
            for column in range(5):
                sleeve.circle((16 + column * 32 + row % 2 * 16, 15 + row * 30), 8, ink)
    elif pattern == "bands":
        for y in (10, 50, 90):
            sleeve.rectangle((0, y), (160, 16), ink)
    elif pattern == "zigzag":
        points = [(x, 30 + (x // 20 % 2) * 60) for x in range(0, 181, 20)]
        sleeve.line(points, 12, ink)
    elif pattern == "chequers":
        for row in range(4):
            for column in range(8):
                if (row + column) % 2:
                    sleeve.rectangle((column * 20, row * 30), (20, 30), ink)
    elif pattern == "stripe":
        # Down the front of the sleeve, where the drawing's two edges meet.
        sleeve.rectangle((0, 0), (20, 120), ink)
        sleeve.rectangle((140, 0), (20, 120), ink)
    return sleeve


def jumper(pattern, length=0.2):
    """Upright, centred on the origin: a brass pin at each end and the sleeve between them."""
    sleeve = Printed(sleeve_drawing(pattern), 0.55)
    half = length / 2

    def shape(u, v):
        angle = 2 * np.pi * u
        return _RADIUS * np.sin(angle), -_RADIUS * np.cos(angle), (v - 0.5) * (length - 0.06)

    surface((0, 0, 0), shape, sleeve, steps=20)
    for end in (-1, 1):
        with at((0, 0, end * (half - 0.03))):
            lathe(
                (0, 0, 0),
                [(_RADIUS + 0.002, 0), (_RADIUS + 0.002, 0.012)],
                BLACK_PAINT,
                (-90 if end > 0 else 90, 0, 0),
            )
        cylinder((0, 0, end * (half - 0.018)), 0.0045, 0.02, BRASS, (-90 if end > 0 else 90, 0, 0))
