"""Aune's sea charts, and the compass rose that ties them to her log."""

import math
from dataclasses import dataclass

import numpy as np

from kit import fonts
from kit.drawing import INK, RED_INK, Drawing

_CELL = 35
_CHART_PAPER = "#dfe0c6"
_CONTOUR, _RULE, _NAVY = "#a9c2bd", "#5d7480", "#16283f"


@dataclass(frozen=True)
class Chart:
    title: str
    #: Clockwise from the top of the sheet.
    north_degrees: int
    #: The column and row of each, from 1.
    landmarks: dict


SHELF = Chart("THE SHELF", 0, {"WRECK": (4, 5), "KELP": (1, 2), "ANCHOR": (2, 4), "ARCH": (5, 1)})
DEEP = Chart("THE DEEP", 90, {"CHIMNEY": (5, 4), "BONES": (3, 1), "BUOY": (4, 2), "CAVE": (1, 5)})

#: Each landmark's little picture, as strokes in a square from -9 to 9 with y down.
_SKETCHES = {
    "WRECK": [
        [(-10, -1), (-6, 7), (7, 8), (10, 3), (-10, -1)],
        [(0, 1), (3, -9)],
        [(-2, -7), (7, -4)],
    ],
    "KELP": [[(x, 8), (x - 2, 4), (x + 1.5, 0), (x - 1.5, -4), (x + 1, -8)] for x in (-6, 0, 6)],
    "ANCHOR": [
        [(0, -9), (0, 8)],
        [(-4, -5), (4, -5)],
        [(-8, 1), (-6, 6), (0, 8), (6, 6), (8, 1)],
    ],
    "ARCH": [
        [(-9, 8), (-8, -3), (-3, -8), (4, -8), (8, -2), (9, 8), (4, 8), (3, 0), (0, -2), (-3, 0)]
        + [(-4, 8), (-9, 8)]
    ],
    "CHIMNEY": [
        [(-7, 8), (-3, 4), (-2, -2), (2, -2), (3, 4), (7, 8), (-7, 8)],
        [(0, -4), (-2, -6), (2, -8), (0, -10)],
    ],
    "BONES": [
        [(-10, 0), (7, 0), (10, -4), (10, 4), (7, 0)],
        *([(x + 2, -6), (x, 0), (x + 2, 6)] for x in (-7, -3, 1)),
    ],
    "BUOY": [
        [(-6, 5), (-2, -4), (2, -4), (6, 5), (-6, 5)],
        [(0, -4), (0, -10), (5, -8), (0, -6)],
        [(-10, 8), (-5, 7), (0, 8), (5, 7), (10, 8)],
    ],
    "CAVE": [
        [(-10, 8), (-7, -3), (0, -8), (7, -4), (10, 8), (-10, 8)],
        *([(x, 8), (x, abs(x) - 1)] for x in (-3, -1.5, 0, 1.5, 3)),
    ],
}


def compass_rose(drawing, centre, radius, north_degrees=0):
    """`radius` reaches to the letters."""

    def point(degrees, reach):
        angle = math.radians(degrees + north_degrees)
        return (centre[0] + reach * math.sin(angle), centre[1] - reach * math.cos(angle))

    drawing.circle(centre, radius * 0.44, outline=_NAVY, thickness=radius / 30)
    for quarter, letter in enumerate("NESW"):
        bearing, colour = quarter * 90, _NAVY if quarter else RED_INK
        waist = [point(bearing + side, radius * 0.2) for side in (-45, 45)]
        drawing.polygon([centre, waist[0], point(bearing, radius * 0.7), waist[1]], colour)
        size = radius * (0.42 if quarter else 0.55)
        drawing.text(point(bearing, radius * 0.96), letter, size, colour, fonts.SIGN)


def _contours(drawing, centre, count, step, seed):
    angles = np.linspace(0, 2 * math.pi, 90)
    for level in range(1, count + 1):
        wobble = 1 + 0.16 * np.sin(3 * angles + seed + level / 5) + 0.07 * np.sin(7 * angles + seed)
        loop = np.column_stack([np.cos(angles), np.sin(angles)]) * (wobble * level * step)[:, None]
        drawing.line((loop + centre).round(1).tolist(), step / 36, _CONTOUR)


def chart(sheet):
    side = 5 * _CELL
    drawing = Drawing(side, side, _CHART_PAPER)
    _contours(drawing, (70, 95), 8, 17, sheet.north_degrees)
    for rule in range(_CELL, side, _CELL):
        drawing.line([(rule, 0), (rule, side)], 0.5, _RULE)
        drawing.line([(0, rule), (side, rule)], 0.5, _RULE)
    for name, square in sheet.landmarks.items():
        x, y = (np.subtract(square, 0.5) * _CELL).tolist()
        for stroke in _SKETCHES[name]:
            drawing.line([(x + across, y - 5 + down) for across, down in stroke], 1.4, _NAVY)
        drawing.text((x, y + 11), name, 10.5, INK, fonts.STENCIL)
    drawing.age(0.5)
    return drawing


def legend(sheet):
    drawing = Drawing(104, 74, _CHART_PAPER)
    compass_rose(drawing, (52, 30), 23, sheet.north_degrees)
    drawing.rectangle((0, 59), (104, 15), _NAVY)
    drawing.text((52, 67.5), sheet.title, 11, _CHART_PAPER, fonts.POSTER)
    drawing.age(0.4)
    return drawing


def table_chart():
    """The sheet that covers the table. It has nothing to do with the lock."""
    drawing = Drawing(1000, 640, "#aebbab")
    _contours(drawing, (620, 380), 14, 52, 2)
    drawing.rectangle((14, 14), (972, 612), outline=_RULE, thickness=3)
    drawing.mug_ring((700, 330))
    drawing.age()
    return drawing
