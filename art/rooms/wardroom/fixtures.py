"""What is fixed to the wardroom's walls, floor and ceiling."""

import math

from kit.fittings import bolts, handwheel, sign
from kit.geometry import FACE_UP, ORIGIN, circle
from kit.materials import (
    BLACK_PAINT,
    BRASS,
    HAZARD_PAINT,
    IRON,
    RED_PLASTIC,
    RUBBER,
    STEEL,
    WARM_WHITE,
    WHITE_PAINT,
    YELLOW_PAINT,
    Glass,
    Plain,
    Printed,
)
from kit.paper import flat_face, sheet
from kit.scene import area_light, at, camera, part
from kit.shapes import box, cylinder, lathe, ring, tube
from rooms.wardroom import papers
from rooms.wardroom.palette import CORK, WALNUT

#: Each face of the drum, from its first stop to its last: four numbers over four symbols.
DRUM_FACES = (
    ((7, 5, 3, 6), ("bell", "wheel", "star", "shell")),
    ((4, 3, 7, 1), ("wheel", "star", "key", "crab")),
    ((2, 4, 1, 6), ("star", "shell", "crab", "key")),
    ((2, 4, 5, 7), ("shell", "key", "crab", "fish")),
    ((4, 2, 8, 6), ("crab", "fish", "wheel", "anchor")),
    ((1, 8, 2, 5), ("star", "crab", "fish", "shell")),
    ((5, 7, 6, 4), ("star", "bell", "fish", "crab")),
    ((7, 2, 4, 1), ("key", "anchor", "crab", "wheel")),
)
#: The drum's animation: a frame for each seventh of a face's turn, the last stop at frame 51.
DRUM_FRAMES = 51
DRUM_STOPS = (1, 8, 15, 22, 29, 36, 43, 51)
_DRUM_RADIUS = 0.17
_DRUM_LENGTH = 0.42
HATCH_RADIUS = 0.4
#: The lid swings back over its hinge and lies on the floor, clear of the side table.
LID_OPEN_DEGREES = -172
WHEEL_TURN_DEGREES = 70


def cork_board():
    """Renwick's plan of his rounds, pinned on cork."""
    with part("cork board"):
        box((0, -0.01, 0), (0.74, 0.02, 0.5), WALNUT, 0.006)
        box((0, -0.021, 0), (0.68, 0.004, 0.44), CORK)
    with part("plan"):
        sheet((0, -0.024, 0), papers.rounds(), 0.56, curl=0.006)
        for x, z in ((-0.27, 0.19), (0.27, 0.19), (-0.27, -0.19), (0.27, -0.19)):
            cylinder((x, -0.026, z), 0.008, 0.008, RED_PLASTIC)
    camera("plan", (0, -0.95, 0.02), (0, -0.03, 0), view_height=0.52)
    with part("plan light", hidden=True):
        area_light((-0.4, -0.8, 0.4), ORIGIN, WARM_WHITE, 6, size=0.5)


def drum_angle(frame):
    """How far the drum has turned at a frame of its animation, in degrees."""
    stop = next(s for s in range(len(DRUM_STOPS) - 1) if frame <= DRUM_STOPS[s + 1])
    start, end = DRUM_STOPS[stop], DRUM_STOPS[stop + 1]
    return (stop + (frame - start) / (end - start)) * 45


def drum():
    """An eight-sided brass drum in its cradle, one face in a dashed frame, and a push button."""
    with part("drum cradle"):
        box((0, -0.01, 0), (0.66, 0.02, 0.46), WALNUT, 0.006)
        for side in (-1, 1):
            box((side * 0.26, -0.12, 0), (0.04, 0.22, 0.3), BRASS, 0.006)
        sign("BATHROOM LOCK: REMINDER DRUM", (0, -0.022, 0.2), (0.5, 0.04), 0.018)
    with at((0, -0.14, 0)), part("drum"):
        for face in range(8):
            with at(turn=(face * 45, 0, 0)):
                width = 2 * _DRUM_RADIUS * math.tan(math.radians(22.5))
                with at((0, -_DRUM_RADIUS, 0)):
                    box((0, 0.004, 0), (_DRUM_LENGTH, 0.008, width), BRASS, 0.002)
                    with at((0, -0.001, 0)):
                        size = (_DRUM_LENGTH * 0.9, width * 0.9)
                        flat_face(size, Printed(papers.drum_face(face), 0.35))
        for side in (-1, 1):
            with at((side * (_DRUM_LENGTH / 2 + 0.01), 0, 0), (0, 0, -side * 90)):
                fluted = [(0.01, 0), (_DRUM_RADIUS * 0.9, 0), (_DRUM_RADIUS * 0.7, 0.03)]
                lathe(ORIGIN, fluted, BRASS, sides=16)
    with part("drum frame"):
        for z in (-1, 1):
            for dash in range(9):
                x = -0.19 + dash * 0.0475
                box((x, -0.325, z * 0.075), (0.03, 0.004, 0.008), WHITE_PAINT)
    tube([(0.3, -0.02, -0.12), (0.3, -0.23, -0.12)], 0.008, BRASS)
    with at((0.3, -0.23, -0.12)), part("drum button"):
        cylinder(ORIGIN, 0.025, 0.02, STEEL)
        cylinder((0, -0.02, 0), 0.016, 0.012, RED_PLASTIC)
    with at((0.3, -0.255, -0.12)), part("drum button lit", hidden=True):
        cylinder(ORIGIN, 0.017, 0.002, Plain((1, 0.2, 0.1), glow=4))
    with at((0, -0.33, 0)), part("cut-out on drum", hidden=True):
        sheet(ORIGIN, papers.reading_mask_on_drum(), 0.42, curl=0.002)
    camera("drum", (0.02, -1.1, 0.08), (0, -0.2, 0), view_height=0.52)
    with part("drum light", hidden=True):
        area_light((-0.5, -0.9, 0.5), (0, -0.2, 0), WARM_WHITE, 10, size=0.5)


