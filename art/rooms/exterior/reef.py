"""The station on its reef."""

import numpy as np

from kit.materials import SEA_LIGHT, Grained, Plain
from kit.noise import undulation
from kit.scene import ambient_light, area_light, at, camera, part
from kit.sea import kelp, rock, shoal
from kit.shapes import surface
from rooms.exterior.bell import bell
from rooms.exterior.station import station

REEF_ROCK = Grained((0.17, 0.19, 0.15), (0.03, 0.05, 0.05), (7, 7, 7), 0.9, 0.22)
KELP = Plain((0.06, 0.11, 0.03), roughness=0.6)
FISH = Plain((0.3, 0.38, 0.4), roughness=0.35, metallic=0.6)
_SILT = Grained((0.34, 0.32, 0.24), (0.09, 0.11, 0.1), (11, 11, 11), 0.95, 0.14)


def seabed_height(x, y):
    """Level under the station, and rolling more and more away from it."""
    points = np.stack(np.broadcast_arrays(x, y, 0.0), -1)
    wildness = np.clip((np.hypot(x, y) - 12) / 40, 0, 1)
    return undulation(points, 3, 7) * 0.3 + undulation(points, 5, 45) * 5 * wildness - 0.2


def reef():
    random = np.random.default_rng(11)
    with part("reef"):
        station()
        surface((0, 0, 0), _seabed, _SILT, steps=260)
        _rocks(random)
        _kelp_beds(random)
        shoal((5, 3, 14.6), (3.5, 2, 0.9), 70, 0.65, FISH, random)
        shoal((-11, -7, 3.6), (1.3, 1, 0.6), 22, 0.4, FISH, random)
    with at((-4.4, 0, 15.2)), part("bell", hidden=True):
        bell(lamp_target=(2.5, -1.2, -6), cable=60)
    ambient_light((0, 0.008, 0.012), (0.03, 0.2, 0.26))
    area_light((-6, 14, 42), (0, 0, 0), SEA_LIGHT, 19000, size=16)
    area_light((-20, -20, 22), (0, 0, 6), (0.35, 0.75, 0.9), 3800, size=12)
    camera("menu", (-15, -27, 3.0), (-7.0, 0, 7.6), view_height=19.5)
    camera("open water", (2, -30, 24), (4, 0, 28), view_height=24)
    camera("approach", (-13, -30, 12), (-1.5, 0, 12), view_height=21)


def _seabed(u, v):
    """Finest in the middle, where the station is."""
    x, y = (np.sinh((share - 0.5) * 6) * 17 for share in (u, v))
    return x, y, seabed_height(x, y)


def _rocks(random):
    crags = [(20, 12, 6, 11), (30, 26, 8, 19), (10, 34, 9, 10), (-12, 48, 10, 9), (-34, 36, 7, 8)]
    crags += [(14, -7, 3, 2.6), (-2, -19, 2.6, 1.9), (-22, -14, 3.6, 2), (-42, 62, 12, 17)]
    for seed, (x, y, width, height) in enumerate(crags):
        rock((x, y, seabed_height(x, y)), (width, width, height), REEF_ROCK, seed)
    for seed in range(110):
        x, y = random.uniform(-32, 20), random.uniform(-22, 12)
        size = np.array((1.3, 1.1, 0.75)) * random.uniform(0.45, 1.1) ** 3
        rock((x, y, seabed_height(x, y)), size, REEF_ROCK, seed)


def _kelp_beds(random):
    beds = ((13, -6, 7, 11), (-1.5, -18, 5, 6), (16, 6, 12, 12), (-17, 22, 16, 8), (-27, -8, 6, 5))
    for bed_x, bed_y, count, height in beds:
        for _ in range(count):
            x, y = random.normal((bed_x, bed_y), count / 5)
            kelp(
                (x, y, seabed_height(x, y)), height * random.uniform(0.55, 1.1), KELP, random, 0.95
            )
