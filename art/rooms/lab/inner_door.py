"""The inner door to the airlock: a yellow leaf with a handwheel, and a lamp that says whether the
wire panel powers it."""

from kit.fittings import bolts, handwheel, sign
from kit.geometry import ORIGIN
from kit.hull import Doorway
from kit.materials import (
    ALARM_RED,
    BRASS,
    HAZARD_PAINT,
    RED_PAINT,
    SIGNAL_GREEN,
    YELLOW_PAINT,
    Plain,
    Worn,
)
from kit.scene import at, camera, part, point_light
from kit.shapes import box, dome, ring, slab

INNER_DOOR = Doorway(0.9, 1.8, 0.3)
DOOR_OPEN_DEGREES = 100
_LAMP_Z = 1.15


def inner_door():
    """At the middle of the doorway, on the lab's side of the wall."""
    with part("doorway"):
        INNER_DOOR.frame()
        for x in (-1, 1):
            box((x * 0.56, -0.03, 0), (0.1, 0.01, 1.8), HAZARD_PAINT, 0.002)
    sign("AIRLOCK", (0, -0.04, 1.33), (0.36, 0.07), 0.045)
    with part("door lamp glow", hidden=True):
        point_light((0, -0.4, _LAMP_Z), ALARM_RED, 12, radius=0.05, halo=0.5)
        dome((0, -0.08, _LAMP_Z), 0.05, 0.04, Plain(ALARM_RED, glow=8))
    with part("door lamp online", hidden=True):
        dome((0, -0.081, _LAMP_Z), 0.051, 0.041, Plain(SIGNAL_GREEN, glow=8))
        point_light((0, -0.4, _LAMP_Z), SIGNAL_GREEN, 8, radius=0.05, halo=0.5)
    dome((0, -0.075, _LAMP_Z), 0.05, 0.04, Plain((0.08, 0.01, 0.01), 0.2))
    with at((-INNER_DOOR.width / 2 - 0.02, -0.08, 0)), part("inner door"):
        with at((INNER_DOOR.width / 2 + 0.02, 0, 0)):
            slab(ORIGIN, INNER_DOOR.outline(0.05), 0.06, YELLOW_PAINT)
            bolts(INNER_DOOR.outline(-0.02)[::6], 0.012, -0.07)
            with at((0, -0.08, 0)), part("door wheel"):
                handwheel(ORIGIN, 0.18, RED_PAINT)
    # The airlock beyond, as far as the doorway shows it: its far wall and the rim of the sea door.
    with at((0, 0.6, 0)):
        box((0, 0.75, 0.1), (1.6, 1.5, 2.6), Worn((0.07, 0.13, 0.15), metallic=0.4, wear=1.0))
        ring((0.35, -0.01, 0.2), 0.6, 0.05, BRASS)
        point_light((0, -0.3, 0.8), (1, 0.85, 0.5), 8, radius=0.1)
    camera("door", (0.4, -2.7, 0.35), (0.4, 0, 0.2), view_height=2.3)
