"""The door to Operations, what hangs on it and over it, and what shows through it."""

from kit import fonts
from kit.fittings import along_outline, bolts, bulb, bulb_cage, rivets, sign
from kit.geometry import ORIGIN, circle, spread
from kit.hull import Doorway
from kit.lettering import lettering
from kit.materials import (
    ALARM_RED,
    BLACK_PAINT,
    BRASS,
    CREAM_PAINT,
    HAZARD_PAINT,
    IRON,
    ORANGE_PAINT,
    RED_PAINT,
    ROPE,
    STEEL,
    WHITE_PAINT,
    Grained,
    Plain,
)
from kit.scene import at, part, point_light, renamed
from kit.shapes import box, cylinder, dome, lathe, ring, slab, tube
from rooms.operations.room import COMPARTMENT as _OPERATIONS_SHELL
from rooms.operations.room import operations

DOORWAY = Doorway(0.9, 1.8)
#: What the names of Operations' parts begin with, as seen through the doorway.
OPERATIONS = "operations: "
DOOR_HEIGHT = 1.0
FAN_BLADES = 5
_WHITEWASHED_BOARD = Grained((0.72, 0.66, 0.5), (0.4, 0.31, 0.18), (3, 0.2, 0.2), 0.7, 0.0005)


def door():
    with at((0, 0, DOOR_HEIGHT)):
        with part("door frame"):
            DOORWAY.frame()
        with at((0, 0.13, 0)), part("door"):
            _slab()
        with at((0, 0.045, 0.56)), part("keep out", hidden=True):
            _keep_out_board()
    with part("door sign"):
        sign("OPERATIONS", (0, -0.04, 2.155), (0.76, 0.13), 0.07)
    with at((0, 0, 2.52)):
        _extractor_fan()
    with at((0.42, 0, 2.5), scale=0.8), part("alarm"):
        _alarm_lamp()
    _operations_beyond()


def _slab():
    DOORWAY.moulding(
        [(0.03, 0), (0.03, 0.065), (-0.085, 0.065), (-0.105, 0.04)], ORANGE_PAINT, True
    )
    rivets(along_outline(DOORWAY.outline(-0.045), 0.11), ORANGE_PAINT, 0.013, -0.065)
    for z in (-0.12, -0.56):
        box((0, -0.045, z), (0.72, 0.04, 0.085), ORANGE_PAINT, 0.01)
        bolts([(x, z) for x in spread(6, 0.12)], 0.012, -0.065)
    box((0, -0.04, -0.69), (0.62, 0.012, 0.15), HAZARD_PAINT)
    lettering("D-01", (0, -0.04, -0.34), 0.2, BLACK_PAINT, fonts.STENCIL)
    for x in (-0.27, 0.27):
        slab((x, -0.04, -0.34), [(-0.045, -0.03), (0.045, -0.03), (0, 0.05)], 0.0005, BLACK_PAINT)
    with at((0, -0.04, 0.56)):
        lathe(ORIGIN, [(0.16, 0), (0.16, 0.03), (0.11, 0.03), (0.11, 0.005)], BRASS, capped=False)
        dome(ORIGIN, 0.112, 0.016, Plain((0.005, 0.035, 0.018), 0.14, glow=0.5))
        rivets(circle(0.136, 10), STEEL, 0.011, -0.03)
    sign("POWER OPERATED\nSTAND CLEAR", (0, -0.04, 0.14), (0.44, 0.14), 0.032)


def _keep_out_board():
    """It hangs from the lowest bolt of the door's window, over the enamel sign."""
    with at((0, 0, -0.13)):
        tube([(-0.23, 0, -0.125), (0, 0, 0.005), (0.24, 0, -0.175)], 0.005, ROPE, 0.01)
        with at((0, -0.005, -0.255), (0, 6, 0)):
            for z in (-0.066, 0.066):
                box((z * 0.15, 0, z), (0.64, 0.016, 0.13), _WHITEWASHED_BOARD)
            lettering("KEEP OUT", (0, -0.008, 0), 0.1, RED_PAINT, fonts.MARKER, spacing=0)


def _extractor_fan():
    with part("fan housing"):
        housing = [
            (0.165, 0),
            (0.165, 0.015),
            (0.135, 0.015),
            (0.135, 0.045),
            (0.12, 0.045),
            (0.12, 0),
        ]
        lathe(ORIGIN, housing, CREAM_PAINT, capped=False)
        cylinder(ORIGIN, 0.12, 0.004, BLACK_PAINT)
        bolts(circle(0.151, 8), 0.007, -0.015)
        ring((0, -0.065, 0), 0.07, 0.003, IRON)
        for x, z in circle(0.125, 4)[:2]:
            tube(
                [(x, -0.04, z), (x, -0.065, z), (-x, -0.065, -z), (-x, -0.04, -z)],
                0.003,
                IRON,
                0.02,
            )
    with at((0, -0.03, 0)), part("fan"):
        dome(ORIGIN, 0.03, 0.025, BRASS)
        for blade in range(FAN_BLADES):
            with at(turn=(0, blade * 360 / FAN_BLADES, 0)):
                slab(
                    (0, 0, 0.07),
                    circle(1, 16) * (0.034, 0.045),
                    0.003,
                    WHITE_PAINT,
                    turn=(0, 0, 25),
                )


def _alarm_lamp():
    with at((0, -0.12, 0.13)):
        box((0, 0.04, 0.02), (0.13, 0.17, 0.04), IRON)
        with at(turn=(90, 0, 0)):
            bulb_cage()
            bulb(Plain((0.16, 0.004, 0.003), 0.12), 1.35)
            with part("alarm light"):
                bulb(Plain(ALARM_RED, glow=14), 1.4)
                point_light((0, -0.16, 0), ALARM_RED, 3.5, halo=0)


def _operations_beyond():
    """Operations itself, as it is, just through the doorway: its open end meets this wall."""
    box((0, 0.1, -0.02), (1.2, 0.2, 0.04), IRON)
    with part("operations beyond"), renamed(OPERATIONS):
        with at((0, _OPERATIONS_SHELL.depth + 0.25, 0)):
            operations(entrance=DOORWAY.outline(0.1) + (0, DOOR_HEIGHT))
