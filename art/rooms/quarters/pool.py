"""The pool table, left as somebody meant it to be seen, and the box on its rail that it opens."""

import math

import numpy as np
from shapely.geometry import Point, Polygon, box as square_box
from shapely.ops import unary_union

from kit.geometry import FACE_UP, ORIGIN, rectangle
from kit.lettering import lettering
from kit.materials import BLACK_PAINT, BRASS, IRON, Plain
from kit.scene import at, camera, part, shadowless, spot_light, area_light
from kit.shapes import ball, box, cylinder, lathe, slab, tube
from kit.writing import written
from rooms.quarters.palette import BAIZE, MAHOGANY

#: Inside the cushions, and the height of the baize.
BAIZE_SIZE = (1.5, 0.72)
POOL_HEIGHT = 0.8
_RAIL = 0.1
BALL_RADIUS = 0.034
_IVORY = Plain((0.86, 0.8, 0.64), 0.18)
_CUE_WHITE = Plain((0.95, 0.95, 0.92), 0.12)
_INK = Plain((0.02, 0.02, 0.02), 0.6)

#: The eight shapes, in the order of the ways in which each slides out of a face when it is
#: switched on: up, then round clockwise.
SHAPES = ("triangle", "pentagon", "heart", "moon", "square", "circle", "hexagon", "star")


def _regular(sides, radius, start=90):
    return Polygon(
        [
            (
                radius * math.cos(math.radians(start + k * 360 / sides)),
                radius * math.sin(math.radians(start + k * 360 / sides)),
            )
            for k in range(sides)
        ]
    )


def _star():
    points = []
    for k in range(10):
        radius = 0.98 if k % 2 == 0 else 0.42
        angle = math.radians(90 + k * 36)
        points.append((radius * math.cos(angle), radius * math.sin(angle)))
    return Polygon(points)


_OUTLINES = {
    "triangle": Polygon([(0, 0.92), (0.88, -0.66), (-0.88, -0.66)]),
    "pentagon": _regular(5, 0.9),
    "heart": unary_union(
        [
            Point(-0.42, 0.28).buffer(0.46),
            Point(0.42, 0.28).buffer(0.46),
            Polygon([(-0.86, 0.14), (0.86, 0.14), (0, -0.92)]),
        ]
    ),
    "moon": Point(0, 0).buffer(0.88).difference(Point(0.42, 0.22).buffer(0.7)),
    "square": square_box(-0.72, -0.72, 0.72, 0.72),
    "circle": Point(0, 0).buffer(0.8),
    "hexagon": _regular(6, 0.88, 0),
    "star": _star(),
}


def shape_outline(name):
    """The outline of a shape, in a square from -1 to 1."""
    return np.array(_OUTLINES[name].exterior.coords[:-1])


def inlay(name, centre, size, material, depth=0.0004):
    """A shape lying flat, `size` across, its top towards +Y."""
    slab(centre, shape_outline(name) * size / 2, depth, material, turn=FACE_UP)


def _diamonds(count, centre, along, size):
    """A cluster of brass diamonds, set in a row flat on a surface."""
    outline = np.array([(0, 1), (0.55, 0), (0, -1), (-0.55, 0)]) * size / 2
    direction = np.array(along, float)
    for k in range(count):
        x, y = np.array(centre[:2]) + direction * (k - (count - 1) / 2) * size * 0.8
        slab(
            (x, y, centre[2]),
            outline,
            0.001,
            BRASS,
            turn=(-90, 0, math.degrees(math.atan2(direction[1], direction[0])) - 90),
        )


#: The house rule, kept: each cushion's balls, and how many diamonds the cushion has.
#: Positions run along each cushion from its left end, as seen from above with the long
#: cushions at the top and bottom.
CUSHIONS = {
    "right": (1, ("triangle", "moon", "star")),
    "left": (2, ("heart", "square")),
    "top": (3, ("pentagon", "heart", "circle", "star")),
    "bottom": (4, ("triangle", "moon", "hexagon")),
}
_LOOSE = (("square", (-0.36, 0.06)), ("hexagon", (0.12, -0.1)), ("circle", (0.34, 0.12)))


def _cushion_places(cushion, count):
    """Where `count` balls rest hard against a cushion, well away from its pockets."""
    half_x, half_y = BAIZE_SIZE[0] / 2, BAIZE_SIZE[1] / 2
    touching = BALL_RADIUS + 0.004
    if cushion in ("top", "bottom"):
        xs = (-0.3, -0.12, 0.22, 0.5) if cushion == "top" else (-0.4, 0.17, 0.45)
        y = half_y - touching if cushion == "top" else -half_y + touching
        return [(x, y) for x in xs[:count]]
    ys = np.linspace(-0.18, 0.16, count)
    x = half_x - touching if cushion == "right" else -half_x + touching
    return [(x, y) for y in ys]


def _pool_ball(place, shape=None):
    x, y = place
    with at((x, y, BALL_RADIUS)):
        ball(ORIGIN, BALL_RADIUS, _IVORY if shape else _CUE_WHITE)
        if shape:
            with shadowless():
                inlay(shape, (0, 0, BALL_RADIUS - 0.0006), 0.034, _INK, 0.0012)


