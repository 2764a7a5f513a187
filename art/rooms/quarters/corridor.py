"""The berths corridor: its two doors, the lock box on its shelf, and Farrow's mobile in the alcove.

The corridor's mouth is at y = 0, on the mess's far wall, and it runs 2.6 metres to the doors. The
mess sees it through its mouth, so what stands at the far end matches what the mess shows.
"""

import math
import random

import numpy as np

from kit import fonts
from kit.drawing import Drawing
from kit.fittings import caged_lamp, coat_hook, sign
from kit.furniture import padlock
from kit.geometry import FACE_UP, ORIGIN, rectangle, spread
from kit.hull import Doorway, plated_wall
from kit.lettering import lettering
from kit.materials import (
    BLACK_PAINT,
    BRASS,
    CHROME,
    CREAM_PAINT,
    IRON,
    RED_PAINT,
    STEEL,
    WARM_WHITE,
    WOOD,
    Glass,
    Plain,
    Printed,
    Worn,
)
from kit.paper import sheet
from kit.pipework import hanging_cable
from kit.scene import add, area_light, at, camera, part, point_light, shadowless, spot_light
from kit.shapes import ball, box, box_mesh, cylinder, ring, tube
from kit.writing import HANDS, written
from rooms.items.wardroom import cctv_camera
from rooms.quarters import papers
from rooms.quarters.palette import CORK, FRAMING, LINOLEUM, PLATING

LENGTH, WIDTH, HEIGHT = 2.6, 2.7, 2.4
DOOR = Doorway(0.68, 1.9, 0.1)
BUNK_X, BATH_X = -0.62, 0.62
#: The alcove in the left wall, between these distances from the mouth, and how deep it goes.
ALCOVE_NEAR, ALCOVE_FAR, ALCOVE_DEPTH, ALCOVE_HEIGHT = 0.95, 1.95, 0.9, 2.3
#: The gap in the alcove's far side, through which the camera looks back at the mobile.
GAP = (-WIDTH / 2 - 0.62, ALCOVE_FAR, 2.08)
GAP_SIZE = (0.2, 0.15)
#: The cogs' shapes as the mobile draws them, frame by frame: where each of its three floats
#: stands in the slots' travel, from -100 at the top to 70 at the bottom.
FRAMES = (
    (-11, 70, -11),
    (-55, -100, 35),
    (-11, -11, -11),
    (-100, -37, 70),
    (-11, -37, -11),
    (-55, -37, 35),
)
TRAVEL = (-100, 70)
#: Every height at which a button leaves a float.
FLOAT_STOPS = sorted({offset for frame in FRAMES for offset in frame})
PADLOCK_MARKS = ("pillow", "joystick", "pool ball", "pot")
_TILE = 0.3


def corridor():
    """The corridor alone, as its own stages see it."""
    _shell()
    with at((0, LENGTH, 0)):
        far_end()
    with at((-WIDTH / 2, 0, 0)):
        _alcove()
    _right_wall_things()
    _lights()
    # From beside the right wall and a little wider, so that the alcove's mobile and the bath door
    # both stand inside what a squarer screen shows.
    camera("corridor", (1.1, 0.05, 1.6), (-0.9, LENGTH, 1.15), view_height=3.0)
    camera("alcove", (0.6, 1.15, 1.45), (-1.8, 1.45, 1.45), view_height=1.55)
    camera("gap", (GAP[0] + 0.35, GAP[1] - 0.75, GAP[2] - 0.25), GAP, view_height=0.42)
    sight = _Mobile(0)
    camera("from the gap", sight.eye, sight.eye + sight.axes[0], view_height=0.48 * 320 / 360)
    camera("cryptex", (BATH_X, LENGTH - 0.55, 1.22), (BATH_X, LENGTH, 1.2), view_height=0.2)
    camera(
        "cog lock",
        (BUNK_X, LENGTH - 0.9, 1.3),
        (BUNK_X, LENGTH - 0.055, 1.3),
        view_height=_COG_VIEW_HEIGHT,
    )


