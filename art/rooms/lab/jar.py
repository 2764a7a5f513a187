"""Ossel's jar on its plinth, wired to the panels, and the lab book open beside it."""

import math

import numpy as np

from kit.dictaphone import dictaphone
from kit.fittings import bolts
from kit.paper import book_leaves, book_page
from kit.geometry import FACE_UP, ORIGIN, circle
from kit.drawing import NOTHING, Drawing
from kit.materials import BLACK_PAINT, BRASS, IRON, PAPER, RUBBER, STEEL, Glass, Plain, Printed
from kit.pipework import hanging_cable
from kit.scene import area_light, at, camera, part, point_light, shadowless
from kit.shapes import ball, box, cylinder, lathe, ring, surface, tube
from rooms.lab import papers
from rooms.lab.palette import CONSOLE, ENAMEL, OSSEL_GOLD, OSSEL_GREEN, PEARL

JAR_RADIUS = 0.26
JAR_HEIGHT = 0.62
#: His five rings, from the top of his middle down.
RINGS = 5
_PLINTH_HEIGHT = 0.72
_PAGE = (0.165, 0.23)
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
    """A squat brass dome on a bolted skirt, with the rings on its flat crown."""
    skirt = [(0.3, 0), (0.3, 0.035), (0.292, 0.04)]
    lathe(ORIGIN, skirt, BRASS, FACE_UP)
    shoulder = [(0.292, 0.04), (0.285, 0.055), (0.262, 0.068), (0.24, 0.074), (0.001, 0.074)]
    lathe(ORIGIN, shoulder, Plain((0.2, 0.14, 0.06), metallic=1, roughness=0.35), FACE_UP)
    with at(ORIGIN, FACE_UP):
        bolts(circle(0.296, 16), 0.008, -0.036, BRASS)
    for x, y in circle(0.305, 4):
        with at((x, y, -0.01), (0, 0, math.degrees(math.atan2(x, -y)))):
            box((0, 0, 0.0), (0.05, 0.03, 0.07), BRASS, 0.006)
            cylinder((0, -0.016, 0.0), 0.008, 0.006, STEEL)
    for number in range(1, RINGS + 1):
        ring(
            (0, 0, 0.075), _ring_radius(number), 0.008, Plain((0.12, 0.2, 0.16), glow=0.3), FACE_UP
        )
    lathe((0, 0, 0.074), [(0.045, 0), (0.045, 0.012), (0.03, 0.026), (0.001, 0.03)], IRON, FACE_UP)
    tube([(-0.08, 0.3, -0.005), (0.08, 0.3, -0.005)], 0.014, BRASS)


def _sheen_drawing():
    """Soft bands of light, clear between them."""
    sheen = Drawing(120, 300, NOTHING)
    for left, width, alpha in ((10, 40, 0x18), (18, 20, 0x30), (24, 6, 0x70), (80, 14, 0x22)):
        sheen.rectangle((left, 8), (width, 284), f"#e8fff4{alpha:02x}", radius=width / 2)
    return sheen


def _sheen(start, end):
    """A strip of the jar's face between two bearings, just outside the glass."""

    def shape(u, v):
        angle = np.radians(start + (end - start) * u)
        radius = JAR_RADIUS + 0.0015
        return radius * np.sin(angle), -radius * np.cos(angle), 0.08 + v * (JAR_HEIGHT - 0.04)

    return shape


