"""Pell's locker on the left and Renwick's on the right."""

import numpy as np

from kit import fonts
from kit.cloth import coat_hanger, hanging_coat, sock
from kit.fittings import bolts, coat_hook
from kit.furniture import locker, mug, padlock
from kit.geometry import FACE_RIGHT, FACE_UP, ORIGIN, spread
from kit.lettering import lettering
from kit.materials import (
    BAKELITE,
    BRASS,
    CHROME,
    CREAM_PAINT,
    IRON,
    RUBBER,
    WARM_WHITE,
    WOOD,
    Grained,
    Plain,
    Worn,
)
from kit.paper import framed_picture, sheet
from kit.scene import at, camera, part, spot_light
from kit.shapes import box, cylinder, surface, tube
from rooms.items.lobby import lever, scissors
from rooms.lobby import papers
from rooms.lobby.palette import LOCKER_BLUE, LOCKER_LINING

_SIZE = (0.5, 0.4, 1.98)
_LOWER_SHELF, _UPPER_SHELF = 1.18, 1.62
_TEA_BOX = (0.125, 0.09, 0.072)
_SQUASHED = (0.72, 0.7, 0.85)
_CLOTH = (0.12, 0.12, 0.12)
_NAVY_SERGE = Grained((0.018, 0.03, 0.09), (0.008, 0.014, 0.045), _CLOTH, 0.85, 0.0004)
_ORANGE_DRILL = Grained((0.55, 0.16, 0.03), (0.3, 0.09, 0.025), (0.9, 0.9, 1.6), 0.9, 0.001)
_GREY_WOOL = Grained((0.5, 0.48, 0.4), (0.16, 0.16, 0.14), (0.1, 0.1, 0.2), 1, 0.001)
_GREEN_WOOL = Grained((0.05, 0.22, 0.1), (0.02, 0.07, 0.03), (0.1, 0.1, 0.2), 1, 0.001)


def lockers():
    for side, owner, contents, door in (
        (-1, "pell", _pell_shelves, _pell_door),
        (1, "renwick", _renwick_shelves, _renwick_door),
    ):
        with at((side * _SIZE[0] / 2, 0, 0)):
            with part(f"{owner} locker"):
                shelves = (_LOWER_SHELF, _UPPER_SHELF)
                locker(
                    _SIZE, LOCKER_BLUE, LOCKER_LINING, shelves, f"{owner} door", owner.upper(), side
                )
            contents()
            with part(f"{owner} door"), at((0, 0.012, 0), (0, 0, 180)):
                with part(f"{owner} clothes", hidden=True):
                    door()
            camera(owner, (-side * 0.1, -1.35, 1.56), (side * 0.06, 0.08, 1.46), view_height=0.8)
            with part(f"{owner} light", hidden=True):
                spot_light(
                    (-side * 0.22, -1.1, 1.8), (side * 0.04, 0.1, 1.42), WARM_WHITE, 62, 64, 0.15
                )


def _pell_shelves():
    with at((-0.035, 0.14, _LOWER_SHELF)):
        _typewriter()
    with at((0.178, 0.012, _UPPER_SHELF - 0.018)):
        coat_hook(ORIGIN, scale=0.7)
        with at((0, -0.022, -0.078), (0, 188, 0)), part("scissors", hidden=True):
            scissors()
    with at((-0.185, 0.015, _UPPER_SHELF - 0.018)), part("ribbon"):
        _ribbon()
    with part("portrait"):
        framed_picture(
            (-0.08, 0.14, _UPPER_SHELF + 0.105), papers.portrait(), 0.135, turn=(-10, 0, 10)
        )
    with at((0.12, 0.17, _UPPER_SHELF), (0, 0, -6)), part("binders"):
        for number, x in enumerate(spread(4, 0.042), 1):
            box(
                (x, 0, 0.115),
                (0.04, 0.18, 0.23),
                Worn((0.2, 0.025, 0.02), roughness=0.55, wear=0.4),
            )
            lettering("ORDERS", (x, -0.09, 0.14), 0.017, CREAM_PAINT, fonts.BOOK_BOLD, (0, 90, 0))
            lettering(str(number), (x, -0.09, 0.04), 0.02, CREAM_PAINT, fonts.BOOK_BOLD)