def _shell():
    for column, x in enumerate(spread(9, _TILE)):
        for row in range(9):
            material = LINOLEUM[(column + row) % 2]
            box((x, (row + 0.5) * _TILE, -0.01), (_TILE - 0.003, _TILE - 0.003, 0.02), material)
    box((0, LENGTH / 2, HEIGHT + 0.02), (WIDTH + 0.2, LENGTH + 0.2, 0.04), FRAMING)
    for y in (0.5, 2.1):
        box((0, y, HEIGHT - 0.06), (WIDTH, 0.1, 0.12), FRAMING, 0.01)
    alcove = [rectangle(ALCOVE_FAR - ALCOVE_NEAR, ALCOVE_HEIGHT, (0, ALCOVE_HEIGHT / 2))]
    middle = -(ALCOVE_NEAR + ALCOVE_FAR) / 2 + LENGTH / 2
    with at((-WIDTH / 2, LENGTH / 2, 0), (0, 0, 90)):
        plated_wall(LENGTH, (1.02, 1.38), PLATING, [np.add(alcove[0], (-middle, 0))])
    with at((WIDTH / 2, LENGTH / 2, 0), (0, 0, -90)):
        plated_wall(LENGTH, (1.02, 1.38), PLATING)
    openings = [DOOR.outline(0.02) + (x, 0.95) for x in (BUNK_X, BATH_X)]
    with at((0, LENGTH, 0)):
        plated_wall(WIDTH, (1.02, 1.38), PLATING, openings)
    # What is behind the mouth: the mess's wall, seen only in a close-up's glass.
    box((0, -0.05, HEIGHT / 2), (WIDTH, 0.04, HEIGHT), PLATING)


def far_end():
    """The two doors and the lock box between them, with the far wall's face at y = 0."""
    for x, name in ((BUNK_X, "bunk"), (BATH_X, "bath")):
        with at((x, 0, 0.95)):
            DOOR.frame()
        _glimpse(x, name)
        with at((x - 0.32, -0.005, 0)), part(f"{name} door"):
            box((0.32, 0, 0.95), (0.64, 0.04, 1.86), CREAM_PAINT, 0.015)
            box((0.56, -0.03, 0.95), (0.03, 0.03, 0.14), CHROME)
            for z in (0.4, 1.5):
                box((0.01, -0.025, z), (0.03, 0.012, 0.12), STEEL)
            with at((0.32, -0.025, 0)):
                if name == "bunk":
                    with at((0, 0, 1.3)), part("cog lock"):
                        cog_lock()
                    sign("BUNKS", (0, 0, 1.72), (0.2, 0.055), 0.03)
                else:
                    with at((0, 0, 1.2)), part("cryptex lock"):
                        cryptex()
                    sign("BATH", (0, 0, 1.72), (0.2, 0.055), 0.03)
                    _bath_rota()
    with at((0, -0.2, 1.0)):
        lock_box()


_TILES = Worn((0.5, 0.62, 0.52), roughness=0.25, wear=0.3)


def _glimpse(x, name):
    """As much of the room beyond as its open door shows: night blue and amber, or mint tiles."""
    wall = _NIGHT if name == "bunk" else _TILES
    box((x, 0.8, -0.01), (1.0, 1.5, 0.02), LINOLEUM[1] if name == "bunk" else _TILES)
    box((x, 0.8, 2.15), (1.0, 1.5, 0.04), wall)
    for side in (-1, 1):
        box((x + side * 0.5, 0.8, 1.07), (0.02, 1.5, 2.15), wall)
    box((x, 1.55, 1.07), (1.0, 0.02, 2.15), wall)
    if name == "bunk":
        box((x - 0.3, 1.2, 0.45), (0.4, 0.7, 0.12), Plain((0.5, 0.3, 0.1), 0.8), 0.03)
        with part("bunk glow"):
            point_light((x + 0.2, 1.2, 1.9), (1, 0.55, 0.2), 6, radius=0.05)
    else:
        with part("bath glow"):
            point_light((x, 1.1, 2.0), (0.9, 1, 0.95), 8, radius=0.05)


