"""The ship, who is the mother: a ribbed throat of pearl climbing out of the water, an iris in five
rings of light, and beyond it a vaulted chamber that breathes, where the crew sleep in amber."""

import math

import numpy as np

from kit.dictaphone import dictaphone
from kit.geometry import FACE_UP, ORIGIN, circle
from kit.materials import BLACK_PAINT, CHROME, RUBBER, Glass, Grained, Plain
from kit.scene import ambient_light, area_light, at, camera, part, point_light, shadowless
from kit.scene import spot_light
from kit.shapes import ball, box, cylinder, lathe, ring, slab, tube
from rooms.lab.jar import ossel
from rooms.lab.palette import OSSEL_GOLD

PEARL_WALL = Grained((0.42, 0.38, 0.46), (0.26, 0.24, 0.34), (0.35, 0.8, 0.35), 0.22, 0.006)
RIB = Grained((0.55, 0.5, 0.58), (0.36, 0.32, 0.42), (0.2, 0.2, 0.2), 0.2, 0.004)
VIOLET = (0.55, 0.3, 1.0)
AMBER = (1.0, 0.55, 0.14)
_FLOOR = Grained((0.12, 0.09, 0.14), (0.06, 0.05, 0.08), (0.3, 0.3, 0.3), 0.3, 0.004)
#: The throat runs from the top of the steps to the iris.
THROAT_LENGTH, THROAT_RADIUS, THROAT_Z = 12.0, 2.1, 1.7
IRIS_Y = THROAT_LENGTH
IRIS_RINGS = 5
IRIS_BLADES = 9
#: The chamber beyond the iris.
CHAMBER = (0.0, IRIS_Y + 7.5, 0.0)
CHAMBER_RADIUS, CHAMBER_HEIGHT = 7.5, 9.0
#: How many steps the chamber's breath has, from out to in.
BREATHS = 5
#: Ossel's road from the water to the iris: where he is, and how far he has turned to us.
OSSEL_ROAD = [
    ((0.5, 9.6, 0.35), 70),
    ((0.4, 10.2, 0.8), 55),
    ((0.25, 10.7, 1.25), 40),
    ((0.1, 11.1, 1.6), 25),
    ((0.0, 11.35, 1.75), 10),
    ((0.0, 11.4, 1.8), -8),
    ((0.0, 11.4, 1.8), -30),
    ((0.0, 11.4, 1.8), -8),
    ((0.0, 11.45, 1.8), 30),
    ((0.0, 11.55, 1.78), 80),
]
#: What Pell wrote on the tape he left, and in whose hand.
LAST_TAPE_LABEL = ("IMPORTANT. PLAY THIS FIRST.", "pell")
TORCH = (1.1, IRIS_Y + 4.3, 0.045)
DICTAPHONE = (1.7, IRIS_Y + 5.2, 0.03)
#: The sleepers: where each pod hangs, and who is in it.
PODS = [
    ((-4.1, 2.0, 2.9), "chef"),
    ((-2.6, 3.7, 3.4), "mug"),
    ((2.4, 3.8, 3.3), "upright"),
    ((3.7, 2.5, 3.0), "left hand"),
    ((4.7, 1.0, 2.8), "right hand"),
]
_EYE_AT = (0.2, 5.3, 4.9)


def ship():
    _throat()
    with at((0, IRIS_Y, THROAT_Z)):
        _iris()
    with at(CHAMBER):
        _chamber()
    with at(TORCH):
        _torch()
    with at(DICTAPHONE, FACE_UP):
        with part("pell dictaphone"):
            dictaphone("ship dictaphone", *LAST_TAPE_LABEL)
    for number, (place, turn_to_us) in enumerate(OSSEL_ROAD, 1):
        with at(place, (0, 0, turn_to_us), scale=1.8), part(f"ossel {number}", hidden=True):
            ossel(lit=1.5)
    _lights()
    ambient_light((0.01, 0.005, 0.02), (0.04, 0.03, 0.06))
    camera("throat", (0.0, 0.6, 1.55), (0.0, IRIS_Y, 1.7), view_height=3.4)
    camera("iris", (0.0, 9.7, 1.45), (0.0, IRIS_Y, 1.72), view_height=3.9)
    camera("chamber", (-1.0, IRIS_Y + 0.6, 2.0), (0.5, IRIS_Y + 8, 2.3), view_height=9.5)
    middle = (np.add(TORCH, DICTAPHONE) / 2).tolist()
    camera("torch", (2.31, IRIS_Y + 4.15, 0.75), middle, view_height=0.9)