def valve_hatch():
    """The round hatch to the laboratory, whose wheel has gone. Its square spindle is bare."""
    with part("hatch"), at(ORIGIN, FACE_UP):
        radius = HATCH_RADIUS
        coaming = [(radius + 0.13, 0), (radius + 0.13, 0.05), (radius, 0.1), (radius, 0.004)]
        lathe(ORIGIN, coaming, HAZARD_PAINT, capped=False)
        lathe(ORIGIN, [(radius, 0), (radius, 0.005)], BLACK_PAINT)
        # The lid is bare: its wheel is the one that has gone missing.
        with at((0, -0.1, radius + 0.05)), part("hatch lid"), at((0, 0, -radius - 0.05)):
            top = [(0.01, 0), (radius + 0.03, 0), (radius + 0.03, 0.04), (radius * 0.6, 0.09)]
            lathe(ORIGIN, top, YELLOW_PAINT)
            bolts(circle(radius * 0.8, 12), 0.01, -0.045)
            # Its square spindle, and the wheel that is to go on it, up from the lid.
            with part("spindle"):
                box((0, -0.12, 0), (0.04, 0.07, 0.04), STEEL, 0.003)
            with part("valve wheel", hidden=True):
                handwheel((0, -0.2, 0), HATCH_RADIUS * 0.45)
            with part("valve wheel turned", hidden=True), at(turn=(0, WHEEL_TURN_DEGREES, 0)):
                handwheel((0, -0.2, 0), HATCH_RADIUS * 0.45)
    with part("hatch sign"), at((0, -0.62, 0.001), FACE_UP):
        sign("LABORATORY", ORIGIN, (0.6, 0.11), 0.06)
    with part("hatch shaft", hidden=True):
        cylinder((0, 0, -2.0), HATCH_RADIUS, 2.0, IRON, FACE_UP, capped=False)
        for rung in range(6):
            box((0, HATCH_RADIUS - 0.06, -0.3 - rung * 0.3), (0.4, 0.03, 0.03), STEEL)
    camera("hatch", (0.1, -1.5, 1.8), (0, -0.1, 0.05), view_height=1.2)
    camera("open hatch", (0.05, -1.2, 2.0), (0, 0.05, -0.1), view_height=1.3)
    with part("hatch light", hidden=True):
        area_light((-0.4, -1.0, 1.5), (0, 0, 0), WARM_WHITE, 20, size=0.8)


def ceiling_camera():
    """A security camera on a bracket under the ceiling, by a vent. Its origin is the ceiling."""
    with part("camera bracket"):
        box((0, 0, -0.02), (0.14, 0.14, 0.04), STEEL, 0.004)
        tube([(0, 0, -0.04), (0, 0, -0.42)], 0.012, STEEL)
        bolts([(x, 0) for x in (-0.05, 0.05)], 0.008, -0.0, STEEL)
    with at((0, 0, -0.2)):
        _camera_on_bracket()


def _camera_on_bracket():
    with part("camera nut"):
        # High on the rod, clear of the camera's hood, where a spanner can get at it.
        cylinder((0, 0, -0.14), 0.026, 0.024, BRASS, FACE_UP, sides=6)
    with at((0, 0, -0.28)), part("camera"):
        box((0, 0.02, 0), (0.12, 0.3, 0.1), Plain((0.6, 0.58, 0.52), 0.35), 0.01, (-18, 0, 0))
        lathe((0, -0.13, -0.05), [(0.04, 0), (0.045, 0.03)], BLACK_PAINT, (-18, 0, 0))
        cylinder((0, -0.16, -0.06), 0.034, 0.005, Glass((0.3, 0.4, 0.5)), (-18, 0, 0))
        box((0, 0.02, 0.07), (0.16, 0.34, 0.01), Plain((0.6, 0.58, 0.52), 0.35), 0.004)
    with part("camera cable", hidden=True):
        tube([(0.06, 0.15, -0.26), (0.1, 0.25, -0.1), (0.2, 0.3, 0.2)], 0.008, RUBBER, 0.05)
        with part("camera plug"):
            box((0.06, 0.15, -0.26), (0.025, 0.04, 0.025), BLACK_PAINT, 0.004)
    with part("camera plug out", hidden=True):
        tube([(0.06, 0.12, -0.5), (0.1, 0.25, -0.2), (0.2, 0.3, 0.2)], 0.008, RUBBER, 0.08)
        box((0.06, 0.12, -0.51), (0.025, 0.04, 0.025), BLACK_PAINT, 0.004)
    camera("camera", (0.05, -0.9, -0.9), (0, 0, -0.26), view_height=0.5)
    camera("camera close", (0.32, -0.72, -0.3), (0.02, 0.05, -0.22), view_height=0.5)
    with part("camera light", hidden=True):
        area_light((-0.3, -0.6, -0.8), (0, 0, -0.26), WARM_WHITE, 6, size=0.4)
    # From close by, a torch's worth of light on the nut above the hood.
    with part("camera nut light", hidden=True):
        area_light((0.25, -0.45, -0.2), (0, 0, -0.14), WARM_WHITE, 1.5, size=0.15)


def wall_fan():
    with part("fan housing"):
        cylinder((0, 0, 0), 0.13, 0.04, IRON)
        ring((0, -0.04, 0), 0.12, 0.008, STEEL)
    with part("fan blades"):
        for blade in range(4):
            with at((0, -0.03, 0), (0, blade * 90 + 20, 0)):
                box((0.055, 0, 0), (0.1, 0.004, 0.04), STEEL, 0.002, (0, 0, 12))