def _bath_rota():
    """Lusk's rota, taped to the bathroom door."""
    rota = Drawing(100, 70, "#ecdfc3")
    font, colour = HANDS["lusk"]
    rota.text((50, 12), "BATH", 10, colour, font)
    for row, line in enumerate(("Ossel 6-7 (sacred)", "Pell 7-7.15", "Everyone else: ask")):
        rota.text((8, 30 + row * 13), line, 7, colour, font, "ls")
    rota.age(0.4)
    with part("bath rota"):
        sheet((0.0, -0.004, 0.82), rota, 0.16, curl=0.02)


# The cryptex: eight dials between fluted caps, read from the left.

DIALS = 8
SYMBOLS = ("anchor", "bell", "crab", "fish", "key", "shell", "star", "wheel")
_DIAL_PITCH = 0.028
_DIAL_RADIUS = 0.034


def dial_x(dial):
    return (dial - (DIALS + 1) / 2) * _DIAL_PITCH


def cryptex():
    """A brass cylinder along x, in its cradle on the door, its windows facing -y."""
    half = DIALS * _DIAL_PITCH / 2
    with at((0, -0.05, 0)):
        for side in (-1, 1):
            for number in range(3):
                radius = _DIAL_RADIUS + 0.004 - number * 0.004
                x = side * (half + 0.004 + number * 0.012)
                cylinder((x - 0.006, 0, 0), radius, 0.012, BRASS, (0, 0, 90), sides=24)
                for flute in range(12):
                    with at(turn=(flute * 30, 0, 0)):
                        box((x, 0, radius), (0.01, 0.003, 0.002), IRON)
            box((side * (half + 0.03), 0.03, 0), (0.02, 0.05, 0.09), IRON, 0.004)
        cylinder((-half - 0.05, 0, 0), 0.012, 2 * half + 0.1, STEEL, (0, 0, 90))
        box((0, 0.045, 0), (2 * half + 0.12, 0.012, 0.1), IRON, 0.004)
        for dial in range(1, DIALS + 1):
            with at((dial_x(dial), 0, 0)):
                cylinder(
                    (-_DIAL_PITCH / 2 + 0.001, 0, 0),
                    _DIAL_RADIUS,
                    _DIAL_PITCH - 0.002,
                    BRASS,
                    (0, 0, 90),
                    sides=32,
                )
                _dial_number(dial)
                with part(f"dial {dial} window"):
                    box((0, -_DIAL_RADIUS - 0.0005, 0), (0.02, 0.001, 0.02), BLACK_PAINT, 0.0005)
                for number, name in enumerate(SYMBOLS, 1):
                    with part(f"dial {dial} symbol {number}", hidden=True):
                        sheet((0, -_DIAL_RADIUS - 0.0012, 0), _symbol_card(name), 0.017, curl=0)


def _dial_number(dial):
    card = Drawing(40, 40, "#00000000")
    card.circle((20, 20), 17, None, "#1a1208", 3)
    card.text((20, 21), str(dial), 22, "#1a1208", fonts.POSTER)
    with at(turn=(-62, 0, 0)):
        sheet((0, -_DIAL_RADIUS - 0.0008, 0), card, 0.016, curl=0, roughness=0.4)


def _symbol_card(name):
    from rooms.wardroom.papers import symbol

    card = Drawing(40, 40, "#e9dcb8")
    symbol(card, name, (20, 20), 30, "#1a1208")
    return card


# The cog lock: six buttons, a train of cogs and three floats in their slots.

BUTTONS = 6
SLOTS = 3
COG_FRAMES = 12
_COG_VIEW_HEIGHT = 0.36
#: A float's travel from the top of its slot to the bottom, in metres: as many units of the screen
#: as the offsets that the lock gives it.
SLOT_TRAVEL = (TRAVEL[1] - TRAVEL[0]) * _COG_VIEW_HEIGHT / 320
FLOAT_START = 70