def _lights():
    """Her own light: pearl in the throat, violet in the vault, and a warm lamp on the iris."""
    with part("throat lights"):
        for y in (2.5, 5.5, 8.5):
            point_light((0, y, 3.2), (0.8, 0.72, 1.0), 30, radius=0.3, halo=0.5)
        area_light((0, 0.4, 0.6), (0, 6, 1.5), (0.1, 0.35, 0.6), 60, size=2)
        spot_light((0, 9.6, 3.4), (0, IRIS_Y, 1.7), (1.0, 0.86, 0.7), 45, cone=45, halo=0.4)
    with part("vault lights"):
        area_light((0, CHAMBER[1], 8.2), (0, CHAMBER[1] + 2, 0), VIOLET, 420, size=5)
        point_light((-3, CHAMBER[1] - 3, 1.0), (0.6, 0.5, 0.9), 60, radius=0.5, halo=0.3)


def _throat():
    """Ribs every metre, veins of light along the walls, and a floor worn smooth by water."""
    with part("throat"):
        lathe(
            (0, THROAT_LENGTH, THROAT_Z),
            [(THROAT_RADIUS, 0), (THROAT_RADIUS, THROAT_LENGTH)],
            PEARL_WALL,
            sides=48,
            capped=False,
            bevel=0,
        )
        for y in np.arange(0.9, THROAT_LENGTH - 0.5, 1.6):
            squeeze = 1 - 0.08 * y / THROAT_LENGTH
            ring((0, y, THROAT_Z), THROAT_RADIUS * squeeze - 0.04, 0.1, RIB, sides=48)
        box((0, THROAT_LENGTH / 2, 0.05), (2.6, THROAT_LENGTH, 0.1), RIB, 0.05)
        for step in range(4):
            box((0, 0.2 + 0.3 * step, -0.35 + 0.12 * step), (2.4, 0.4, 0.12), RIB, 0.04)
    for lit in (False, True):
        with part("veins lit" if lit else "veins", hidden=lit), shadowless():
            glow = Plain(VIOLET, glow=4 if lit else 0.9)
            for number in range(7):
                angle = math.radians(-150 + number * 50)
                path = []
                for y in np.linspace(0.5, THROAT_LENGTH - 0.2, 24):
                    wobble = 0.12 * math.sin(y * 1.7 + number)
                    radius = THROAT_RADIUS - 0.03
                    a = angle + wobble
                    path.append((radius * math.cos(a), y, THROAT_Z + radius * math.sin(a)))
                tube(path, 0.025 if lit else 0.02, glow, bend=0.3, sides=6)
            if lit:
                point_light((0, THROAT_LENGTH - 1.5, THROAT_Z), VIOLET, 70, radius=0.5, halo=0.6)