def _typewriter():
    """Its back is towards the door."""
    enamel = Worn((0.16, 0.3, 0.27), roughness=0.28, wear=0.4)
    with part("typewriter"):
        box((0, 0.06, 0.044), (0.29, 0.28, 0.072), enamel, 0.02)
        lettering("EMPRESS", (0, -0.08, 0.044), 0.015, BRASS, fonts.BOOK_ITALIC, spacing=0.3)
        bolts([(-0.11, 0.044), (0.11, 0.044)], 0.004, -0.08, CHROME)
        for x in (-0.11, 0.11):
            cylinder((x, -0.05, 0), 0.014, 0.012, RUBBER, FACE_UP)
        cylinder((-0.135, -0.035, 0.102), 0.018, 0.27, RUBBER, FACE_RIGHT)
        tube([(-0.15, -0.068, 0.088), (0.15, -0.068, 0.088)], 0.004, CHROME)
        for side in (-1, 1):
            box((side * 0.14, -0.035, 0.1), (0.008, 0.075, 0.045), CHROME)
            cylinder(
                (side * 0.16 - 0.011, -0.035, 0.102), 0.019, 0.022, BAKELITE, FACE_RIGHT, sides=14
            )
        tube([(0.14, -0.02, 0.12), (0.15, 0, 0.15), (0.17, 0.1, 0.15)], 0.004, CHROME, 0.02)
    with at((0, -0.012, 0.105), (-8, 0, 0)), part("memo"):
        sheet((0, 0, 0.092), papers.standing_order(), 0.235, curl=0.014)
        camera("memo", (0.012, -0.62, 0.11), (0, 0, 0.084), view_height=0.215)


def _ribbon():
    satin = Plain((0.5, 0.015, 0.03), 0.35)
    for length, sway in ((0.19, 0.012), (0.15, 0.04)):

        def shape(u, v):
            twist = np.cos(v * 2.4 + sway * 20)
            x = (u - 0.5) * 0.026 * twist + sway * v
            return x, -0.012 - sway / 9 - 0.012 * u * np.sin(v * 3), -length * v * (1 - 0.08 * u)

        surface(ORIGIN, shape, satin)
    for angle in range(0, 360, 30):
        with at((0, -0.018, 0), (0, angle, 0)):
            box((0, 0, 0.017), (0.014, 0.002, 0.024), satin, turn=(0, 0, 25))
    cylinder((0, -0.02, 0), 0.012, 0.005, BRASS)


def _pell_door():
    coat_hook((-0.04, 0, 1.83))
    with at((-0.04, -0.05, 1.76), scale=_SQUASHED), part("blazer"):
        coat_hanger()
        hanging_coat(_NAVY_SERGE, 0.8, seed=3, folds=0.008)
        box(
            (0.105, -0.056, -0.21),
            (0.06, 0.006, 0.025),
            Plain((0.8, 0.78, 0.7), 0.9),
            turn=(0, 8, 20),
        )


def _renwick_shelves():
    with part("tea stacks"):
        for side in (-1, 1):
            for level in range(3):
                _tea_box(
                    (side * 0.142 + level % 2 * 0.008, 0.08, _LOWER_SHELF),
                    level,
                    side * (5 - level * 5),
                )
    with at((0, 0.06, _LOWER_SHELF + 3 * _TEA_BOX[2] + 0.012)), part(
        "lever and socks", hidden=True
    ):
        with at((-0.12, 0, 0), (0, 87, 0), 1.3), part("spare lever"):
            lever()
        for seed, x in enumerate((-0.044, 0.022)):
            with at((x, 0, 0), (0, 0, seed * 5), 0.8):
                sock(_GREY_WOOL, _GREEN_WOOL, seed)
    with part("dropped socks"):
        for seed, (x, bearing) in enumerate(((-0.035, 12), (0.03, -20))):
            with at(
                (x, 0.18, _LOWER_SHELF + 0.012 + seed * 0.01), (-90, 0, bearing), (0.8, 0.5, 0.8)
            ):
                sock(_GREY_WOOL, _GREEN_WOOL, seed)
    with part("label"):
        sheet((0, 0.022, _UPPER_SHELF - 0.032), papers.lever_label(), 0.33, (0, -2, 0), curl=0.008)
    with part("tea"):
        for x, level, bearing in ((-0.14, 0, 4), (-0.01, 0, -3), (-0.085, 1, 8)):
            _tea_box((x, 0.12, _UPPER_SHELF), level, bearing)
        with part("renwick mug"), at((0.14, 0.1, _UPPER_SHELF), (0, 0, -30)):
            mug(CREAM_PAINT)
    with at((0, 0.375, 1.53)), part("padlocks"):
        box((0, 0.005, 0), (0.46, 0.012, 0.03), WOOD)
        for width, x in zip(np.linspace(0.026, 0.058, 7), np.linspace(-1, 1, 7)):
            with at((x * 0.175 + x * x * 0.02 - 0.035, -0.02, 0)):
                tube([(0, 0.02, -0.005), (0, -0.015, -0.004)], 0.002, IRON)
                padlock(width)


def _tea_box(shelf, level, bearing):
    with at(np.add(shelf, (0, 0, (level + 0.5) * _TEA_BOX[2])), (0, 0, bearing)):
        box(ORIGIN, _TEA_BOX, Worn((0.03, 0.12, 0.07), roughness=0.55, wear=0.3), 0.002)
        sheet((0, -_TEA_BOX[1] / 2, 0), papers.tea_label(), _TEA_BOX[0] - 0.005, curl=0)


def _renwick_door():
    coat_hook((0.04, 0, 1.83))
    with at((0.04, -0.05, 1.8), scale=_SQUASHED), part("boiler suit"):
        hanging_coat(_ORANGE_DRILL, 1.4, seed=8, buttons=CHROME, folds=0.02)