def slot_height(offset):
    """Where a float stands for an offset, above the middle of the screen, in metres."""
    return -offset * SLOT_TRAVEL / (TRAVEL[1] - TRAVEL[0])


def cog_lock():
    """A brass plate on the door, 0.3 by 0.36, facing -y. The middle of the screen is at z = 0."""
    box((0, 0.01, -0.01), (0.3, 0.02, 0.36), BRASS, 0.006)
    box((0, -0.001, -0.01), (0.28, 0.004, 0.34), Plain((0.08, 0.06, 0.04), 0.5), 0.002)
    middle = slot_height(sum(TRAVEL) / 2)
    for number, x in enumerate(spread(SLOTS, 0.055), 1):
        with at((x - 0.05, -0.003, 0)):
            box((0, 0, middle), (0.012, 0.004, SLOT_TRAVEL + 0.03), BLACK_PAINT, 0.002)
            # A tick at every height where a button leaves a float, so each stop can be read.
            for stop in FLOAT_STOPS:
                box((0.013, 0, slot_height(stop)), (0.01, 0.002, 0.0022), BRASS)
            with at((0, -0.008, slot_height(FLOAT_START))), part(f"cog float {number}"):
                ball((0, 0, 0), 0.012, CORK, length=0.016)
                ring((0, 0, 0), 0.0125, 0.0015, RED_PAINT, FACE_UP)
    with at((0.085, -0.004, 0.03)):
        for frame in range(1, COG_FRAMES + 1):
            with part(f"cogs {frame}", hidden=frame != 1):
                for (x, z), radius, teeth, way in (
                    ((0, 0.045), 0.034, 14, 1),
                    ((-0.003, -0.018), 0.026, 11, -1),
                    ((0.028, -0.07), 0.02, 9, 1),
                ):
                    step = 3 * 360 / teeth / COG_FRAMES
                    _cog(
                        (x, 0, z), radius, teeth, way * (frame - 1) * step + (90 if way < 0 else 0)
                    )
    for number, x in enumerate(spread(BUTTONS, 0.042), 1):
        with at((x, -0.004, -0.14)):
            cylinder((0, 0, 0), 0.016, 0.004, IRON, sides=24)
            with part(f"cog button {number}"):
                cylinder((0, -0.004, 0), 0.012, 0.008, BRASS, sides=24)
            with part(f"cog button {number} lit", hidden=True), shadowless():
                cylinder((0, -0.0125, 0), 0.0105, 0.001, Plain((1, 0.6, 0.2), glow=3), sides=24)
    lettering("SET THE FLOATS", (0, -0.004, 0.15), 0.011, BRASS)


def _cog(centre, radius, teeth, turn):
    """A cog facing -y, turned `turn` degrees about its axle."""
    with at(centre), at(turn=(0, turn, 0)):
        cylinder((0, 0.003, 0), radius * 0.86, 0.006, BRASS, sides=36)
        for tooth in range(teeth):
            angle = math.radians(360 * tooth / teeth)
            box(
                (math.cos(angle) * radius * 0.92, 0, math.sin(angle) * radius * 0.92),
                (radius * 0.24, 0.006, radius * 0.2),
                BRASS,
                0.001,
                (0, -math.degrees(angle), 0),
            )
        cylinder((0, -0.001, 0), radius * 0.2, 0.008, STEEL, sides=16)
        for spoke in range(3):
            with at(turn=(0, spoke * 120, 0)):
                box((radius * 0.45, -0.0005, 0), (radius * 0.5, 0.002, radius * 0.12), IRON)


# The lock box and its padlocks.


