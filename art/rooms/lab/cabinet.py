"""Renwick's tube-spares cabinet, locked by a brass pointer on each station's letter."""

import math

from kit.geometry import FACE_UP, ORIGIN
from kit.materials import BLACK_PAINT, BRASS, STEEL, WARM_WHITE, Plain, Printed
from kit.paper import flat_face
from kit.scene import area_light, at, camera, part, shadowless
from kit.shapes import box, cylinder, ring, tube
from rooms.lab import papers
from rooms.lab.palette import ENAMEL
from rooms.lab.spare_wires import jumper

#: The stations, clockwise from the top; the lines that join them run in these directions.
STATIONS = "abcdefg"
DIRECTIONS = dict(zip(STATIONS, ("n", "ne", "e", "se", "sw", "w", "nw")))
DOOR_OPEN_DEGREES = -110
_RING = 0.165
_WIDTH, _HEIGHT = 0.48, 0.71
_LINE = Plain((1, 0.78, 0.35), glow=6)


def boss(letter):
    """Where station `letter`'s pointer turns, on the door, from its middle."""
    angle = math.radians(STATIONS.index(letter) * 360 / len(STATIONS))
    return _RING * math.sin(angle), _RING * math.cos(angle) - 0.02


def cabinet():
    """On the wall, its back at the origin and its door 0.2 in front."""
    with part("cabinet"):
        box((0, -0.01, 0), (0.52, 0.02, 0.75), ENAMEL, 0.005)
        box((0, -0.021, 0), (0.48, 0.002, 0.71), Plain((0.09, 0.1, 0.11), roughness=0.6), 0.0005)
        for x in (-0.25, 0.25):
            box((x, -0.1, 0), (0.02, 0.2, 0.75), ENAMEL, 0.005)
        for z in (-0.365, 0.365):
            box((0, -0.1, z), (0.52, 0.2, 0.02), ENAMEL, 0.005)
    with part("cabinet inside", hidden=True):
        _inside()
    with at((-_WIDTH / 2, -0.21, 0)), part("cabinet door"):
        with at((_WIDTH / 2, 0, 0)):
            _door()
    camera("cabinet", (0.0, -1.6, 0.0), (-0.12, -0.2, 0), view_height=0.95)
    with part("cabinet light", hidden=True):
        area_light((0.3, -1.0, 0.5), (0, -0.1, 0), WARM_WHITE, 7, size=0.6)


def _door():
    box((0, -0.012, 0), (_WIDTH, 0.024, _HEIGHT), ENAMEL, 0.012)
    with at((0, -0.0245, 0.29)):
        flat_face((0.3, 0.084), Printed(papers.cabinet_plate(), 0.4))
    with at((0, -0.025, -0.02)):
        cylinder(ORIGIN, 0.05, 0.012, BRASS)
        ring((0, -0.012, 0), _RING, 0.004, BRASS)
    for letter in STATIONS:
        x, z = boss(letter)
        with at((x, -0.025, z)):
            with at((0, -0.016, 0)), part(f"spinner {letter}"):
                cylinder((0, 0.016, 0), 0.022, 0.01, BLACK_PAINT)
                with part(f"spinner {letter} pointer"):
                    _pointer()
        tag = _RING + 0.052
        angle = math.radians(STATIONS.index(letter) * 360 / len(STATIONS))
        with at((math.sin(angle) * tag, -0.0245, math.cos(angle) * tag - 0.02)):
            flat_face((0.04, 0.04), Printed(papers.station_face(letter.upper()), 0.3))
        with at((0, -0.0375, -0.02)), part(f"line {letter}", hidden=True), shadowless():
            angle = math.atan2(x, z + 0.02)
            reach = _RING - 0.045
            tube([(0, 0, 0), (math.sin(angle) * reach, 0, math.cos(angle) * reach)], 0.003, _LINE)
    with at((0, -0.04, 0)):
        camera("lock", (0, -0.8, 0.04), (0, 0, 0.04), view_height=0.68)
        with part("lock light", hidden=True):
            area_light((-0.25, -0.6, 0.4), ORIGIN, WARM_WHITE, 4, size=0.5)


def _pointer():
    """A brass pointer on its boss, pointing down."""
    cylinder(ORIGIN, 0.012, 0.006, BRASS)
    box((0, -0.003, -0.022), (0.008, 0.004, 0.036), BRASS, 0.0015)
    tube([(-0.007, -0.004, -0.036), (0, -0.004, -0.046), (0.007, -0.004, -0.036)], 0.002, BRASS, 0)


def _inside():
    box((0, -0.1, 0.12), (0.46, 0.18, 0.01), STEEL, 0.002)
    for x in (-0.14, -0.06, 0.02):
        cylinder((x, -0.1, 0.125), 0.022, 0.03, BRASS, FACE_UP)
    tube([(-0.2, -0.06, 0.0), (0.2, -0.06, 0.0)], 0.006, BRASS)
    with part("cabinet wires", hidden=True):
        for x in (0.03, 0.1):
            with at((x, -0.07, -0.12)):
                jumper("spots", 0.22)
