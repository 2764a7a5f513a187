"""The airlock off the lab: a steel box with the inner door on its left, the round sea door ahead,
and one button between them that floods it and drains it.

The far wall faces the reef. Water is drawn as a tinted volume up to a level, which the stages
raise frame by frame; once it is over the lamps the room takes the colour of the sea.
"""

import math

import numpy as np

from kit.fittings import bolts, caged_lamp, handwheel, indicator, sign
from kit.geometry import FACE_UP, ORIGIN, circle, spread
from kit.hull import Doorway, grating, plated_wall, porthole
from kit.lettering import lettering
from kit.materials import (
    ALARM_RED,
    BLACK_PAINT,
    BRASS,
    HAZARD_PAINT,
    IRON,
    RED_PAINT,
    RED_PLASTIC,
    ROPE,
    SIGNAL_AMBER,
    STEEL,
    WARM_WHITE,
    YELLOW_PAINT,
    Glass,
    Plain,
    Worn,
)
from kit.pipework import pipe
from kit.scene import area_light, at, camera, part, point_light, shadowless, spot_light
from kit.sea import kelp, rock
from kit.shapes import ball, box, cylinder, lathe, ring, slab, tube
from rooms.lab.palette import FRAMING, PLATING, RUBBER_FLOOR, SEA_BLUE, WATER

WIDTH, DEPTH, HEIGHT = 2.6, 3.0, 2.6
_CHAMFER = 0.4
#: The inner door, in the left wall, this far from the far wall.
INNER_DOOR = Doorway(0.9, 1.8, 0.3)
_INNER_AT, _INNER_Z = 1.7, 1.0
INNER_OPEN_DEGREES = 95
SEA_DOOR_RADIUS = 0.72
SEA_DOOR_X, SEA_DOOR_Z = 0.25, 1.2
#: The water's height in each frame of the flooding; the last is over the camera.
WATER_LEVELS = (0.55, 1.5, 2.8)
SEA_DOOR_ANGLES = (-35, -70, -100)
WHEEL_DEGREES = 45
_FLOODED = Glass(tint=(0.32, 0.78, 0.82), reflection=0.03)


def airlock():
    _shell()
    with at((SEA_DOOR_X, 0, SEA_DOOR_Z)):
        _sea_door()
    with at((-WIDTH / 2, -_INNER_AT, _INNER_Z), (0, 0, 90)):
        _inner_door()
    with at((0.95, -0.9, 0)):
        _button_post()
    _fittings()
    _outside()
    _water()
    _lights()
    camera("airlock", (0.85, -2.9, 1.5), (-0.4, -0.5, 1.1), view_height=2.7)


def _shell():
    eaves, dado = HEIGHT - _CHAMFER, 1.02
    sea_door = circle(SEA_DOOR_RADIUS + 0.02, 64) + (SEA_DOOR_X, SEA_DOOR_Z)
    plated_wall(WIDTH, (dado, eaves - dado, _CHAMFER), FRAMING, [sea_door])
    inner = INNER_DOOR.outline(0.02) + (DEPTH / 2 - _INNER_AT, _INNER_Z)
    for side, openings in ((-1, [inner]), (1, [])):
        with at((side * WIDTH / 2, -DEPTH / 2, 0), (0, 0, -90 * side)):
            plated_wall(DEPTH, (dado, eaves - dado), FRAMING, openings)
            with at((0, 0, eaves), (45, 0, 0)):
                plated_wall(DEPTH, [_CHAMFER * math.sqrt(2)], FRAMING)
    with at((0, 0, HEIGHT), (90, 0, 0)):
        plated_wall(WIDTH, [DEPTH / 3] * 3, FRAMING)
    box((0, -DEPTH - 0.03, HEIGHT / 2), (WIDTH, 0.06, HEIGHT), FRAMING)
    for y in np.arange(-0.5, -DEPTH, -1.0):
        grating((0, y - 0.0, 0), 1.0)
        for x in (-1, 1):
            grating((x * 0.9, y, 0), 1.0)
    box((0, -DEPTH / 2, -0.06), (WIDTH, DEPTH, 0.1), IRON)
    for x in (-1, 1):
        box((x * (WIDTH / 2 - 0.05), -DEPTH / 2, 0.05), (0.1, DEPTH, 0.1), HAZARD_PAINT, 0.01)


