"""The cold-start panel: eight levers, and eight lights that count the right ones."""

from kit import fonts
from kit.emblems import emblem
from kit.fittings import DARK_ENAMEL, cabinet, indicator, rivets, sign
from kit.geometry import FACE_RIGHT, ORIGIN, spread
from kit.lettering import lettering
from kit.materials import (
    BLACK_PAINT,
    BRASS,
    CREAM_PAINT,
    IRON,
    SIGNAL_GREEN,
    WARM_WHITE,
    WHITE_PAINT,
)
from kit.scene import area_light, at, camera, part
from kit.shapes import box, cylinder
from kit.writing import written
from rooms.items.lobby import lever
from rooms.lobby.palette import MACHINE_GREEN

#: From the left, each lever's word and emblem.
LEVERS = {
    "LAMPS": "bulb",
    "PUMP": "drop",
    "DOOR": "door",
    "BATTERY": "cell",
    "FAN": "fan",
    "DYNAMO": "lightning",
    "HEATER": "flame",
    "OIL": "oil can",
}
MISSING_LEVER = 6
_RAISED_DEGREES = 50
THROW_DEGREES = 180 - 2 * _RAISED_DEGREES
_DEPTH = 0.15


def lever_panel():
    with part("lever panel"):
        cabinet((0.86, _DEPTH, 0.62), MACHINE_GREEN, CREAM_PAINT)
    with at((0, -_DEPTH, 0)):
        with part("cold start sign"):
            title = written("coldStart")["title"]
            sign(title, (0, 0, 0.232), (0.34, 0.068), 0.044, font=fonts.STENCIL)
        for x in (-0.28, 0.28):
            emblem("trident", (x, 0, 0.212), 0.075, MACHINE_GREEN)
        with at((0, 0, 0.163)), part("progress lights"):
            box(ORIGIN, (0.42, 0.012, 0.046), IRON)
            for index, x in enumerate(spread(len(LEVERS), 0.05), 1):
                indicator((x, -0.006, 0), 0.0115, SIGNAL_GREEN, f"progress {index}", glow=2.6)
        for index, (x, word) in enumerate(zip(spread(len(LEVERS), 0.093), LEVERS), 1):
            with at((x, 0, 0)):
                _lever_in_slot(index)
                with at((0, 0, -0.198)), part(f"plate {index}"):
                    _plate(word)
        camera("levers", (0.1, -2.0, 0.03), (0, 0, -0.018), view_height=0.73)
        with part("lever panel light", hidden=True):
            area_light((-0.1, -1.2, 0.6), ORIGIN, WARM_WHITE, 10, size=0.7)


def _lever_in_slot(index):
    with part(f"slot {index}"):
        box(ORIGIN, (0.058, 0.022, 0.2), IRON)
        box((0, -0.009, 0), (0.016, 0.006, 0.165), BLACK_PAINT)
        rivets([(x, z) for x in (-0.019, 0.019) for z in (-0.088, 0.088)], BRASS, 0.004, -0.011)
        for x in (-0.024, 0.008):
            cylinder((x, -0.018, 0), 0.02, 0.016, BRASS, FACE_RIGHT, sides=24, bevel=0.002)
    with at((0, -0.018, 0)), part(f"lever {index}", hidden=index == MISSING_LEVER):
        with at(turn=(_RAISED_DEGREES, 0, 0)):
            lever()


def _plate(word):
    box((0, -0.002, 0), (0.086, 0.004, 0.094), DARK_ENAMEL, 0.0015)
    emblem(LEVERS[word], (0, -0.004, 0.016), 0.044, WHITE_PAINT)
    lettering(word, (0, -0.004, -0.027), 0.0195, font=fonts.STENCIL, spacing=0.03)
