"""The reef, which is not a reef: plates like a sleeper's scales, one of the station's anchor bolts
driven into them, the guide rope, and the whorled dome where the rope ends."""

import math

import numpy as np

from kit.geometry import FACE_UP, ORIGIN
from kit.materials import IRON, Grained, Plain, Worn
from kit.scene import ambient_light, area_light, at, camera, part, point_light, shadowless
from kit.sea import kelp, shoal
from kit.shapes import ball, box, cylinder, lathe, ring, tube

#: The mother's skin: dark pearl with a violet sheen.
SCALE = Grained((0.05, 0.055, 0.08), (0.12, 0.09, 0.16), (0.6, 0.6, 0.6), 0.32, 0.004)
NACRE = Grained((0.2, 0.19, 0.25), (0.1, 0.13, 0.17), (0.5, 0.5, 0.5), 0.25, 0.004)
_UNDERSKIN = Plain((0.015, 0.015, 0.025), roughness=0.5)
GOLD_GLOW = (1.0, 0.66, 0.26)
_ROPE = Plain((0.45, 0.36, 0.18), roughness=0.9)
_RUST = Worn((0.22, 0.1, 0.05), metallic=0.5, roughness=0.6, wear=1.1)
_KELP = Plain((0.05, 0.09, 0.03), roughness=0.6)
_FISH = Plain((0.3, 0.36, 0.4), roughness=0.35, metallic=0.6)
#: Where the dome stands, from the sea door along the rope.
DOME = (3.0, 46.0, 0.0)
DOME_RADIUS, DOME_HEIGHT = 14.0, 30.0
ARCH_WIDTH, ARCH_HEIGHT = 3.2, 4.4


def reef():
    random = np.random.default_rng(505)
    _scales(random)
    _anchor_bolt()
    _rope()
    with at(DOME):
        _dome()
    with shadowless():
        for _ in range(14):
            x, y = random.uniform(-14, 14), random.uniform(6, 40)
            kelp((x, y, _plates(x, y) - 0.1), random.uniform(1.5, 4.5), _KELP, random, 0.5)
    shoal((-5, 22, 6), (4, 3, 1.5), 40, 0.4, _FISH, random)
    ambient_light((0, 0.006, 0.012), (0.02, 0.12, 0.18))
    area_light((0, 30, 60), (0, 25, 0), (0.3, 0.75, 0.95), 26000, size=30)
    camera("plates", (-0.4, -3.0, 2.0), (0.6, 14, 0.9), view_height=9)
    camera("dome", (0.6, 16, 3.2), (2.6, 46, 11.2), view_height=33)


def _plates(x, y):
    """The height of the skin: a long, slow swell, like a flank."""
    return 0.6 * math.sin(x * 0.22 + 0.8) + 0.35 * math.sin(y * 0.09) - 0.04 * abs(x)


def _scales(random):
    """Overlapping oval plates in staggered rows, each tipped up at its far edge like a tile."""
    with part("plates"):
        box((0, 22, -0.9), (60, 60, 0.2), _UNDERSKIN, 0)
        for row, y in enumerate(np.arange(-4, 48, 1.25)):
            for x in np.arange(-18, 20, 1.9) + (row % 2) * 0.95:
                if math.hypot(x - DOME[0], y - DOME[1]) < DOME_RADIUS - 1:
                    continue
                size = random.uniform(1.0, 1.2)
                z = _plates(x, y) - 0.05 * row
                tilt = (-14 + random.uniform(-3, 3), random.uniform(-4, 4), random.uniform(-6, 6))
                ball((x, y, z), 1.25 * size, SCALE, (tilt[0] - 90, tilt[1], tilt[2]), 0.16, 24)


def _anchor_bolt():
    """As thick as a tree, driven in at a slant, and the plate puckered up round it."""
    x, y = -2.4, 6.5
    z = _plates(x, y)
    with part("anchor bolt"):
        with at((x, y, z), (0, 12, 0)):
            cylinder((0, 0, -0.5), 0.32, 3.2, _RUST, FACE_UP)
            cylinder((0, 0, 2.7), 0.55, 0.3, _RUST, FACE_UP, sides=6)
            for number in range(4):
                ring((0, 0, 0.3 + 0.55 * number), 0.33, 0.025, IRON, FACE_UP)
        for number in range(5):
            ring((x, y, z + 0.05 + 0.04 * number), 0.5 + 0.16 * number, 0.09, SCALE, FACE_UP)
        tube([(x + 0.1, y, z + 2.9), (x + 1.4, y - 2, z + 5), (x + 2, y - 5, z + 9)], 0.09, IRON)


def _rope():
    """The guide rope, on short stakes, from the sea door to the foot of the dome's steps."""
    with part("rope"):
        stakes = [(0.0, y) for y in np.arange(0.5, DOME[1] - DOME_RADIUS + 2, 3.0)]
        stakes = [(x + 0.9 * math.sin(y * 0.15), y) for x, y in stakes]
        path = []
        for x, y in stakes:
            base = _plates(x, y)
            cylinder((x, y, base - 0.1), 0.035, 0.7, IRON, FACE_UP)
            path.append((x, y, base + 0.55))
        path.append((DOME[0] - 0.6, DOME[1] - DOME_RADIUS - 0.2, 0.9))
        tube(path, 0.022, _ROPE, bend=1.2, sides=8)


def _dome():
    """A nautilus thirty metres high, grown out of the plates, with a lit arch at its foot."""
    with part("dome"):
        angles = np.linspace(0, math.pi / 2 - 0.02, 30)
        profile = np.column_stack([DOME_RADIUS * np.cos(angles), DOME_HEIGHT * np.sin(angles)])
        lathe(ORIGIN, profile, NACRE, FACE_UP, sides=96, bevel=0)
        # The whorl: a ridge that winds up it and closes at the top.
        turns = np.linspace(0, 6 * 2 * math.pi, 400)
        share = turns / turns[-1]
        radius = DOME_RADIUS * np.cos(share * (math.pi / 2 - 0.1)) + 0.2
        height = DOME_HEIGHT * np.sin(share * (math.pi / 2 - 0.1))
        spiral = np.column_stack([radius * np.sin(turns), -radius * np.cos(turns), height])
        above_arch = height > ARCH_HEIGHT + 2.5
        thickness = np.linspace(0.9, 0.15, len(spiral))[above_arch]
        tube(spiral[above_arch], thickness, NACRE, bend=0, sides=12)
    with at((0, -DOME_RADIUS + 0.3, 0)):
        _arch()


def _arch():
    """Five rings of light round a doorway, with steps going up into it."""
    with part("arch"):
        for number in range(5):
            ring((0, -0.1 * number, 0.8), ARCH_WIDTH / 2 + 0.35 * number, 0.12, NACRE, sides=64)
        for step in range(6):
            box((0, -1.9 + 0.32 * step, 0.15 + 0.24 * step), (2.4, 0.5, 0.3), NACRE, 0.08)
    with part("arch glow"):
        with shadowless():
            for number in range(5):
                glow = Plain(GOLD_GLOW, glow=5 - number * 0.8)
                centre = (0, -0.1 * number - 0.13, 0.8)
                ring(centre, ARCH_WIDTH / 2 + 0.35 * number + 0.1, 0.035, glow, sides=64)
            ball((0, 0.3, 0.8), ARCH_WIDTH / 2, Plain(GOLD_GLOW, glow=2.2), length=0.2)
        point_light((0, -1.6, 1.6), GOLD_GLOW, 1400, radius=0.8, halo=0.5)