def lock_box():
    """On its shelf, 0.5 by 0.3, its front facing -y; the glazed lid shows the wheel."""
    box((0, 0.1, -0.02), (0.5, 0.3, 0.03), WOOD)
    for x in (-0.2, 0.2):
        box((x, 0.2, -0.08), (0.03, 0.1, 0.1), IRON, 0.004)
    box((0, 0.1, 0.08), (0.42, 0.24, 0.17), IRON, 0.01)
    box((0, -0.0205, 0.08), (0.4, 0.002, 0.15), Worn((0.12, 0.14, 0.14), metallic=0.5), 0.002)
    with part("lock box lid", hidden=True):
        _lid()
    with at((0, 0.22, 0.17), (-80, 0, 0)), part("lock box lid open", hidden=True):
        with at((0, -0.22, -0.17)):
            _lid()
    with part("lock box wheel", hidden=True):
        _wheel(standing=True)
    with part("lock box wheel flat", hidden=True):
        _wheel(standing=False)
    for number, x in enumerate(spread(4, 0.09), 1):
        with at((x, -0.022, 0.135)):
            box((0, 0.004, 0.01), (0.03, 0.008, 0.03), STEEL, 0.002)
            with part(f"padlock {number}", hidden=True):
                with at((0, -0.012, 0)):
                    padlock(0.05, BRASS)
                    sheet(
                        (0, -0.0112, -0.052),
                        padlock_mark(PADLOCK_MARKS[number - 1]),
                        0.03,
                        curl=0,
                        roughness=0.35,
                    )


def _lid():
    with at((0, 0.1, 0.17)):
        box((0, 0, 0.01), (0.44, 0.26, 0.02), IRON, 0.006)
        with shadowless():
            box((0, 0, 0.021), (0.36, 0.18, 0.003), Glass((0.85, 0.9, 0.85), 0.05), 0.001)
        box((0, -0.125, -0.01), (0.1, 0.02, 0.04), IRON, 0.003)


def _wheel(standing):
    """The valve wheel: flat in the shut box, or stood up in the open one, its rim above the front."""
    place = ((0, 0.07, 0.21), (-30, 0, 0)) if standing else ((0, 0.1, 0.06), (-90, 0, 0))
    with at(*place):
        ring(ORIGIN, 0.07, 0.013, RED_PAINT)
        for angle in range(0, 360, 72):
            with at(turn=(0, angle, 0)):
                tube([(0, 0, 0), (0.066, 0, 0)], 0.008, RED_PAINT, 0)
        cylinder((0, 0.012, 0), 0.018, 0.024, STEEL, sides=6)


def padlock_mark(name, ground="#c9a24a", ink="#2a1a08"):
    """The mark stamped on a padlock and on its key."""
    mark = Drawing(60, 60, ground)
    if name == "pillow":
        mark.rectangle((10, 18), (40, 26), ink, radius=9)
        mark.rectangle((15, 23), (30, 16), ground, radius=6)
        mark.line([(20, 31), (40, 31)], 2.5, ink)
    elif name == "joystick":
        mark.rectangle((12, 40), (36, 10), ink, radius=3)
        mark.line([(30, 42), (26, 18)], 5, ink)
        mark.circle((26, 15), 7, ink)
    elif name == "pool ball":
        mark.circle((30, 30), 19, ink)
        mark.circle((30, 30), 9, ground)
        mark.text((30, 31), "8", 11, ink, fonts.POSTER)
    else:
        papers.steaming_pot(mark, (30, 38), 12, ink)
    return mark


# Farrow's mobile.


def _alcove():
    """A recess in the left wall, from ALCOVE_NEAR to ALCOVE_FAR, its mouth at x = 0."""
    with part("alcove"):
        _recess()
    with part("mobile"):
        mobile()