def _iris():
    """A closed iris of nacre blades, and round it the five rings, as on the jar's lid."""
    with part("iris wall"):
        slab((0, 0.1, 0), circle(THROAT_RADIUS + 0.2, 48), 0.2, PEARL_WALL, [circle(1.02, 48)])
    with part("iris"):
        _blades(0)
    with part("iris open", hidden=True):
        _blades(62)
    for number in range(1, IRIS_RINGS + 1):
        radius = 1.05 + number * 0.16
        ring((0, -0.05, 0), radius, 0.055, Plain((0.6, 0.45, 0.3), 0.3, glow=0.4), sides=64)
        with part(f"iris ring {number}", hidden=True), shadowless():
            ring((0, -0.07, 0), radius, 0.04, Plain(OSSEL_GOLD, glow=9), sides=64)
    with part("iris ring light", hidden=True):
        point_light((0, -1.0, 0), OSSEL_GOLD, 40, radius=0.4, halo=0.6)
    with part("flash", hidden=True):
        with shadowless():
            ball((0, -0.3, 0), 0.5, Plain((1, 0.95, 0.85), glow=40))
        point_light((0, -0.8, 0), (1, 0.9, 0.75), 900, radius=0.6, halo=1.0)
    with part("afterglow", hidden=True):
        point_light((0, -0.6, 0), OSSEL_GOLD, 120, radius=0.6, halo=0.8)
    with part("beyond", hidden=True):
        with shadowless():
            ball((0, 0.3, 0), 1.0, Plain(AMBER, glow=7), length=0.02)
        area_light((0, 0.2, 0), (0, -6, -1), AMBER, 420, size=1.6)


def _blades(opened):
    """Overlapping petals, each tipped a little out of the wall so that it shades the next, which
    meet in the middle; `opened` swings each about its root until it has gone into the wall."""
    for number in range(IRIS_BLADES):
        angle = 360 / IRIS_BLADES * number
        with at((0, -0.012 * number, 0), (0, angle, 0)), at((0, 0, 1.0), (0, -opened, 0)):
            with at(ORIGIN, (0, 0, 9)):
                outline = [(-0.42, 0.02), (0.5, 0.04), (0.12, -0.8), (0.02, -1.03), (-0.1, -0.9)]
                slab(ORIGIN, outline, 0.025, RIB)
                tube([(0.3, -0.03, 0.0), (0.05, -0.03, -0.95)], 0.008, Plain(VIOLET, glow=1.2))


def _chamber():
    """A vault that rises and falls, five amber pods, and her eye, with her son under it."""
    with part("vault"):
        angles = np.linspace(0, math.pi / 2 - 0.02, 24)
        profile = np.column_stack(
            [CHAMBER_RADIUS * np.cos(angles), CHAMBER_HEIGHT * np.sin(angles)]
        )
        lathe(ORIGIN, profile, PEARL_WALL, FACE_UP, sides=72, capped=False, bevel=0)
        for number in range(9):
            angle = math.radians(number * 40 + 10)
            arc = [
                (
                    CHAMBER_RADIUS * 0.97 * math.cos(a) * math.cos(angle),
                    CHAMBER_RADIUS * 0.97 * math.cos(a) * math.sin(angle),
                    CHAMBER_HEIGHT * 0.97 * math.sin(a),
                )
                for a in np.linspace(0, math.pi / 2 - 0.1, 16)
            ]
            tube(arc, 0.22, RIB, bend=0.5, sides=10)
        cylinder((0, 0, -0.05), CHAMBER_RADIUS, 0.06, _FLOOR, FACE_UP, sides=72)
    for place, who in PODS:
        with at(place):
            _pod(who)
    for level in range(BREATHS):
        with part(f"pods {level}", hidden=level > 0), shadowless():
            for place, _ in PODS:
                glow = Plain(AMBER, glow=0.5 + 1.2 * level)
                ring((place[0], place[1], place[2] - 1.15), 0.42, 0.05, glow, FACE_UP, sides=32)
            point_light((0, 4.5, 4.2), AMBER, 200 + 260 * level, radius=1.5, halo=0.4)
    with at(_EYE_AT, scale=1.5):
        _eye()


def _pod(who):
    """A hanging drop of amber, lit from within, with one of the crew asleep in it."""
    with part("pods"):
        tube([(0, 0, 3.5), (0.05, 0, 2.2), (0, 0, 1.05)], 0.05, RIB, bend=0.6, sides=8)
        ball(ORIGIN, 0.78, Glass((1.0, 0.62, 0.25), 0.1), FACE_UP, length=1.3)
    with part("sleepers"):
        _sleeper(who)


