"""Renwick's red key box: five pairs of hooks under the weekdays, five rings of keys, and a small
hatch that opens when every day has its keys."""

import math

import numpy as np

from kit import fonts
from kit.fittings import bolts, sign
from kit.geometry import FACE_UP, ORIGIN, circle, rectangle, spread
from kit.lettering import lettering
from kit.materials import (
    BLACK_PAINT,
    BRASS,
    CREAM_PAINT,
    IRON,
    RED_PAINT,
    STEEL,
    WARM_WHITE,
    Plain,
)
from kit.paper import sheet
from kit.scene import area_light, at, camera, part
from kit.shapes import ball, box, cylinder, ring, tube
from kit.writing import written
from kit.drawing import Drawing, INK
from rooms.items.corridor import disk_pair, key_ring

WEEKDAYS = ("MON", "TUE", "WED", "THU", "FRI")
#: Each ring's count of keys, and the hook it hangs on in a new game.
RINGS = {2: 1, 4: 6, 7: 2, 8: 5, 9: 9}
SIZE = (0.74, 0.16, 0.6)
_COLUMN_PITCH = 0.112
_HOOK_ROWS = (0.16, -0.04)
_RING_SCALE = 1.35
_BOARD_X = -0.06
#: Wide enough for the two disks that stand in it.
_HATCH_WIDTH = 0.15


def hook_position(index):
    """Where hook `index`, from 1, is on the board: Monday's pair is 1 and 2, one above the other."""
    column, row = divmod(index - 1, 2)
    return (_BOARD_X + spread(5, _COLUMN_PITCH)[column], _HOOK_ROWS[row])


def key_box():
    """Hangs on a wall, its back at y = 0."""
    width, depth, height = SIZE
    with part("key box"):
        box((0, -0.01, 0), (width, 0.02, height), RED_PAINT, 0.01)
        for side in (-1, 1):
            box((side * (width / 2 - 0.01), -depth / 2, 0), (0.02, depth, height), RED_PAINT)
        for side in (-1, 1):
            box((0, -depth / 2, side * (height / 2 - 0.01)), (width, depth, 0.02), RED_PAINT)
        _board()
    with at((-width / 2, -depth, 0)), part("key box door"):
        with at((width / 2, 0, 0)):
            box((0, -0.01, 0), (width + 0.01, 0.02, height + 0.01), RED_PAINT, 0.012)
            bolts(rectangle(width - 0.05, height - 0.05), 0.007, -0.02)
            sign("KEYS", (0, -0.02, 0.14), (0.2, 0.06), 0.036)
            with at((0.3, -0.02, 0)):
                box((0, -0.012, 0), (0.03, 0.024, 0.11), STEEL, 0.008)
                ring((0, -0.03, -0.035), 0.018, 0.004, STEEL, (0, 0, 90))
    with at((0, -depth - 0.02, 0)), part("chain", hidden=True):
        _chain()
    camera("key box", (0.0, -1.2, 0.02), (0.0, -0.08, 0.0), view_height=0.72)
    with part("key box light", hidden=True):
        area_light((-0.5, -1.0, 0.45), (0, -0.08, 0), WARM_WHITE, 9, size=0.7)


def _board():
    width, depth, height = SIZE
    with at((0, -0.021, 0)):
        box(ORIGIN, (width - 0.04, 0.002, height - 0.04), CREAM_PAINT)
        for day, x in zip(WEEKDAYS, spread(5, _COLUMN_PITCH)):
            with part(f"sign {day}"):
                sign(day, (_BOARD_X + x, -0.002, 0.245), (0.085, 0.04), 0.022)
        for index in range(1, 11):
            x, z = hook_position(index)
            with at((x, -0.002, z)), part(f"hook {index}"):
                cylinder(ORIGIN, 0.013, 0.003, BRASS, (90, 0, 0))
                tube([(0, 0, 0), (0, -0.03, 0), (0, -0.036, 0.012)], 0.003, BRASS, 0.006)
        with at((_BOARD_X, -0.003, -0.238)), part("key box plate"):
            _plate()
        # Between Friday's hooks and the box's side, with the disks inside its frame.
        with at((0.262, -0.002, 0.02)):
            _disk_hatch()