def _recess():
    middle = (ALCOVE_NEAR + ALCOVE_FAR) / 2
    width = ALCOVE_FAR - ALCOVE_NEAR
    back = -ALCOVE_DEPTH
    box((back / 2, middle, -0.01), (ALCOVE_DEPTH, width, 0.02), LINOLEUM[1])
    box((back / 2, middle, ALCOVE_HEIGHT + 0.02), (ALCOVE_DEPTH, width, 0.04), CREAM_PAINT)
    box((back - 0.02, middle, ALCOVE_HEIGHT / 2), (0.04, width, ALCOVE_HEIGHT), _NIGHT, 0.005)
    box(
        (back / 2, ALCOVE_NEAR - 0.02, ALCOVE_HEIGHT / 2),
        (ALCOVE_DEPTH, 0.04, ALCOVE_HEIGHT),
        _NIGHT,
        0.005,
    )
    _far_side(back, width)
    with at((-0.004, middle, 0)):
        for y in (-width / 2, width / 2):
            box((0.0, y, ALCOVE_HEIGHT / 2), (0.05, 0.05, ALCOVE_HEIGHT), FRAMING, 0.008)
    with at((back + 0.001, middle, 1.0), (0, 0, 90)), part("mobile label"):
        box((0, 0.0, 0.0), (0.46, 0.004, 0.28), CREAM_PAINT, 0.002)
        sheet((0, -0.003, 0), _mobile_label(), 0.44, curl=0.002, roughness=0.4)
        _label_cog()


_NIGHT = Worn((0.1, 0.16, 0.3), roughness=0.6, wear=0.3)


def _far_side(back, width):
    """The alcove's far side, with the gap high in it: a duct behind, and the camera's bracket."""
    gap_x, gap_z = GAP[0] + WIDTH / 2, GAP[2]
    w, h = GAP_SIZE
    y = ALCOVE_FAR
    left, right = back, 0
    for x0, x1, z0, z1 in (
        (left, gap_x - w / 2, 0, ALCOVE_HEIGHT),
        (gap_x + w / 2, right, 0, ALCOVE_HEIGHT),
        (gap_x - w / 2, gap_x + w / 2, 0, gap_z - h / 2),
        (gap_x - w / 2, gap_x + w / 2, gap_z + h / 2, ALCOVE_HEIGHT),
    ):
        box(((x0 + x1) / 2, y + 0.02, (z0 + z1) / 2), (x1 - x0, 0.04, z1 - z0), _NIGHT, 0.003)
    with at((gap_x, y, gap_z)):
        for side in (-1, 1):
            box((side * (w / 2 + 0.012), -0.004, 0), (0.024, 0.008, h + 0.048), STEEL, 0.003)
            box((0, -0.004, side * (h / 2 + 0.012)), (w + 0.048, 0.008, 0.024), STEEL, 0.003)
        box((0, 0.26, 0), (w + 0.06, 0.02, h + 0.06), BLACK_PAINT)
        box((0, 0.13, -h / 2 - 0.005), (w, 0.26, 0.01), IRON)
        with part("gap bracket"):
            box((0, 0.12, -h / 2 + 0.008), (0.08, 0.16, 0.006), STEEL, 0.002)
            box((0, 0.05, -h / 2 + 0.03), (0.03, 0.012, 0.05), STEEL, 0.002)
        with part("gap lead"):
            hanging_cable([(0.06, 0.2, h / 2 - 0.01), (0.05, 0.02, -h / 2 + 0.01)], 0.03, 0.006)
            with at((0.05, 0.015, -h / 2 + 0.035)):
                box((0, 0, 0), (0.05, 0.002, 0.022), Plain((0.85, 0.8, 0.6), 0.6))
                lettering("TO MESS\nMONITOR", (0, -0.0012, 0), 0.0042, BLACK_PAINT)
        with part("gap camera", hidden=True):
            with at((0, 0.12, -0.015), (8, 0, 0)):
                cctv_camera()
        with part("gap light", hidden=True):
            area_light((0.05, -0.6, 0.1), (0, 0.1, 0), WARM_WHITE, 4, size=0.3)


def _mobile_label():
    text, (font, colour) = written("mobileLabel"), HANDS["farrow"]
    label = Drawing(170, 100, "#ece4d0")
    label.text((85, 18), text["title"], 15, colour, font)
    label.paragraph((10, 42), "\n".join(text["lines"]), 9, 150, colour, font, pitch=1.5)
    return label


