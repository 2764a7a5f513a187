"""What stands along the side walls."""

import numpy as np

from kit.fittings import grab_handle, louvres, sign
from kit.geometry import FACE_UP, ORIGIN, circle, on_wall, spread
from kit.materials import (
    BLACK_PAINT,
    CHROME,
    CREAM_PAINT,
    IRON,
    PAPER,
    RED_PAINT,
    RUBBER,
    SIGNAL_AMBER,
    SIGNAL_GREEN,
    STEEL,
    Plain,
)
from kit.scene import at, part
from kit.shapes import ball, box, cylinder, dome, lathe, tube
from rooms.operations.palette import BEIGE, CHARCOAL, OFFICE_GREEN

_LEAF = Plain((0.06, 0.17, 0.03), 0.4)
_TERRACOTTA = Plain((0.4, 0.12, 0.04), 0.8)


def furnish(compartment):
    with part("tape decks"):
        for seed, distance in enumerate((1.3, 2.15)):
            with compartment.left_wall(distance), at((0, -0.45, 0)):
                _tape_deck(seed)
    with compartment.right_wall(1.25), at((0, -0.55, 0)):
        with part("filing cabinet"):
            _filing_cabinet()
        with at((0, 0.22, 1.32)), part("plant"):
            _spider_plant()
    with at((2.72, -1.85, 0)), part("extinguisher"):
        _extinguisher()
    with at((1.62, -1.0, 0)), part("bin"):
        _bin()
    lead = [(-2.9, -1.0, 0.015), (-2.2, -1.5, 0.015), (-1.3, -0.9, 0.015), (-1.3, -0.1, 0.015)]
    tube(lead, 0.014, RUBBER, 0.4)


def _tape_deck(seed):
    """Its front is at y = 0."""
    random = np.random.default_rng(seed)
    box((0, 0.22, 0.93), (0.74, 0.44, 1.86), OFFICE_GREEN, 0.02)
    box((0, 0, 1.48), (0.66, 0.02, 0.58), CHARCOAL)
    for x in (-0.165, 0.165):
        cylinder((x, -0.01, 1.55), 0.145, 0.025, STEEL)
        cylinder((x, -0.035, 1.55), 0.035, 0.015, RED_PAINT)
        for hole in on_wall(circle(0.09, 3) + (x, 1.55), -0.035):
            cylinder(hole, 0.036, 0.001, BLACK_PAINT, bevel=0)
    box((0, -0.02, 1.28), (0.2, 0.04, 0.07), STEEL)
    box((0, 0, 1.04), (0.66, 0.02, 0.22), BEIGE)
    for x in spread(9, 0.065):
        for z in (1.0, 1.08):
            colour = SIGNAL_AMBER if random.random() < 0.35 else SIGNAL_GREEN
            lens = Plain(colour, glow=5) if random.random() < 0.6 else CHARCOAL
            dome((x, -0.01, z), 0.013, 0.012, lens, sides=12)
    louvres((0, 0, 0.45), 0.56, 14, OFFICE_GREEN, 0.04)


def _filing_cabinet():
    box((0, 0.27, 0.66), (0.5, 0.54, 1.32), OFFICE_GREEN, 0.012)
    for word, z in zip(("SONAR", "TIDES", "CLUES", "MISC"), spread(4, -0.31)):
        out = 0.16 if word == "CLUES" else 0.012
        with at((0, -out, z + 0.68)):
            box((0, 0.1, 0), (0.44, 0.2, 0.28), OFFICE_GREEN, 0.008)
            sign(word, (0, 0, 0.06), (0.18, 0.05), 0.026, CREAM_PAINT, BLACK_PAINT)
            grab_handle((0, 0, -0.04), 0.13, CHROME, (0, 90, 0))
            for file in range(5 if word == "CLUES" else 0):
                box(
                    (0, 0.03 + file * 0.025, 0.14),
                    (0.36, 0.004, 0.07),
                    PAPER,
                    turn=(0, file - 2, 0),
                )


def _spider_plant():
    random = np.random.default_rng(3)
    lathe(ORIGIN, [(0.07, 0), (0.1, 0.15), (0.11, 0.15), (0.11, 0.18)], _TERRACOTTA, FACE_UP)
    along = np.linspace(0, 1, 12)
    for _ in range(46):
        reach, height = random.uniform(0.12, 0.42), random.uniform(0.2, 0.34)
        arc = np.column_stack(
            [reach * along, 0 * along, 0.17 + height * along * (2.4 - (1.4 + reach * 3) * along)]
        )
        with at(turn=(0, 0, random.uniform(0, 360))):
            tube(arc, 0.009 * np.sin(0.4 + along * 2.65), _LEAF, bend=0, sides=4)


def _extinguisher():
    body = [(0.09, 0), (0.09, 0.48), (0.07, 0.55), (0.025, 0.58), (0.025, 0.63)]
    lathe(ORIGIN, body, RED_PAINT, FACE_UP)
    cylinder((0, 0, 0.25), 0.091, 0.13, CREAM_PAINT, FACE_UP)
    box((-0.03, 0, 0.66), (0.15, 0.025, 0.015), CHROME, turn=(0, 14, 0))
    tube([(0, 0, 0.61), (-0.13, -0.04, 0.6), (-0.11, -0.04, 0.2)], 0.011, RUBBER)


def _bin():
    random = np.random.default_rng(5)
    lathe(ORIGIN, [(0.11, 0), (0.145, 0.32), (0.135, 0.32), (0.125, 0.25)], IRON, FACE_UP)
    for place in ((0, 0, 0.3), (0.06, 0.04, 0.33), (-0.06, -0.03, 0.32), (-0.22, -0.12, 0.04)):
        for _ in range(4):
            turn = tuple(random.uniform(0, 180, 3))
            ball(np.add(place, random.normal(0, 0.008, 3)), 0.04, PAPER, turn, sides=5)