def _glass():
    """Thick, old glass: a double wall, a lip at each end, the water's surface and its bubbles,
    and the long reflections of the lab's lights down its front."""
    tint = Glass((0.78, 1, 0.9), 0.5)
    for radius in (JAR_RADIUS, JAR_RADIUS - 0.008):
        wall = [(radius, 0.06), (radius, 0.06 + JAR_HEIGHT)]
        lathe(ORIGIN, wall, tint, FACE_UP, capped=False, sides=64)
    for z in (0.065, 0.055 + JAR_HEIGHT):
        ring((0, 0, z), JAR_RADIUS - 0.002, 0.009, Glass((0.7, 1, 0.85), 0.8), FACE_UP, sides=64)
    water = [(JAR_RADIUS - 0.012, 0.07), (JAR_RADIUS - 0.012, 0.02 + JAR_HEIGHT)]
    lathe(ORIGIN, water, Glass((0.42, 0.92, 0.7), 0.03), FACE_UP, sides=48)
    cylinder(
        (0, 0, JAR_HEIGHT + 0.015), JAR_RADIUS - 0.013, 0.003, Glass((0.7, 1, 0.9), 0.3), FACE_UP
    )
    random = np.random.default_rng(19)
    bubbles = [
        (random.uniform(-0.16, 0.16), random.uniform(-0.12, 0.1), random.uniform(0.12, 0.6))
        for _ in range(26)
    ]
    for centre in bubbles:
        ball(centre, random.uniform(0.003, 0.008), Glass((1, 1, 1), 0.9), sides=12)
    for start, end in ((-52, -30), (28, 40)):
        surface(ORIGIN, _sheen(start, end), Printed(_sheen_drawing(), 0.1, glow=0.6), steps=16)


def _lab_book():
    """Open at Farrow's page on the call and Pell's on the jar, with five rings across the fold."""
    box((0, 0, 0), (0.36, 0.24, 0.02), CONSOLE, 0.006)
    with at((0, 0, 0.011), FACE_UP):
        for side, name in ((-1, "labBookLeft"), (1, "labBookRight")):
            with at((side * _PAGE[0] / 2, 0, 0)):
                book_leaves(side, _PAGE)
                book_page(side, _PAGE, Printed(papers.lab_book_page(name, side)), 1)
        camera("book", (0.0, -0.6, -0.03), (0, -0.01, -0.005), view_height=0.3)
        with part("book light", hidden=True):
            area_light((-0.25, -0.6, 0.2), ORIGIN, (1, 0.92, 0.8), 2.5, size=0.5)


def jar():
    """On its plinth, with the lid's five rings of light on top. It comes with cameras."""
    with part("plinth"):
        box((-0.17, 0, _PLINTH_HEIGHT / 2), (0.95, 0.62, _PLINTH_HEIGHT), ENAMEL, 0.02)
        box((0, -0.311, 0.45), (0.4, 0.004, 0.3), CONSOLE, 0.01)
        for z in (0.42, 0.5, 0.58):
            for x in (-0.12, 0, 0.12):
                cylinder((x, -0.313, z - 0.05), 0.012, 0.006, BRASS)
    with at((0, 0, _PLINTH_HEIGHT)), part("jar"):
        lathe(ORIGIN, [(0.3, 0), (0.3, 0.05), (0.28, 0.06)], STEEL, FACE_UP)
        with shadowless():
            _glass()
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
            point_light((0, 0, 0.3), OSSEL_GREEN, 9, radius=0.08, halo=0.3)
    for number, (x, y) in enumerate(((0.3, 0.5), (-0.2, 0.8), (0.6, 0.9))):
        hanging_cable([(0.2, 0.1 * number, 0.6), (x, y, 0.05), (x * 2, y + 1.2, 0.05)], 0.12)
    with at((-0.43, -0.05, _PLINTH_HEIGHT)), part("lab book"):
        with at((0, 0, 0.05), (14, 0, 8)):
            _lab_book()
    with at((0.3, -0.22, _PLINTH_HEIGHT + 0.012), FACE_UP):
        dictaphone("jar dictaphone", "9", "pell")
    camera("jar", (0.05, -1.6, 1.35), (-0.05, 0, 1.08), view_height=1.0)
    with part("jar light", hidden=True):
        area_light((-0.4, -1.1, 1.8), (0, 0, 1.1), (0.8, 0.9, 1), 10, size=0.6)