def _label_cog():
    with at((0, -0.004, 0.19)):
        _cog((0, 0, 0), 0.035, 12, 8)


def _picture_point(frame, u, v):
    """A point of the clue's picture, as seen from the gap: u across, v up, both from -1 to 1."""
    columns, rows = 3, 2
    column, row = (frame - 1) % columns, (frame - 1) // columns
    width, height = 2 / columns, 2 / rows
    left, top = -1 + column * width, 1 - row * height
    return left + (u + 1) / 2 * width, top - (1 - v) / 2 * height


def _digit(number):
    """The strokes of a bent-wire numeral, in a square from -1 to 1."""
    return {
        1: [[(-0.3, 0.6), (0.1, 1), (0.1, -1)], [(-0.4, -1), (0.6, -1)]],
        2: [[(-0.7, 0.6), (-0.3, 1), (0.4, 1), (0.7, 0.5), (-0.7, -1), (0.7, -1)]],
        3: [[(-0.7, 1), (0.6, 1), (0, 0.1), (0.6, -0.4), (0.2, -1), (-0.7, -0.8)]],
        4: [[(0.4, -1), (0.4, 1), (-0.7, -0.3), (0.8, -0.3)]],
        5: [[(0.7, 1), (-0.5, 1), (-0.6, 0.1), (0.4, 0.2), (0.6, -0.6), (0, -1), (-0.7, -0.8)]],
        6: [[(0.5, 1), (-0.5, 0.2), (-0.6, -0.7), (0, -1), (0.6, -0.6), (0.3, -0.1), (-0.5, -0.2)]],
    }[number]


class _Mobile:
    """Places each piece on the gap camera's ray through its place in the clue's picture."""

    def __init__(self, seed):
        self.random = random.Random(seed)
        eye = np.array(GAP) + (0, -0.02, 0)
        self.eye = eye
        target = np.array((GAP[0] + 0.02, ALCOVE_NEAR + 0.05, 1.0))
        forward = target - eye
        forward /= np.linalg.norm(forward)
        right = np.cross(forward, (0, 0, 1))
        right /= np.linalg.norm(right)
        up = np.cross(right, forward)
        self.axes = forward, right, up
        # The picture's half width and half height, at one metre from the eye.
        self.half = (0.31, 0.2)

    def ray(self, u, v):
        forward, right, up = self.axes
        direction = forward + right * u * self.half[0] + up * v * self.half[1]
        return direction

    def depth(self, direction):
        """A random distance along the ray that stays inside the alcove."""
        low, high = 0.45, 1.0
        point = self.eye + direction * high
        while not (-ALCOVE_DEPTH + 0.06 < point[0] + WIDTH / 2 < -0.05 and point[2] > 0.35):
            high *= 0.95
            point = self.eye + direction * high
        return self.random.uniform(low, max(low + 0.01, high)), high

    def place(self, u, v):
        direction = self.ray(u, v)
        distance, _ = self.depth(direction)
        return self.eye + direction * distance, distance