def _sea_door():
    with part("sea doorway"):
        porthole(SEA_DOOR_RADIUS)
        sign("SEA DOOR", (0, -0.05, SEA_DOOR_RADIUS + 0.3), (0.42, 0.08), 0.05)
    with part("sea pane", hidden=True):
        slab((0, 0.1, 0), circle(SEA_DOOR_RADIUS - 0.01, 48), 0.001, BLACK_PAINT)
    # Hinged on its left, and swung out into the sea.
    with at((-SEA_DOOR_RADIUS, 0.06, 0)), part("sea door"):
        with at((SEA_DOOR_RADIUS, 0, 0)):
            lathe(
                (0, 0.04, 0),
                [(0.001, -0.09), (0.5, -0.08), (SEA_DOOR_RADIUS, -0.04), (SEA_DOOR_RADIUS, 0)],
                Worn((0.5, 0.34, 0.05), wear=1.0),
                sides=72,
            )
            bolts(circle(0.6, 18), 0.02, -0.06)
            ring((0, -0.07, 0), 0.3, 0.012, STEEL)
            for angle in range(0, 360, 90):
                x, z = 0.44 * math.cos(math.radians(angle)), 0.44 * math.sin(math.radians(angle))
                box((x, -0.07, z), (0.05, 0.03, 0.05), IRON, 0.008)
            # A wheel on each face, so that it can be worked from inside or out.
            with at((0, -0.12, 0)):
                handwheel(ORIGIN, 0.22, RED_PAINT, spokes=6)
            with at((0, 0.11, 0), (0, 0, 180)):
                handwheel(ORIGIN, 0.22, RED_PAINT, spokes=6)
        for z in (-0.45, 0.45):
            cylinder((0, -0.02, z - 0.08), 0.04, 0.16, STEEL, FACE_UP)


def _inner_door():
    """The lab's door seen from behind, on the airlock's left wall. It opens into the airlock."""
    with part("inner doorway"):
        INNER_DOOR.frame()
    with part("lab beyond"):
        # The lab through the doorway: its plating and dado, its rubber floor, a lamp by the door
        # and the blue of its windows off to one side.
        with at((0, 1.6, -_INNER_Z)):
            plated_wall(2.4, (1.02, 1.7), PLATING)
        box((0, 0.9, -_INNER_Z - 0.02), (2.4, 1.6, 0.04), RUBBER_FLOOR)
        pipe([(-0.8, 1.55, 1.5), (-0.8, 1.55, -_INNER_Z)], 0.035, STEEL)
        caged_lamp((0.5, 1.45, 0.75), 12)
        area_light((-1.2, 0.8, 0.6), (0, 1.2, 0), SEA_BLUE, 25, size=1.0)
    with at((INNER_DOOR.width / 2 + 0.02, -0.08, 0)), part("airlock inner door"):
        with at((-INNER_DOOR.width / 2 - 0.02, 0, 0)):
            slab(ORIGIN, INNER_DOOR.outline(0.05), 0.06, YELLOW_PAINT)
            bolts(INNER_DOOR.outline(-0.02)[::6], 0.012, -0.07)
            lettering("LAB", (0, -0.07, 0.55), 0.1, BLACK_PAINT)
            with at((0, -0.08, 0)), part("airlock door wheel"):
                handwheel(ORIGIN, 0.18, RED_PAINT)
            with at((0, 0.02, 0), (0, 0, 180)):
                handwheel(ORIGIN, 0.18, RED_PAINT)
    with part("inner door dogs"):
        for z in (-0.6, 0, 0.6):
            box((INNER_DOOR.width / 2 + 0.09, -0.05, z), (0.08, 0.04, 0.05), IRON, 0.008)


def _button_post():
    """A steel post, between the doors, with the one button and its plate."""
    with part("button post"):
        box((0, 0, 0.7), (0.16, 0.16, 1.4), Worn((0.1, 0.16, 0.18), wear=0.8), 0.015)
    with at((0, 0, 1.05), (0, 0, 20)):
        with part("button post"):
            box((0, -0.1, 0), (0.32, 0.04, 0.38), YELLOW_PAINT, 0.01)
        with at((0, -0.122, 0)):
            sign("FLOOD / DRAIN", (0, 0, 0.12), (0.24, 0.05), 0.026)
            lettering("ONE DOOR AT A TIME", (0, -0.002, -0.13), 0.016, BLACK_PAINT)
            with part("flood button"):
                cylinder((0, 0, 0), 0.06, 0.03, RED_PLASTIC)
                ring((0, -0.001, 0), 0.07, 0.008, STEEL)
            with part("flood button lit", hidden=True):
                cylinder((0, -0.001, 0), 0.061, 0.032, Plain(ALARM_RED, glow=7))
                point_light((0, -0.12, 0), ALARM_RED, 1.5, radius=0.03)


