"""Ossel's jar on its plinth, wired to the panels, and the lab book open beside it."""

import math

from kit.dictaphone import dictaphone
from kit.geometry import FACE_UP, ORIGIN, circle
from kit.materials import BLACK_PAINT, BRASS, IRON, PAPER, RUBBER, STEEL, Glass, Plain
from kit.pipework import hanging_cable
from kit.scene import area_light, at, camera, part, point_light, shadowless
from kit.shapes import ball, box, cylinder, lathe, ring, tube
from rooms.lab.palette import CONSOLE, ENAMEL, OSSEL_GOLD, OSSEL_GREEN, PEARL

JAR_RADIUS = 0.26
JAR_HEIGHT = 0.62
#: His five rings, from the top of his middle down.
RINGS = 5
_PLINTH_HEIGHT = 0.72
_EYE = Plain((0.004, 0.004, 0.01), roughness=0.05)


def ossel(lit=1.0):
    """The size of a teapot, centred on his middle, looking at us. `lit` scales his rings' glow."""
    body = [(0.001, 0.13), (0.04, 0.12), (0.075, 0.09), (0.1, 0.04), (0.11, -0.01)]
    body += [(0.1, -0.06), (0.075, -0.09), (0.001, -0.095)]
    lathe(ORIGIN, [(r, -h) for r, h in body], PEARL, (90, 0, 0), sides=40, bevel=0)
    for side in (-1, 1):
        ball((side * 0.052, -0.085, 0.055), 0.032, _EYE, length=0.026)
        ball((side * 0.046, -0.108, 0.066), 0.006, Plain((1, 1, 1), glow=3))
    with at((0, 0, 0.11)):
        for petal in range(9):
            angle = math.radians(petal * 40)
            edge = (math.sin(angle) * 0.09, -math.cos(angle) * 0.09, 0.03)
            tube([(0, 0, 0), edge], 0.018, PEARL, sides=8)
    for number in range(RINGS):
        z = 0.02 - number * 0.022
        radius = 0.1 * math.cos(math.asin(min(0.95, abs(z + 0.01) / 0.13)))
        colour = OSSEL_GOLD if number % 2 else OSSEL_GREEN
        with shadowless():
            ring((0, 0, z), radius + 0.005, 0.006, Plain(colour, glow=8 * lit), FACE_UP)
    for arm in range(6):
        angle = math.radians(arm * 60 + 30)
        out = (math.sin(angle), -math.cos(angle))
        curl = [(out[0] * r, out[1] * r, z) for r, z in ((0.06, -0.08), (0.1, -0.12), (0.12, -0.1))]
        curl.append((out[0] * 0.1 + out[1] * 0.02, out[1] * 0.1 - out[0] * 0.02, -0.085))
        tube(curl, 0.013, PEARL, 0.03, sides=10)


def _ring_radius(number):
    """Ring 1 is the innermost."""
    return 0.07 + (number - 1) * 0.04


def _lid():
    lathe(ORIGIN, [(0.29, 0), (0.29, -0.07), (0.05, -0.09)], BRASS, FACE_UP)
    for number in range(1, RINGS + 1):
        ring(
            (0, 0, 0.075), _ring_radius(number), 0.008, Plain((0.12, 0.2, 0.16), glow=0.3), FACE_UP
        )
    cylinder((0, 0, 0.07), 0.045, 0.03, BLACK_PAINT, FACE_UP)


def jar():
    """On its plinth, with the lid's five rings of light on top. It comes with cameras."""
    with part("plinth"):
        box((-0.17, 0, _PLINTH_HEIGHT / 2), (0.95, 0.62, _PLINTH_HEIGHT), ENAMEL, 0.02)
        box((0, -0.311, 0.45), (0.4, 0.004, 0.3), CONSOLE, 0.01)
        for z in (0.42, 0.5, 0.58):
            for x in (-0.12, 0, 0.12):
                cylinder((x, -0.313, z - 0.05), 0.012, 0.006, BRASS)
    with at((0, 0, _PLINTH_HEIGHT)), part("jar"):
        lathe(ORIGIN, [(0.3, 0), (0.3, -0.05), (0.28, -0.06)], STEEL, FACE_UP)
        with shadowless():
            glass = [(JAR_RADIUS, -0.06), (JAR_RADIUS, -0.06 - JAR_HEIGHT)]
            lathe(ORIGIN, glass, Glass((0.8, 1, 0.92), 0.35), FACE_UP, capped=False, sides=48)
            water = [(JAR_RADIUS - 0.01, -0.07), (JAR_RADIUS - 0.01, -0.02 - JAR_HEIGHT)]
            lathe(ORIGIN, water, Glass((0.55, 1, 0.8), 0.03), FACE_UP, sides=48)
        for x, y in circle(JAR_RADIUS + 0.02, 4)[1::2]:
            tube([(x, y, 0.05), (x, y, 0.06 + JAR_HEIGHT)], 0.01, BRASS, sides=8)
        with at((0, 0, 0.06 + JAR_HEIGHT)):
            with part("jar lid"):
                _lid()
            with at((0, 0.29, 0)), part("jar lid open", hidden=True), at((0, -0.29, 0)):
                with at((0, 0.29, 0), (-110, 0, 0)), at((0, -0.29, 0)):
                    _lid()
            for number in range(1, RINGS + 1):
                with part(f"lid ring {number}", hidden=True):
                    ring(
                        (0, 0, 0.076),
                        _ring_radius(number),
                        0.009,
                        Plain(OSSEL_GOLD, glow=9),
                        FACE_UP,
                    )
            camera("lid", (0, -0.12, 0.75), (0, 0, 0.07), view_height=0.55)
            with part("lid light", hidden=True):
                area_light((0.2, -0.4, 0.9), (0, 0, 0), (0.8, 0.9, 1), 8, size=0.5)
        with at((0.06, 0.02, 0.3), scale=1.4), part("ossel", hidden=True):
            ossel()
        with part("jar glow"):
            point_light((0, 0, 0.3), OSSEL_GREEN, 14, radius=0.08, halo=0.6)
    for number, (x, y) in enumerate(((0.3, 0.5), (-0.2, 0.8), (0.6, 0.9))):
        hanging_cable([(0.2, 0.1 * number, 0.6), (x, y, 0.05), (x * 2, y + 1.2, 0.05)], 0.12)
    with at((-0.43, -0.05, _PLINTH_HEIGHT)), part("lab book"):
        with at((0, 0, 0.05), (-20, 0, 8)):
            box((0, 0, 0), (0.36, 0.24, 0.02), CONSOLE, 0.006)
            for side in (-1, 1):
                box(
                    (side * 0.085, -0.004, 0.012),
                    (0.165, 0.23, 0.006),
                    PAPER,
                    0.002,
                    (0, -side * 4, 0),
                )
    with at((0.3, -0.22, _PLINTH_HEIGHT + 0.012), FACE_UP):
        dictaphone("jar dictaphone", "9", "pell")
    camera("jar", (0.05, -1.6, 1.35), (-0.05, 0, 1.08), view_height=1.0)
    with part("jar light", hidden=True):
        area_light((-0.4, -1.1, 1.8), (0, 0, 1.1), (0.8, 0.9, 1), 10, size=0.6)
