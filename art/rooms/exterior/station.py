"""Kelvane Station: pressure hulls on two decks, standing on legs. Its feet are at z = 0."""

import math

import numpy as np

from kit import fonts
from kit.emblems import emblem
from kit.fittings import bolts, rivets
from kit.geometry import FACE_RIGHT, FACE_UP, ORIGIN, circle, facing, spread
from kit.lettering import lettering
from kit.materials import (
    ALARM_RED,
    BLACK_PAINT,
    BRASS,
    IRON,
    RUBBER,
    TUNGSTEN,
    WARM_WHITE,
    Plain,
    Worn,
)
from kit.pipework import hanging_cable, pipe
from kit.scene import at, part, point_light, shadowless, spot_light
from kit.shapes import ball, box, cylinder, dome, lathe, ring, tube

HULL_YELLOW = Worn((0.62, 0.36, 0.05), roughness=0.55, wear=1.15)
_HULL_WHITE = Worn((0.42, 0.44, 0.38), roughness=0.55, wear=1.2)
_GIRDER = Worn((0.1, 0.1, 0.08), roughness=0.6, wear=1.2)
_LAMPLIGHT = Plain((1, 0.42, 0.1), glow=2.6)
_LOWER_DECK, _UPPER_DECK = 4.2, 8.3


def station():
    with at((-1.2, 0, _UPPER_DECK)):
        _hull(9.5, 1.85, HULL_YELLOW, windows=(-4.0, 2.7, 4.0))
        lettering("KELVANE", (-0.15, -1.87, 0), 0.82, BLACK_PAINT, fonts.STENCIL, spacing=0.1)
        emblem("trident", (-2.55, -1.87, 0), 0.85, BLACK_PAINT)
        _gangway(7, (0.8, 0, 1.9))
        with at((-3.2, 0, 1.5)):
            _docking_tower()
    with at((8.3, 1.6, _UPPER_DECK), (0, 0, 24)):
        _hull(4, 1.7, _HULL_WHITE, windows=(-1.2, 0, 1.2))
        _mast((0.5, 0, 1.6))
    with at((3.6, -0.6, _LOWER_DECK), (0, 0, 6)):
        _hull(8, 1.75, _HULL_WHITE, windows=(-2.8, -1.4, 1.4, 2.8))
        lettering("03", (0, -1.77, 0), 0.8, BLACK_PAINT, fonts.STENCIL)
    with at((-4.6, -1.2, _LOWER_DECK - 0.1)):
        _laboratory()
    _trunks_and_pipes()
    _legs()
    with part("floodlights"):
        floodlight((-6.4, -2.4, 6.2), (-11, -7, 0), 5200)
        floodlight((8.0, -2.2, 5.6), (10, -7, 0), 4200)
        floodlight((0.6, -2.0, 2.3), (0, -6, 0), 1500, cone=80)
        for x in (-2.6, 1.2):
            tube([(x, -1, 9.8), (x, -3.3, 10.7)], 0.05, _GIRDER)
            floodlight((x, -3.3, 10.6), (x, -1.4, 7.5), 700, cone=100)


def floodlight(position, target, watts, cone=48, lit_part=None):
    with at(position, facing(np.subtract(target, position))):
        lathe(
            ORIGIN, [(0.02, -0.25), (0.14, -0.22), (0.24, 0.05), (0.26, 0.12)], IRON, capped=False
        )
        with part(lit_part), shadowless():
            dome((0, -0.05, 0), 0.22, 0.14, Plain(WARM_WHITE, glow=22))
            spot_light((0, -0.25, 0), (0, -1, 0), (1, 0.68, 0.36), watts, cone, radius=0.15)


def lit_window(radius):
    rim = np.array([(1.45, -0.8), (1.45, 0.22), (1, 0.22), (1, 0)]) * radius
    lathe(ORIGIN, rim, _GIRDER, capped=False, bevel=radius / 12)
    bolts(circle(radius * 1.23, 10), radius * 0.08, -0.22 * radius, BRASS)
    cylinder(ORIGIN, radius, radius * 0.1, _LAMPLIGHT)


def _hull(length, radius, material, windows):
    """A cylinder along X with domed ends."""
    with at(turn=FACE_RIGHT):
        cylinder((0, length / 2, 0), radius, length, material, sides=64)
        for half_turn in (0, 180):
            with at(turn=(0, 0, half_turn)):
                dome((0, -length / 2, 0), radius, radius * 0.62, material, sides=64)
                cylinder((0, -length / 2, 0), radius + 0.14, 0.16, _GIRDER, sides=64, bevel=0.03)
                bolts(circle(radius + 0.06, 36), 0.045, -length / 2 - 0.16)
                cylinder((0, -length / 2, 0), radius * 0.42, radius * 0.72, _GIRDER, bevel=0.05)
    seams = spread(round(length / 1.4), 1.4)
    for x in seams:
        ring((x, 0, 0), radius - 0.01, 0.028, material, FACE_RIGHT, sides=64)
    for angle in range(-90, 91, 9):
        with at(turn=(angle, 0, 0)):
            rivets([(x + side, 0) for x in seams for side in (-0.1, 0.1)], material, 0.04, -radius)
            if abs(angle) == 27:
                box((0, -radius, 0), (length, 0.09, 0.07), material, 0.015)
    for x in windows:
        with at((x, -radius - 0.04, 0)):
            lit_window(0.3)