def _sleeper(who):
    """A silhouette, curled or upright, with what gives each away."""
    dark = Plain((0.03, 0.015, 0.01), roughness=0.7)
    lean = 0 if who == "upright" else 14
    with at((0, 0, -0.1), (lean, 0, 0)):
        ball((0, 0, 0.62), 0.13, dark)
        tube([(0, 0, 0.48), (0, 0.02, 0.05), (0, 0.05, -0.45)], 0.15, dark, bend=0.2)
        if who == "chef":
            cylinder((0, 0, 0.72), 0.1, 0.16, Plain((0.8, 0.7, 0.55), glow=0.1), FACE_UP)
            ball((0, 0, 0.9), 0.14, Plain((0.8, 0.7, 0.55), glow=0.1), length=0.07)
        if who == "mug":
            tube([(0.1, -0.05, 0.35), (0.22, -0.14, 0.22), (0.12, -0.2, 0.3)], 0.04, dark)
            cylinder((0.1, -0.22, 0.24), 0.045, 0.1, dark, FACE_UP)
        if who.endswith("hand"):
            side = 1 if who == "left hand" else -1
            tube(
                [(0.1 * side, 0, 0.35), (0.45 * side, -0.05, 0.1), (0.8 * side, -0.08, 0.0)],
                0.035,
                dark,
            )


def _eye():
    """High in the vault: huge, half-lidded and kind, with a small gold light tucked under it."""
    with part("eye"):
        ball(ORIGIN, 1.5, Plain((0.02, 0.01, 0.03), roughness=0.06), length=0.8)
        ring((0, -0.66, 0), 0.95, 0.05, Plain(OSSEL_GOLD, glow=3), sides=64)
        ring((0, -0.7, 0), 0.72, 0.035, Plain((0.9, 0.5, 1.0), glow=1.6), sides=64)
        ball((0, -0.7, 0), 0.66, Plain((0.04, 0.02, 0.03), roughness=0.05), length=0.08)
        ball((0.28, -0.8, 0.3), 0.12, Plain((1, 0.95, 0.9), glow=3))
        with at((0, -0.05, 0.55)):
            ball(ORIGIN, 1.75, PEARL_WALL, (25, 0, 0), length=0.55)
        for side in (-1, 1):
            tube([(side * 1.5, 0, 0), (side * 2.4, 0.3, -0.6), (side * 3.4, 0.8, -0.5)], 0.3, RIB)
    with part("home"), at((0.35, -0.8, -1.55)):
        with shadowless():
            ball(ORIGIN, 0.09, Plain(OSSEL_GOLD, glow=12))
        point_light((0, -0.1, 0), OSSEL_GOLD, 12, radius=0.1, halo=0.8)


def _torch():
    """Pell's rubber torch on its side, laid to point at his dictaphone."""
    aim = math.degrees(math.atan2(DICTAPHONE[0] - TORCH[0], DICTAPHONE[1] - TORCH[1]))
    with at(ORIGIN, (0, 0, -aim)):
        with part("torch"):
            cylinder((0, 0.13, 0), 0.03, 0.28, RUBBER)
            cylinder((0, 0.2, 0), 0.042, 0.07, RUBBER)
            box((0, 0.02, 0.03), (0.02, 0.04, 0.012), Plain((0.6, 0.1, 0.05)), 0.003)
            cylinder((0, 0.202, 0), 0.036, 0.004, CHROME)
        with part("torch beam", hidden=True):
            with shadowless():
                cylinder((0, 0.204, 0), 0.035, 0.003, Plain((1, 0.92, 0.7), glow=20))
            spot_light(
                (0, 0.23, 0.0), (0, 1.5, -0.03), (1, 0.88, 0.62), 90, cone=22, radius=0.03, halo=0.6
            )