def _plate():
    text = written("keyBoxPlate")
    plate = Drawing(300, 46, "#d9cfae")
    plate.text((150, 11), text["title"], 12, INK, fonts.STENCIL)
    for row, line in enumerate(text["lines"]):
        plate.text((150, 25 + 11 * row), line, 8.4, INK, fonts.SIGN)
    sheet(ORIGIN, plate, 0.5, curl=0, roughness=0.5)


def _disk_hatch():
    """A small steel flap at the right of the board, which swings down to show two disks."""
    width = _HATCH_WIDTH
    box((0, 0.0, 0), (width, 0.004, 0.15), BLACK_PAINT)
    with part("disk hatch shut"):
        box((0, -0.004, 0), (width, 0.006, 0.15), IRON, 0.004)
        box((0, -0.009, 0.05), (0.03, 0.006, 0.008), STEEL)
        lettering("SURVEY", (0, -0.008, -0.02), 0.011, Plain((0.6, 0.55, 0.42), 0.5))
        lettering("DISKS", (0, -0.008, -0.04), 0.011, Plain((0.6, 0.55, 0.42), 0.5))
    with part("disk hatch open", hidden=True):
        with at((0, -0.004, -0.075), (80, 0, 0)):
            box((0, 0, 0.075), (width, 0.006, 0.15), IRON, 0.004)
    with at((0, -0.012, 0.0), scale=0.95), part("key box disks", hidden=True):
        disk_pair(1, 5)


#: A chain link's half length and half width to the middle of its wire, and the wire's radius.
_LINK = (0.017, 0.01, 0.0032)
#: From one link's middle to the next: short enough for each to pass through the other.
_LINK_PITCH = 2 * (_LINK[0] - _LINK[2]) - 0.004


def _chain():
    """Two runs from the hinges' side, round the box and through the handle, to a padlock."""
    lock = np.array((0.3, -0.06))
    for start in (np.array((-0.37, 0.22)), np.array((-0.37, -0.24))):
        along = (lock - start) / np.linalg.norm(lock - start)
        across = np.array((-along[1], along[0]))
        count = int(np.linalg.norm(lock - start) / _LINK_PITCH)
        for number in range(count):
            x, z = start + along * (number + 0.5) * _LINK_PITCH
            # Every other link stands on edge, threaded through the flat ones either side.
            side = (across[0], 0, across[1]) if number % 2 == 0 else (0, 1, 0)
            _link((x, -0.012, z), (along[0], 0, along[1]), side)
    with at((lock[0], -0.025, lock[1] - 0.03)):
        box(ORIGIN, (0.05, 0.02, 0.045), BRASS, 0.006)
        shackle = [(-0.016, 0, 0.02), (-0.016, 0, 0.045), (0.016, 0, 0.045), (0.016, 0, 0.02)]
        tube(shackle, 0.004, STEEL, 0.01)
        ball((0, -0.011, -0.006), 0.004, BLACK_PAINT)


def _link(centre, along, side):
    """An oval link of wire about `centre`, long in the direction `along`, wide in `side`."""
    length, width, wire = _LINK
    straight = length - width
    path = []
    for t in np.linspace(0, 2 * math.pi, 33):
        stretch = straight if math.cos(t) > 0 else -straight
        path.append(
            np.array(centre)
            + np.array(along) * (stretch + width * math.cos(t))
            + np.array(side) * width * math.sin(t)
        )
    tube(path, wire, STEEL, 0, sides=8)


def ring_parts():
    """The five rings at their first hooks, each a part `ring n` that turns about its hook."""
    for count, hook in RINGS.items():
        x, z = hook_position(hook)
        with at((x, -0.06, z + 0.012), scale=_RING_SCALE), part(f"ring {count}"):
            key_ring(count)