def _laboratory():
    """A sphere with one great window."""
    ball(ORIGIN, 2.45, HULL_YELLOW, FACE_UP, sides=64)
    for height in (-1.5, 1.5):
        ring((0, 0, height), math.sqrt(2.45**2 - height**2), 0.06, _GIRDER, FACE_UP)
    with at(turn=(0, 0, -22)), at((0, -2.42, 0)):
        lit_window(1.0)
        ring((0, -0.12, 0), 0.42, 0.045, _GIRDER)
        for x, z in circle(1, 6):
            tube([(x * 0.42, -0.12, z * 0.42), (x, -0.12, z)], 0.04, _GIRDER)
        point_light((0, -1.3, -0.3), TUNGSTEN, 130, radius=0.6, halo=2.5)


def _docking_tower():
    profile = [(1.0, 0), (1.0, 1.3), (1.15, 1.3), (1.15, 1.5), (0.8, 1.5), (0.8, 2.0), (1.25, 2.5)]
    lathe(ORIGIN, [*profile, (1.15, 2.5), (0.7, 2.0)], _HULL_WHITE, FACE_UP, bevel=0.03)
    with at((0, -1.02, 0.85)):
        lit_window(0.18)
    for x, y in circle(1.25, 6):
        ball((x, y, 2.55), 0.06, Plain((0.2, 1, 0.5), glow=12), sides=10)


def _mast(foot):
    with at(foot):
        for x, y in circle(0.4, 3):
            tube([(x, y, 0), (x / 5, y / 5, 3.6)], 0.035, _GIRDER)
        for height in (0.9, 1.8, 2.7):
            ring((0, 0, height), 0.4 - height * 0.088, 0.025, _GIRDER, FACE_UP, sides=3)
        dome((0.1, -0.3, 2.3), 0.6, 0.22, _HULL_WHITE, (25, 0, 140))
        with shadowless():
            ball((0, 0, 3.75), 0.14, Plain(ALARM_RED, glow=30), sides=12)
        point_light((0, 0, 3.75), ALARM_RED, 60, radius=0.15, halo=2)


def _gangway(length, centre):
    with at(centre):
        box(ORIGIN, (length - 1.6, 1.3, 0.08), _GIRDER)
        posts = spread(round(length), 0.88)
        for y in (-0.62, 0.62):
            for x in posts:
                tube([(x, y, -0.2), (x, y, 0.95)], 0.028, _GIRDER)
            for z in (0.5, 0.95):
                tube([(posts[0], y, z), (posts[-1], y, z)], 0.028, _GIRDER)


def _trunks_and_pipes():
    pipe([(3.5, 0, _UPPER_DECK), (7, 1.0, _UPPER_DECK)], 0.85, _HULL_WHITE, joints_every=9)
    pipe([(-3, -1.1, _LOWER_DECK), (0, -0.9, _LOWER_DECK)], 0.8, _HULL_WHITE, joints_every=9)
    for x in (-4.4, 1.6):
        cylinder((x, -0.4, _LOWER_DECK), 0.8, 3.5, _GIRDER, FACE_UP)
    for offset in (0, 0.35):
        path = [
            (4.4 + offset, -0.9, 8.9),
            (4.4 + offset, -2.2, 8.9 - offset),
            (4.4 + offset, -2.2, 5),
        ]
        pipe(path, 0.1, _GIRDER, joints_every=1.6)
    for z in np.arange(0.4, 7.2, 0.36):
        tube([(-1.6, -2.1, z), (-1.0, -2.1, z)], 0.022, _GIRDER)
    for x in (-1.6, -1.0):
        tube([(x, -2.1, -0.5), (x, -2.1, 7.3), (x, -1.4, 7.3)], 0.035, _GIRDER, 0.3)
    for x in spread(5, 0.72):
        ball((3.8 + x, -1.9, 1.55), 0.33, HULL_YELLOW, FACE_UP, length=0.95, sides=20)
    hanging_cable([(-6.6, 0, 8), (-15, 6, 0)], 2.2, 0.05, RUBBER)
    hanging_cable([(10.8, 2.6, 8), (19, 1, -0.5)], 1.8, 0.05, RUBBER)


def _legs():
    for x, top in ((-5.6, 2.8), (-2.6, 7), (1, 3), (6.6, 3), (9.6, 7.4)):
        for side in (-1, 1):
            foot, y = (x * 1.12, side * 3.2 + x * 0.1, -0.2), side * 1.1 + x * 0.14
            tube([(x, y, top), foot], 0.19, _GIRDER)
            tube([(x, y - side * 2, top - 0.3), np.add(foot, (0, 0, 0.5))], 0.07, _GIRDER)
            with at(foot, FACE_UP):
                lathe(
                    (0, 1, 0), [(0.85, 0), (0.85, 1.35), (0.3, 1.7)], _GIRDER, sides=16, bevel=0.04
                )
                bolts(circle(0.68, 6), 0.11, -0.42)
    for start, end in ((-6, -2.7), (1, 7), (7, 10.2)):
        for low, high in ((0.4, 2.5), (2.5, 0.4)):
            tube([(start, -2.2 + start * 0.1, low), (end, -2.2 + end * 0.1, high)], 0.06, _GIRDER)
