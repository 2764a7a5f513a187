"""Simple pictures in one colour, for plates and papers. Each is drawn in a square from -1 to 1."""

import numpy as np
from shapely.affinity import rotate
from shapely.geometry import LineString, Point, Polygon, box
from shapely.ops import unary_union

from kit.runes import RUNES
from kit.scene import at
from kit.shapes import slab


def _disc(x, y, radius):
    return Point(x, y).buffer(radius)


def _stroke(points, width):
    return LineString(points).buffer(width / 2, 4)


def _teardrop(y, radius, tip):
    return _disc(0, y, radius).union(Point(tip).buffer(0.01)).convex_hull


def _trident():
    tines = [Polygon([(x - 0.14, y), (x + 0.14, y), (x, y + 0.28)]) for x, y in _TINE_TIPS]
    fork = [(-0.4, 0.3), (-0.4, 0), (-0.25, -0.17), (0.25, -0.17), (0.4, 0), (0.4, 0.3)]
    ring = _disc(0, 0, 1).difference(_disc(0, 0, 0.87))
    return [ring, _stroke(fork, 0.12), _stroke([(0, -0.7), (0, 0.5)], 0.12), *tines]


_TINE_TIPS = ((-0.4, 0.28), (0, 0.48), (0.4, 0.28))
_FAN_BLADE = _disc(0.12, 0.6, 0.37).union(_disc(0, 0.25, 0.04)).convex_hull
_FLAME = [(0, 1), (0.25, 0.5), (0.6, 0), (0.65, -0.45), (0.35, -0.9), (-0.35, -0.9), (-0.65, -0.45)]

EMBLEMS = {
    "trident": _trident(),
    "bulb": [
        _disc(0, 0.35, 0.6).union(box(-0.22, -0.45, 0.22, -0.4)).convex_hull,
        box(-0.24, -0.7, 0.24, -0.55),
        box(-0.18, -0.95, 0.18, -0.8),
    ],
    "drop": [_teardrop(-0.35, 0.6, (0, 1))],
    "door": [
        box(-0.4, -0.8, 0.4, 0.8)
        .buffer(0.17)
        .difference(_disc(0.3, -0.1, 0.12) | _disc(0, 0.48, 0.24))
    ],
    "cell": [
        box(-0.9, -0.65, 0.9, 0.45).difference(
            box(-0.68, -0.17, -0.2, -0.03)
            | box(0.2, -0.17, 0.68, -0.03)
            | box(0.37, -0.34, 0.51, 0.14)
        ),
        box(-0.62, 0.4, -0.28, 0.68),
        box(0.28, 0.4, 0.62, 0.68),
    ],
    "fan": [_disc(0, 0, 0.16), *(rotate(_FAN_BLADE, angle, (0, 0)) for angle in (0, 120, 240))],
    "lightning": [
        Polygon([(0.35, 1), (-0.55, -0.15), (-0.05, -0.15), (-0.35, -1), (0.55, 0.2), (0.08, 0.2)])
    ],
    "flame": [
        Polygon([*_FLAME, (-0.55, 0.35), (-0.3, 0.08)])
        .buffer(0.04)
        .difference(_teardrop(-0.55, 0.22, (0.03, -0.02)))
    ],
    "oil can": [
        Polygon([(-0.6, -0.7), (0.35, -0.7), (0.25, 0.1), (-0.5, 0.1)]),
        _stroke([(0.25, -0.4), (0.9, 0.55)], 0.15),
        _stroke([(-0.5, 0), (-0.92, 0), (-0.92, -0.4), (-0.55, -0.5)], 0.11),
        _stroke([(-0.12, 0.1), (-0.12, 0.35), (-0.35, 0.35), (0.1, 0.35)], 0.12),
    ],
    **RUNES,
}


def _shapes(name):
    """Each separate shape of an emblem, as its outline and its holes."""
    whole = unary_union(EMBLEMS[name])
    for shape in getattr(whole, "geoms", [whole]):
        yield np.array(shape.exterior.coords[:-1]), [
            np.array(h.coords[:-1]) for h in shape.interiors
        ]


def emblem(name, centre, size, material):
    """Paints one on a model."""
    with at(centre):
        for outline, holes in _shapes(name):
            slab(
                (0, 0, 0), outline * size / 2, 0.0003, material, [hole * size / 2 for hole in holes]
            )


def draw_emblem(drawing, name, centre, size, colour, ground):
    """Draws one on a drawing whose colour there is `ground`."""
    for outline, holes in sorted(_shapes(name), key=lambda shape: -np.ptp(shape[0])):
        for loop, fill in ((outline, colour), *((hole, ground) for hole in holes)):
            drawing.polygon((loop * (size / 2, -size / 2) + centre).round(3).tolist(), fill)
