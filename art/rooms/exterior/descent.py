"""What the bell passes on its way down. Each is a scene of its own, for one layer of the film."""

import numpy as np

from kit.geometry import ORIGIN, circle
from kit.materials import IRON, RED_PAINT, SEA_LIGHT
from kit.scene import add, ambient_light, area_light, at, camera, part
from kit.sea import kelp, rock, shoal
from kit.shapes import ball, box, loft_mesh
from rooms.exterior.bell import bell
from rooms.exterior.reef import FISH, KELP, REEF_ROCK


def _daylight(watts, height):
    ambient_light((0.005, 0.05, 0.07), (0.3, 0.75, 0.8))
    area_light((height * 0.3, -height * 0.25, height), ORIGIN, (0.6, 0.95, 1), watts, height / 3)


def bell_in_the_dark():
    with part("bell"):
        bell(lamp_target=(4.5, -0.7, -6))
    area_light((-4, -5, 4), ORIGIN, SEA_LIGHT, 70, size=4)
    camera("layer", (0, -22, 1), ORIGIN, view_height=7.5)


def bell_by_day():
    bell_in_the_dark()
    _daylight(2600, 12)


def ship_from_below():
    with at((0, 0, 0), (0, 0, -24)), part("ship"):
        along = np.linspace(-1, 1, 30)
        girth = (1 - np.abs(along) ** np.where(along < 0, 2.2, 7)) ** 0.7 + 0.01
        rings = [
            np.insert(circle(g, 24) * (2.8, 1.3), 0, x * 12, axis=1) for x, g in zip(along, girth)
        ]
        add(loft_mesh(rings), RED_PAINT)
        box((0.5, 0, -1.3), (17, 0.2, 0.5), IRON)
        box((11.9, 0, -1.2), (1.1, 0.15, 1.7), IRON)
        for blade in range(4):
            ball((10.8, 0, -1.4), 0.2, IRON, (blade * 45, 0, 0), length=0.8, sides=10)
    ambient_light((0.03, 0.16, 0.2), (0.4, 0.9, 0.9))
    camera("layer", (0, -30, -16), ORIGIN, view_height=26)


def passing_shoal():
    with part("shoal"):
        shoal(ORIGIN, (2.0, 1.5, 0.62), 150, 0.42, FISH, np.random.default_rng(2))
    _daylight(3000, 12)
    camera("layer", (0, -16, 0), ORIGIN, view_height=7)


def cliff():
    random = np.random.default_rng(6)
    with part("cliff"):
        for seed, z in enumerate(np.linspace(5, -11, 13)):
            x, width = random.uniform(-0.7, 0.9) - abs(z + 3) * 0.12, random.uniform(1.9, 2.9)
            rock((x - 2, random.uniform(-1, 1), z), (width * 1.3, width, 1.7), REEF_ROCK, seed + 40)
            for _ in range(3):
                root = (x - 2 + width * random.uniform(0.5, 1.15), -1, z + 0.4)
                kelp(root, random.uniform(1.8, 4), KELP, random, 0.5)
    _daylight(9000, 26)
    camera("layer", (0, -26, -2), (0, 0, -2), view_height=9)