def _house_rule():
    text = written("houseRule")
    with at((0.12, -(BAIZE_SIZE[1] / 2 + _RAIL / 2), 0)):
        box(ORIGIN, (0.5, 0.07, 0.002), BRASS, 0.001)
        with at(turn=FACE_UP):
            lettering(
                f"{text['title']}\n{text['lines'][0].upper()}",
                (0, -0.0015, 0),
                0.013,
                BLACK_PAINT,
            )


def pool_table():
    """Green baize and a mahogany rail under a green shade. The box stands on the far rail."""
    half_x, half_y = BAIZE_SIZE[0] / 2, BAIZE_SIZE[1] / 2
    outer = (BAIZE_SIZE[0] + 2 * _RAIL, BAIZE_SIZE[1] + 2 * _RAIL)
    height = POOL_HEIGHT
    with part("pool table"):
        for x, y in rectangle(outer[0] - 0.2, outer[1] - 0.2):
            lathe(
                (x, y, 0),
                [(0.07, 0), (0.05, 0.3), (0.065, 0.5), (0.06, height - 0.1)],
                MAHOGANY,
                FACE_UP,
            )
        box((0, 0, height - 0.12), (*outer, 0.2), MAHOGANY, 0.02)
        box((0, 0, height), (*BAIZE_SIZE, 0.03), BAIZE, 0.003)
        for side in (-1, 1):
            box(
                (0, side * (half_y + _RAIL / 2), height + 0.025),
                (outer[0], _RAIL, 0.05),
                MAHOGANY,
                0.015,
            )
            box(
                (side * (half_x + _RAIL / 2), 0, height + 0.025),
                (_RAIL, outer[1], 0.05),
                MAHOGANY,
                0.015,
            )
            box(
                (0, side * (half_y + 0.012), height + 0.03),
                (BAIZE_SIZE[0], 0.024, 0.04),
                BAIZE,
                0.008,
            )
            box(
                (side * (half_x + 0.012), 0, height + 0.03),
                (0.024, BAIZE_SIZE[1], 0.04),
                BAIZE,
                0.008,
            )
        for x, y in [*rectangle(BAIZE_SIZE[0], BAIZE_SIZE[1]), (0, -half_y), (0, half_y)]:
            cylinder((x, y, height + 0.01), 0.045, 0.045, BLACK_PAINT, FACE_UP)
    with at((0, 0, height + 0.051)):
        rail = half_y + _RAIL / 2
        _diamonds(CUSHIONS["top"][0], (-0.22, rail, 0), (1, 0), 0.045)
        _diamonds(CUSHIONS["bottom"][0], (-0.26, -rail, 0), (1, 0), 0.045)
        _diamonds(CUSHIONS["right"][0], (half_x + _RAIL / 2, 0, 0), (0, 1), 0.045)
        _diamonds(CUSHIONS["left"][0], (-half_x - _RAIL / 2, 0, 0), (0, 1), 0.045)
        _house_rule()
    with at((0, 0, height + 0.015)), part("pool balls"):
        for cushion, (_, shapes) in CUSHIONS.items():
            for place, shape in zip(_cushion_places(cushion, len(shapes)), shapes):
                _pool_ball(place, shape)
        for shape, place in _LOOSE:
            _pool_ball(place, shape)
        _pool_ball((-0.1, 0.16))
    with at((-0.52, half_y + 0.04, height + 0.05)):
        pool_box()
    with at((0, 0, 1.95)), part("pool shade"):
        tube([(0, 0, 0), (0, 0, 0.85)], 0.008, IRON)
        with at((0, 0, -0.18)):
            shade = [(0.04, 0.12), (0.2, 0.02), (0.23, -0.01)]
            lathe(
                ORIGIN,
                shade,
                Plain((0.03, 0.22, 0.08), 0.35),
                FACE_UP,
                capped=False,
                stretch=(0.42, 0),
            )
            with shadowless():
                lathe(
                    ORIGIN,
                    [(0.04, 0.11), (0.2, 0.01)],
                    Plain((1, 0.9, 0.7), glow=6),
                    FACE_UP,
                    capped=False,
                    stretch=(0.41, 0),
                )
        spot_light((0, 0, -0.15), (0, 0, -2), (1, 0.86, 0.62), 90, cone=100, radius=0.2, halo=0.4)
    camera("pool table", (0.1, -1.55, 1.75), (0.05, 0.05, height), view_height=1.25)
    camera("balls", (0, -0.003, height + 1.05), (0, 0, height), view_height=1.3)
    with part("pool close light", hidden=True):
        area_light((0.2, -0.9, 2.0), (0, 0, height), (1, 0.88, 0.68), 30, size=1.0)


