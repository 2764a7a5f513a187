"""The pneumatic tube's stations, and the capsule that travels between them."""

from kit import fonts
from kit.fittings import bolts, gauge, indicator, sign
from kit.geometry import FACE_RIGHT, FACE_UP, ORIGIN, circle, rectangle
from kit.lettering import lettering
from kit.materials import (
    BLACK_PAINT,
    BRASS,
    CHROME,
    IRON,
    RED_PLASTIC,
    SIGNAL_AMBER,
    STEEL,
    TEAL_PAINT,
    WARM_WHITE,
    WHITE_PAINT,
    Glass,
    Grained,
    Plain,
    Worn,
)
from kit.pipework import pipe
from kit.scene import area_light, at, camera, part, shadowless
from kit.shapes import ball, box, cylinder, lathe, slab, tube

TUBE_RADIUS = 0.06
LEVER_THROW_DEGREES = 105
_AXIS_Y = -0.115
_CHAMBER_HALF_HEIGHT = 0.15
_FELT = Grained((0.4, 0.04, 0.025), (0.22, 0.02, 0.015), (0.03, 0.03, 0.03), 0.95, 0.0005)
_BLUE_ENAMEL = Worn((0.015, 0.05, 0.2), roughness=0.3, wear=0.3)
_LINING = Worn((0.3, 0.27, 0.2), wear=0.6)


def capsule():
    """It stands upright, centred on the origin."""
    for way in (FACE_UP, (90, 0, 0)):
        cap = [(0.001, 0.06), (0.043, 0.06), (0.043, 0.108), (0.03, 0.122), (0.012, 0.126)]
        lathe(ORIGIN, cap, BRASS, way, bevel=0.002)
        lathe(ORIGIN, [(0.04, 0.078), (0.05, 0.078), (0.05, 0.1), (0.04, 0.1)], _FELT, way)
    for x, y in circle(0.041, 4):
        tube([(x, y, -0.06), (x, y, 0.06)], 0.003, CHROME, sides=8)
    with shadowless():
        body = [(0.039, -0.06), (0.039, 0.06)]
        lathe(ORIGIN, body, Glass((0.8, 0.92, 0.9), 0.14), FACE_UP, capped=False)


def glowsticks():
    """A bundle that fits in the capsule."""
    for x, y in circle(0.017, 3):
        ends = [(x, y, -0.06), (x * 0.6 - y * 0.9, y * 0.6 + x * 0.9, 0.06)]
        tube(ends, 0.009, Plain((0.25, 1, 0.12), glow=5))


def tube_station(name, letter, rise=1.6, drop=1.2, paint=TEAL_PAINT):
    """A station on a wall, 0.5 wide and 0.62 tall, whose tube runs `rise` up and `drop` down.

    It comes with a camera `name` and a hidden `{name} light`. Its hidden parts `{name} capsule`,
    `{name} glowsticks` (inside the capsule) and `{name} lamp` show what it holds.
    """
    for reach in (rise, -drop):
        start = _CHAMBER_HALF_HEIGHT * (1 if reach > 0 else -1)
        pipe([(0, _AXIS_Y, start), (0, _AXIS_Y, reach)], TUBE_RADIUS, BRASS)
    with part(name):
        box((0, -0.012, 0), (0.5, 0.024, 0.62), paint, 0.012)
        bolts(rectangle(0.45, 0.57), 0.009, -0.024)
        with at((0, _AXIS_Y, 0)), part(f"{name} chamber"):
            _chamber()
        with at((-0.165, -0.024, 0)):
            cylinder((0, 0, 0.17), 0.07, 0.008, WHITE_PAINT)
            cylinder((0, -0.008, 0.17), 0.063, 0.002, _BLUE_ENAMEL)
            lettering(letter, (0, -0.01, 0.17), 0.078, WHITE_PAINT, fonts.POSTER)
            indicator((0, 0, 0.01), 0.026, SIGNAL_AMBER, f"{name} lamp", glow=6)
            sign("ARRIVED", (0, 0, -0.052), (0.125, 0.032), 0.014)
            gauge((0, 0, -0.17), 0.05, 38, unit="PSI")
        with at((0.17, -0.024, 0)):
            _lever(name)
    with at((0, _AXIS_Y, -0.012)), part(f"{name} capsule", hidden=True):
        capsule()
        with part(f"{name} glowsticks", hidden=True):
            glowsticks()
    camera(name, (0.22, -1.9, 0.12), (0, -0.1, -0.025), view_height=0.8)
    with part(f"{name} light", hidden=True):
        area_light((0.05, -1.2, 0.6), (0, -0.1, 0), WARM_WHITE, 13, size=0.8)


def _chamber():
    top = _CHAMBER_HALF_HEIGHT
    collar = [(0.001, top), (0.088, top), (0.088, top + 0.03), (0.07, top + 0.06)]
    for way in (FACE_UP, (90, 0, 0)):
        lathe(ORIGIN, collar, BRASS, way)
    box((0, 0.075, 0), (0.16, 0.03, 2 * top), _LINING)
    for x in (-0.078, 0.078):
        box((x, 0.035, 0), (0.008, 0.1, 2 * top), IRON)
    with at((0, -0.066, 0)):
        pane = circle(0.02, 24, (0.042, top - 0.034))
        slab(ORIGIN, circle(0.02, 24, (0.058, top - 0.018)), 0.008, BRASS, [pane])
        for z in (-0.08, 0.08):
            cylinder((-0.08, -0.004, z - 0.02), 0.007, 0.04, STEEL, FACE_UP, sides=12)
        ball((0.07, -0.018, 0), 0.011, CHROME, sides=16)
        with shadowless():
            box((0, -0.004, 0), (0.13, 0.0002, 2 * top - 0.02), Glass(reflection=0.02))


def _lever(name):
    sign("SEND", (0, 0, -0.23), (0.1, 0.036), 0.019)
    with part(f"{name} lever mount"):
        box((0, -0.008, 0), (0.075, 0.016, 0.3), IRON)
        box((0, -0.016, 0), (0.02, 0.002, 0.24), BLACK_PAINT)
        cylinder((-0.026, -0.02, 0), 0.036, 0.052, STEEL, FACE_RIGHT)
    with at((0, -0.025, 0), (38, 0, 0)), part(f"{name} lever"):
        tube([ORIGIN, (0, 0, 0.17)], 0.008, CHROME)
        ball((0, 0, 0.18), 0.027, RED_PLASTIC)