def _fittings():
    with at((-WIDTH / 2 + 0.03, -0.35, 1.6), (0, 0, 90)):
        sign("CHECK SUIT SEALS", (0, 0, 0), (0.5, 0.08), 0.04)
    # The rope that leads to the reef, tied off on a cleat beside the sea door.
    with at((-0.78, -0.05, 0.9)), part("rope"):
        box((0, -0.02, 0), (0.22, 0.05, 0.05), STEEL, 0.01)
        for turn in range(5):
            ring((0, -0.04 - turn * 0.012, -0.2), 0.16 - turn * 0.006, 0.018, ROPE)
        tube(
            [(0, -0.05, 0), (0.12, -0.06, -0.1), (0.1, -0.04, -0.5), (0.3, -0.1, -0.85)],
            0.016,
            ROPE,
        )
        tube([(0.3, -0.1, -0.85), (0.7, -0.1, -0.9), (0.9, 0.1, -0.6)], 0.016, ROPE)
    pipe([(1.25, -0.1, 2.3), (1.25, -0.1, 0.05)], 0.05, STEEL)
    pipe([(-1.25, -2.8, 2.0), (-1.25, -2.2, 2.0)], 0.04, STEEL)
    for x in spread(3, 0.3):
        cylinder((x + 0.7, -0.02, 0.04), 0.05, 0.01, IRON, FACE_UP)
    indicator((0.95, -0.95, 1.4), 0.025, SIGNAL_AMBER, "airlock warning lamp")


def _outside():
    """The reef beyond the sea door, and the rope running out to it."""
    random = np.random.default_rng(91)
    with shadowless():
        box((0, 14, 1), (30, 0.1, 16), WATER)
        for number in range(6):
            kelp(
                (random.uniform(-2, 2.5), random.uniform(1.5, 4), -0.5),
                random.uniform(1.0, 2.2),
                WATER,
                random,
                0.25,
            )
        for number in range(5):
            centre = (random.uniform(-3, 3), random.uniform(3, 7), random.uniform(-0.6, 0))
            rock(centre, (1.4, 1, 0.7), WATER, 130 + number, roughness=0.2)
        tube([(0.15, 0.1, 0.55), (0.4, 2.0, 0.0), (1.0, 5.0, -0.3), (1.6, 9, 0.2)], 0.02, ROPE)


def _water():
    with shadowless():
        for number, level in enumerate(WATER_LEVELS, 1):
            with part(f"water {number}", hidden=True):
                box(
                    (0, -DEPTH / 2, level / 2 - 0.05), (WIDTH - 0.02, DEPTH - 0.02, level), _FLOODED
                )
                if level < HEIGHT:
                    motes = [
                        (np.sin(n * 2.1) * 1.1, -0.3 - (n * 0.37) % 2.5, (n * 0.13) % level)
                        for n in range(40)
                    ]
                    for point in motes:
                        ball(point, 0.006, Plain((0.8, 0.95, 1), glow=1.5))
    with part("flood light", hidden=True):
        area_light((0, -1.5, 2.4), (0, -1.5, 0), SEA_BLUE, 90, size=2.0)


def _lights():
    with part("airlock lights"):
        for x, y in ((-0.6, -1.0), (0.7, -2.2)):
            caged_lamp((x, y, HEIGHT - 0.15), 18)
        spot_light((0.4, -2.6, 2.4), (-0.2, -0.2, 0.9), WARM_WHITE, 60, cone=70, halo=0.2)
        area_light((0.5, -2.9, 1.8), (0, 0, 1), (0.4, 0.55, 0.6), 30, size=1.5)
    with part("sea light"):
        area_light((SEA_DOOR_X, 1.5, 2.5), (SEA_DOOR_X, 0, 1), SEA_BLUE, 40, size=1.5)