#: The four faces on the box's lid, by the way each lies from its centre, seen from above.
FACES = {"top": (0, 1), "right": (1, 0), "bottom": (0, -1), "left": (-1, 0)}
FACE_DIAMONDS = {"top": 1, "right": 2, "bottom": 3, "left": 4}
_BOX = (0.32, 0.32, 0.12)
_FACE_OFFSET = 0.088
_FACE_RADIUS = 0.046
_RING = 0.022
#: How far a shape slides when it is switched on: 48 units of its close-up.
SLIDE = 0.0176
SHAPE_SIZE = 0.0092
_UNLIT_SHAPE = Plain((0.55, 0.5, 0.4), 0.35)
_LIT_SHAPE = Plain((1, 0.78, 0.35), glow=7)
_FACE_VIEW = 0.1173


def slide_of(shape):
    """How far, in metres, a shape moves across its face when it is switched on."""
    angle = math.radians(90 - 45 * SHAPES.index(shape))
    straight = SHAPES.index(shape) % 2 == 0
    step = SLIDE if straight else SLIDE * 33 / 48
    return (
        round(math.cos(angle)) * step if straight else math.copysign(step, math.cos(angle)),
        round(math.sin(angle)) * step if straight else math.copysign(step, math.sin(angle)),
    )


def rest_of(shape):
    angle = math.radians(90 - 45 * SHAPES.index(shape))
    return (_RING * math.cos(angle), _RING * math.sin(angle))


def _face(name):
    """A round brass face on the lid with eight shapes in grooves, and its diamonds at the centre."""
    top = _BOX[2] + 0.004
    with part(f"{name} face"):
        cylinder((0, 0, _BOX[2]), _FACE_RADIUS, 0.004, BRASS, FACE_UP, sides=48)
        cylinder(
            (0, 0, top),
            _FACE_RADIUS - 0.004,
            0.0006,
            Plain((0.02, 0.02, 0.025), 0.4),
            FACE_UP,
            sides=48,
        )
        for shape in SHAPES:
            (x, y), (dx, dy) = rest_of(shape), slide_of(shape)
            groove = [
                (x - dx * 0.1, y - dy * 0.1, top + 0.0007),
                (x + dx * 1.05, y + dy * 1.05, top + 0.0007),
            ]
            tube(groove, 0.0024, IRON, bend=0, sides=6)
        _diamonds(FACE_DIAMONDS[name], (0, 0, top + 0.0007), (1, 0), 0.011)
    for shape in SHAPES:
        x, y = rest_of(shape)
        with at((x, y, top + 0.001)):
            with part(f"{name} {shape}"):
                cylinder(ORIGIN, SHAPE_SIZE * 0.62, 0.0012, BRASS, FACE_UP, sides=20)
                inlay(shape, (0, 0, 0.0013), SHAPE_SIZE, _UNLIT_SHAPE, 0.0006)
            with part(f"{name} {shape} lit", hidden=True), shadowless():
                cylinder((0, 0, 0.0002), SHAPE_SIZE * 0.62, 0.0012, BRASS, FACE_UP, sides=20)
                inlay(shape, (0, 0, 0.0015), SHAPE_SIZE, _LIT_SHAPE, 0.0006)
    camera(f"pool face {name}", (0, -0.0005, top + 0.42), (0, 0, top), view_height=_FACE_VIEW)


def pool_box():
    """A mahogany box with four round faces about its baize lid, and a drawer that they open."""
    width, depth, height = _BOX
    with part("pool box"):
        box((0, 0.015, height / 2), (width, depth - 0.03, height), MAHOGANY, 0.008)
        box((0, 0, height - 0.003), (width, depth, 0.006), MAHOGANY, 0.003)
        box((0, 0, height + 0.001), (width - 0.02, depth - 0.02, 0.003), BAIZE, 0.001)
        with at((0, 0, height + 0.003)):
            ball((0, 0, 0.004), 0.018, _IVORY, length=0.006)
    with part("pool drawer"):
        box((0, -depth / 2 + 0.012, 0.05), (width - 0.04, 0.024, 0.085), MAHOGANY, 0.004)
        cylinder((0, -depth / 2, 0.05), 0.01, 0.012, BRASS, (90, 0, 0))
        box((0, -depth / 2 + 0.1, 0.012), (width - 0.06, 0.16, 0.006), MAHOGANY)
        box(
            (0, -depth / 2 + 0.1, 0.016),
            (width - 0.08, 0.15, 0.003),
            Plain((0.35, 0.04, 0.05), 0.9),
        )
    with at((0.01, -depth / 2 + 0.09, 0.019)), part("pool key", hidden=True):
        pool_key()
    for name, (x, y) in FACES.items():
        with at((x * _FACE_OFFSET, y * _FACE_OFFSET, 0)):
            _face(name)
    camera("pool box", (0, -0.44, height + 0.5), (0, -0.065, height * 0.6), view_height=0.43)
    with part("pool box light", hidden=True):
        area_light((0.15, -0.35, 0.55), (0, 0, height), (1, 0.88, 0.68), 6, size=0.4)


def pool_key():
    """A brass key whose bow is a little ivory pool ball, so that the padlock with a ball on it
    knows it."""
    ball((-0.03, 0, 0.008), 0.008, _IVORY)
    tube([(-0.022, 0, 0.006), (0.03, 0, 0.006)], 0.0032, BRASS, bend=0)
    box((0.024, 0.007, 0.006), (0.012, 0.012, 0.004), BRASS, 0.001)
