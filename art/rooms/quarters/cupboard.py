"""Lusk's galley cupboard: a door of ten switches, each under a food, and what he kept behind it."""

import math

from kit.drawing import Drawing
from kit.geometry import FACE_UP, ORIGIN, spread
from kit.lettering import lettering
from kit.materials import BLACK_PAINT, BRASS, CHROME, CREAM_PAINT, IRON, RED_PAINT, Plain
from kit.paper import sheet
from kit.scene import area_light, at, camera, part, shadowless
from kit.shapes import ball, box, cylinder, tube
from kit.writing import HANDS, written
from rooms.quarters import papers

SWITCHES = 10
SWITCH_THROW_DEGREES = 50
FOODS = ("COD", "BREAD", "CHEESE", "APPLE", "CARROT", "SAUSAGE", "POTATO", "EGG", "WALNUT", "ONION")
_PITCH = 0.155
_DOOR = (1.62, 0.64)
_PINK = Plain((0.95, 0.25, 0.55), 0.4)


def _fish(d):
    d.polygon([(18, 50), (60, 32), (92, 50), (60, 68)], "#8a9aa6")
    d.polygon([(92, 50), (108, 36), (108, 64)], "#6f808c")
    d.circle((34, 46), 3, "#1a1a1a")


def _bread(d):
    d.rectangle((22, 44), (76, 34), "#c88a3e", radius=6)
    d.circle((60, 46), (38, 16), "#d69a4a")
    for x in (44, 60, 76):
        d.line([(x - 4, 38), (x + 4, 48)], 2.2, "#9a6526")


def _cheese(d):
    d.polygon([(20, 74), (100, 74), (100, 44), (20, 60)], "#e8c64a")
    d.polygon([(20, 60), (100, 44), (86, 34)], "#f4dc72")
    for x, y, r in ((44, 66, 4), (72, 62, 5), (90, 68, 3)):
        d.circle((x, y), r, "#c9a22e")


def _apple(d):
    d.circle((60, 58), 24, "#b8322a")
    d.line([(60, 36), (64, 24)], 3, "#5a3a1a")
    d.polygon([(64, 30), (80, 22), (74, 34)], "#4a8a3a")


def _carrot(d):
    d.polygon([(28, 46), (98, 60), (28, 66)], "#e8742a")
    for x in (38, 52, 66):
        d.line([(x, 50), (x + 2, 62)], 1.5, "#b8561a")
    d.polygon([(28, 52), (12, 40), (18, 56), (10, 62), (28, 60)], "#4a8a3a")


def _sausage(d):
    d.line([(24, 62), (50, 50), (80, 52), (98, 64)], 16, "#9a4a3a")
    d.circle((24, 62), 3, "#6a2a1a")
    d.circle((98, 64), 3, "#6a2a1a")


def _potato(d):
    d.circle((60, 56), (30, 20), "#b89a5e")
    for x, y in ((48, 50), (70, 62), (62, 46)):
        d.circle((x, y), 2, "#7a5e2e")


def _egg(d):
    d.circle((60, 56), (17, 23), "#f2ead6", "#a89a7a", 1.2)


def _walnut(d):
    d.circle((60, 56), (24, 21), "#8a5e32")
    d.line([(60, 36), (60, 76)], 2, "#5a3a1a")
    for y in (46, 56, 66):
        d.line([(44, y), (52, y + 3), (44, y + 6)], 1.4, "#5a3a1a")
        d.line([(76, y), (68, y + 3), (76, y + 6)], 1.4, "#5a3a1a")


def _onion(d):
    d.circle((60, 60), 22, "#c9a06a")
    d.polygon([(52, 42), (60, 24), (68, 42)], "#c9a06a")
    for x in (50, 60, 70):
        d.line([(x, 44), (60, 80)], 1.2, "#9a6a3a")


_PICTURES = (_fish, _bread, _cheese, _apple, _carrot, _sausage, _potato, _egg, _walnut, _onion)


def food_card(number):
    """A card with a picture of the food and its name under it, in Lusk's felt-tip."""
    font, colour = HANDS["lusk"]
    card = Drawing(120, 120, "#f3ecd8")
    _PICTURES[number - 1](card)
    card.text((60, 104), FOODS[number - 1], 20, colour, font)
    card.age(0.25)
    return card


def _plate():
    font, colour = HANDS["lusk"]
    text = written("cupboardPlate")["lines"][0]
    plate = Drawing(420, 110, "#efe6cf")
    papers.steaming_pot(plate, (60, 66), 24, colour)
    title, rest = text.split(".", 1)
    plate.text((250, 44), title + ".", 30, colour, font)
    plate.text((250, 82), rest.strip(), 18, colour, font)
    plate.age(0.35)
    return plate