def mobile():
    """Eighteen floats, twelve rods and six numbered frames of wire, that make sense from the gap."""
    pieces = _Mobile(seed=61)
    shift = np.array((-WIDTH / 2, 0, 0))
    wire = Worn((0.55, 0.5, 0.42), metallic=0.9, roughness=0.4)
    line = Plain((0.8, 0.8, 0.75), 0.3)
    hangers = []

    def segment(a, b, radius):
        pa, da = pieces.place(*a)
        pb, db = pieces.place(*b)
        tube([pa - shift, pb - shift], np.array([radius * da, radius * db]), wire, 0)
        hangers.append((pa + pb) / 2 - shift)

    for frame, offsets in enumerate(FRAMES, 1):
        corners = [(-0.85, 0.55), (0.85, 0.55), (0.85, -0.9), (-0.85, -0.9)]
        points = [_picture_point(frame, *corner) for corner in corners]
        for a, b in zip(points, points[1:] + points[:1]):
            segment(a, b, 0.006)
        for stroke in _digit(frame):
            scaled = [_picture_point(frame, x * 0.17, 0.75 + y * 0.2) for x, y in stroke]
            for a, b in zip(scaled, scaled[1:]):
                segment(a, b, 0.005)
        floats = []
        for place, offset in enumerate(offsets):
            low, high = TRAVEL
            v = 0.42 - (offset - low) / (high - low) * 1.2
            u = -0.5 + place * 0.5
            floats.append(_picture_point(frame, u, v))
        spots = []
        for u, v in floats:
            centre, distance = pieces.place(u, v)
            ball(centre - shift, 0.016 * distance, CORK, length=0.022 * distance)
            spots.append((centre - shift, distance))
            hangers.append(centre - shift)
        for (a, da), (b, db) in zip(spots, spots[1:]):
            tube([a, b], np.array([0.005 * da, 0.005 * db]), wire, 0)
    with shadowless():
        for point in hangers:
            top = (point[0], point[1], ALCOVE_HEIGHT)
            tube([point, top], 0.00045, line, 0, sides=4)


def _right_wall_things():
    """Towels on hooks, Lusk's apron, and the crew's post."""
    with at((WIDTH / 2, 0, 0), (0, 0, -90)):
        for number, (y, colour) in enumerate(
            (
                (-0.6, (0.6, 0.1, 0.08)),
                (-0.85, (0.1, 0.3, 0.5)),
                (-1.1, (0.75, 0.7, 0.5)),
                (-1.35, (0.2, 0.45, 0.25)),
                (-1.6, (0.55, 0.4, 0.1)),
            )
        ):
            with at((y, 0, 1.62)):
                coat_hook(ORIGIN)
                towel = Plain(colour, 0.95)
                box((0, -0.045, -0.28), (0.2, 0.03, 0.5), towel, 0.015)
                box((0, -0.06, -0.05), (0.21, 0.03, 0.08), towel, 0.015)
        with at((-2.1, 0, 1.45)):
            board = Drawing(160, 110, "#b48a55")
            font, colour = HANDS["lusk"]
            board.rectangle((12, 12), (64, 44), "#f1d64a")
            board.text((44, 34), "Fish pie Fri!", 8, colour, font)
            board.rectangle((86, 20), (62, 70), "#ece4d0")
            board.text((117, 40), "LIGHTS OUT", 8, "#1c1a1e", fonts.SIGN)
            board.text((117, 56), "23.00", 10, "#1c1a1e", fonts.SIGN)
            board.text((117, 76), "(Farrow: 02.00)", 6, HANDS["farrow"][1], HANDS["farrow"][0])
            board.rectangle((20, 66), (50, 32), "#dfe8f0")
            board.text((45, 82), "Happy bday M!", 6, "#182a66", fonts.SIGN)
            box((0, 0.01, 0), (0.5, 0.02, 0.34), WOOD, 0.004)
            sheet((0, -0.002, 0), board, 0.46, curl=0.003)


def _lights():
    with part("corridor light"):
        caged_lamp((0, 1.4, HEIGHT), 38, flex=0.05)
    with part("corridor fill"):
        area_light((0.5, -0.3, 2.0), (0, 2.0, 1.0), (0.9, 0.72, 0.52), 45, size=1.4)
    with part("alcove light"):
        spot_light(
            (-0.2, (ALCOVE_NEAR + ALCOVE_FAR) / 2, ALCOVE_HEIGHT - 0.05),
            (-WIDTH / 2 - 0.45, (ALCOVE_NEAR + ALCOVE_FAR) / 2, 1.3),
            (1, 0.78, 0.55),
            40,
            cone=70,
            radius=0.05,
        )
    with part("far end light", hidden=True):
        area_light((0, LENGTH - 1.3, 1.8), (0, LENGTH, 1.1), WARM_WHITE, 18, size=0.8)
