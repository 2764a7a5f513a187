"""The items of the quarters, modelled as they lie in their rooms: the mess and galley's three keys,
glowsticks and pink wire, and the corridor's valve wheel, spanner, key and wires."""

import numpy as np

from kit.geometry import FACE_UP, ORIGIN
from kit.materials import BRASS, CHROME, RED_PAINT, STEEL, Plain
from kit.scene import at
from kit.shapes import box, cylinder, ring, tube
from rooms.quarters import cupboard, mess, pool


def valve_wheel():
    """The red valve wheel from the lock box, facing -Y."""
    ring(ORIGIN, 0.07, 0.013, RED_PAINT)
    for angle in range(0, 360, 72):
        with at(turn=(0, angle, 0)):
            tube([(0, 0, 0), (0.066, 0, 0)], 0.008, RED_PAINT, 0)
    cylinder((0, 0.012, 0), 0.018, 0.024, STEEL, sides=6)


def spanner():
    """An adjustable spanner lying flat, its jaws at +X round the origin."""
    with at((0, 0, 0)):
        tube([(-0.02, 0, 0), (-0.2, 0, 0)], 0.008, CHROME, 0)
        box((-0.21, 0, 0), (0.04, 0.022, 0.01), CHROME, 0.003)
        for side in (-1, 1):
            box((0, side * 0.016, 0), (0.035, 0.012, 0.012), CHROME, 0.002)
        box((-0.025, 0, 0), (0.02, 0.045, 0.012), CHROME, 0.003)
        cylinder((-0.05, 0, -0.007), 0.008, 0.014, STEEL, FACE_UP, sides=12)


#: Renwick's blue wire with its bands: one of the eight that the airlock wants.
WIRE_BLUE = (0.05, 0.15, 0.55)


def wire(start, end, sag=0.0, bands=12):
    """A fat jumper wire, blue with pale bands, slung between two points."""
    start, end = np.asarray(start, float), np.asarray(end, float)
    shares = np.linspace(0, 1, 2 * bands + 1)
    points = [start + (end - start) * t - (0, 0, 4 * sag * t * (1 - t)) for t in shares]
    blue, pale = Plain(WIRE_BLUE, 0.4), Plain((0.8, 0.8, 0.7), 0.4)
    for number, (a, b) in enumerate(zip(points, points[1:])):
        tube([a, b], 0.007, pale if number % 2 else blue, 0)


def wire_coil():
    """The same wire, coiled for carrying: two loops and its plugs."""
    from kit.materials import BRASS

    angles = np.linspace(0, 4 * np.pi, 40)
    loop = [(np.cos(a) * 0.07, 0, np.sin(a) * 0.07 + a * 0.004) for a in angles]
    for a, b in zip(loop, loop[1:]):
        wire(a, b, bands=1)
    for point in (loop[0], loop[-1]):
        cylinder(point, 0.01, 0.03, BRASS, FACE_UP, sides=12)


def brass_key(mark):
    """A padlock key whose bow is stamped with its padlock's mark, lying along X, facing -Y."""
    from kit.paper import sheet
    from rooms.quarters.corridor import padlock_mark

    cylinder((0, 0.002, 0), 0.024, 0.004, BRASS)
    sheet((0, -0.0025, 0), padlock_mark(mark), 0.03, curl=0, roughness=0.35)
    tube([(0.024, 0, 0), (0.09, 0, 0)], 0.004, BRASS, 0)
    box((0.08, 0, -0.01), (0.018, 0.004, 0.018), BRASS, 0.001)
    box((0.064, 0, -0.008), (0.008, 0.004, 0.014), BRASS, 0.001)


def arcade_key():
    mess.key()


def pool_key():
    pool.pool_key()


def galley_key():
    cupboard.pot_key()


def glowsticks():
    cupboard.glowsticks()


def pink_wire():
    cupboard.zigzag_wire()