def cupboard():
    """The lock: a door of ten switches under ten foods. Its face is at y = -0.3, and it is hung
    on its left edge."""
    inside = Plain((0.36, 0.3, 0.2), 0.6)
    with part("cupboard"):
        box((0, -0.01, 0.3), (1.7, 0.02, 0.72), CREAM_PAINT, 0.005)
        box((0, -0.03, 0.3), (1.64, 0.02, 0.66), inside)
        for z in (-0.05, 0.65):
            box((0, -0.15, z), (1.7, 0.3, 0.02), CREAM_PAINT, 0.006)
        for x in (-0.84, 0.84):
            box((x, -0.15, 0.3), (0.02, 0.3, 0.72), CREAM_PAINT, 0.006)
        for z in (0.07, 0.344):
            box((0, -0.16, z), (1.66, 0.27, 0.015), Plain((0.5, 0.4, 0.24), 0.6), 0.003)
    _contents()
    with at((-_DOOR[0] / 2, -0.3, 0)), part("cupboard door"):
        with at((_DOOR[0] / 2, 0, 0)):
            box((0, 0.005, 0.3), (_DOOR[0], 0.014, _DOOR[1]), Plain((0.55, 0.42, 0.2), 0.4), 0.004)
            with at((0, -0.003, 0.55)):
                sheet(ORIGIN, _plate(), 0.46, curl=0.002)
            for number, x in enumerate(spread(SWITCHES, _PITCH), 1):
                with at((x, -0.004, 0.28)):
                    sheet((0, 0, 0.1), food_card(number), 0.12, curl=0.003)
                    with part(f"switch plate {number}"):
                        box((0, -0.003, -0.1), (0.05, 0.008, 0.09), IRON, 0.004)
                        lettering("ON", (0, -0.008, -0.065), 0.009, CREAM_PAINT)
            for number, x in enumerate(spread(SWITCHES, _PITCH), 1):
                with at((x, -0.014, 0.18)), part(f"galley switch {number}"):
                    tube([ORIGIN, (0, -0.05, -0.02)], 0.007, CHROME)
                    ball((0, -0.05, -0.02), 0.011, RED_PAINT)
            box((0.76, -0.012, 0.3), (0.02, 0.02, 0.14), CHROME, 0.004)
    camera("cupboard", (0.05, -1.6, 0.33), (0, -0.3, 0.32), view_height=1.15)
    # From above the middle shelf, so that what lies on it shows.
    camera("cupboard open", (0.2, -0.9, 0.64), (0.2, -0.15, 0.33), view_height=0.8)
    with part("cupboard light", hidden=True):
        area_light((0.3, -1.0, 0.9), (0, -0.3, 0.3), (1, 0.88, 0.68), 16, size=0.8)


def _contents():
    """Tins and jars, and on the middle shelf a key, the glowsticks and a coil of pink wire."""
    tins = (
        (-0.72, 0.078),
        (-0.62, 0.078),
        (-0.3, 0.078),
        (0.5, 0.078),
        (0.62, 0.078),
        (-0.55, 0.352),
    )
    for number, (x, z) in enumerate(tins):
        label = (Plain((0.7, 0.1, 0.06), 0.5), Plain((0.2, 0.3, 0.6), 0.5))[number % 2]
        cylinder((x, -0.14, z), 0.04, 0.1, CHROME, FACE_UP, sides=20)
        cylinder((x, -0.14, z + 0.015), 0.0405, 0.065, label, FACE_UP, sides=20)
    for x in (0.3, 0.4):
        cylinder((x, -0.12, 0.352), 0.045, 0.14, Plain((0.75, 0.8, 0.75), 0.1), FACE_UP, sides=20)
    with at((-0.15, -0.2, 0.352)), part("galley key", hidden=True):
        pot_key()
    with at((0.08, -0.17, 0.352)), part("glowsticks", hidden=True):
        glowsticks()
    with at((0.55, -0.18, 0.352)), part("pink wire", hidden=True):
        zigzag_wire()


def pot_key():
    """A brass key with a little pot for a bow, lying flat."""
    with at((-0.032, 0, 0.012)):
        box(ORIGIN, (0.022, 0.004, 0.016), BRASS, 0.003)
        box((0, 0, 0.009), (0.028, 0.004, 0.003), BRASS, 0.001)
    tube([(-0.02, 0, 0.005), (0.03, 0, 0.005)], 0.0032, BRASS, bend=0)
    box((0.024, 0, 0.012), (0.012, 0.004, 0.012), BRASS, 0.001)


def glowsticks():
    """A bundle of three, held by a rubber band."""
    for number, colour in enumerate(((0.4, 1, 0.3), (0.3, 0.9, 1), (1, 0.9, 0.3))):
        y = (number - 1) * 0.014
        with shadowless():
            tube([(-0.075, y, 0.007), (0.075, y, 0.007)], 0.006, Plain(colour, 0.2), bend=0)
        for end in (-0.08, 0.08):
            cylinder((end, y, 0.007), 0.0062, 0.01, BLACK_PAINT, (0, 90, 0))
    tube(
        [(0, -0.025, 0.001), (0, 0.025, 0.001), (0, 0.025, 0.016), (0, -0.025, 0.016)],
        0.002,
        Plain((0.5, 0.2, 0.1), 0.5),
        bend=0.005,
    )


def zigzag_wire():
    """A fat jumper of pink wire with a black zigzag along it and a brass plug at each end,
    lying in a loose U on the shelf."""
    path = [
        (-0.07, -0.02, 0.007),
        (0.02, -0.035, 0.007),
        (0.06, 0, 0.007),
        (0.02, 0.035, 0.007),
        (-0.07, 0.02, 0.007),
    ]
    tube(path, 0.0055, _PINK, bend=0.03)
    for end in (path[0], path[-1]):
        x, y, z = end
        cylinder((x - 0.018, y, z), 0.0065, 0.018, BRASS, (0, 90, 0), sides=12)
        cylinder((x - 0.03, y, z), 0.0025, 0.012, BRASS, (0, 90, 0), sides=8)
    for k, t in enumerate([i / 13 for i in range(1, 13)]):
        if t < 0.5:
            x, y = -0.07 + t * 2 * 0.13, -0.02 - t * 2 * 0.015
        else:
            x, y = 0.06 - (t - 0.5) * 2 * 0.13, 0.035 - (t - 0.5) * 2 * 0.015
        tilt = 40 if k % 2 else -40
        box((x, y, 0.0128), (0.008, 0.0016, 0.0012), BLACK_PAINT, 0.0003, (0, 0, tilt))
