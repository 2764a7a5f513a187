"""The stores panel: twenty-five square lamps on a door hung from two big hinges on its left. It
opens when the right ten are lit, on a shelf with two disks."""

from kit import fonts
from kit.fittings import bolts
from kit.geometry import ORIGIN, rectangle, spread
from kit.lettering import lettering
from kit.materials import BLACK_PAINT, IRON, SIGNAL_AMBER, STEEL, WARM_WHITE, Plain
from kit.scene import area_light, at, camera, part, point_light
from kit.shapes import box, cylinder
from rooms.corridor.palette import STORES_GREY
from rooms.items.corridor import disk_pair

SIDE = 5
LAMPS = range(1, SIDE * SIDE + 1)
OPEN_DEGREES = -105
_SIZE = (0.56, 0.66)
_PITCH = 0.083
_LAMP = 0.062
_GRID_Z = -0.05


def lamp_position(index):
    """Lamps are numbered in reading order from the top left."""
    row, column = divmod(index - 1, SIDE)
    return spread(SIDE, _PITCH)[column], _GRID_Z - spread(SIDE, _PITCH)[row]


def stores_panel():
    """Its back is at y = 0; it faces -y."""
    width, height = _SIZE
    # A recess in the wall, framed in iron, with a shelf across it.
    box((0, -0.005, 0), (width, 0.01, height), Plain((0.05, 0.05, 0.045), 0.6))
    for side in (-1, 1):
        box((side * (width / 2 + 0.015), -0.03, 0), (0.03, 0.06, height + 0.06), IRON, 0.006)
        box((0, -0.03, side * (height / 2 + 0.015)), (width, 0.06, 0.03), IRON, 0.006)
    with at((0, -0.03, -0.1)):
        box((0, 0, 0), (width - 0.01, 0.05, 0.01), STEEL)
        with part("stores shelf light", hidden=True):
            point_light((0, -0.045, 0.28), WARM_WHITE, 0.7, radius=0.04)
        with part("stores disks", hidden=True):
            with at((0, -0.008, 0.05)):
                disk_pair(2, 4)
    with at((-width / 2, -0.065, 0)), part("stores door"):
        with at((width / 2, 0, 0)):
            _door_face()
    for z in (0.2, -0.2):
        with at((-width / 2 - 0.015, -0.075, z)):
            cylinder((0, 0, -0.07), 0.022, 0.14, STEEL, sides=20)
            box((0.06, 0.006, 0), (0.12, 0.012, 0.1), STEEL, 0.006)
            bolts([(0.05, 0.03), (0.05, -0.03), (0.1, 0)], 0.007, 0)
    camera("stores panel", (0.04, -1.25, 0.02), (0, -0.07, -0.01), view_height=0.78)
    with part("stores panel light", hidden=True):
        area_light((0.4, -1.0, 0.5), (0, -0.06, 0), WARM_WHITE, 8, size=0.7)


def _door_face():
    width, height = _SIZE
    box((0, -0.012, 0), (width, 0.024, height), STORES_GREY, 0.01)
    bolts(rectangle(width - 0.04, height - 0.04), 0.008, -0.024)
    lettering("STORES", (0, -0.025, 0.25), 0.07, Plain((0.7, 0.66, 0.5), 0.6), fonts.STENCIL)
    box((0, -0.025, _GRID_Z), (0.44, 0.004, 0.44), BLACK_PAINT, 0.004)
    for index in LAMPS:
        x, z = lamp_position(index)
        with at((x, -0.027, z)), part(f"lamp {index}"):
            box(ORIGIN, (_LAMP, 0.008, _LAMP), Plain((0.06, 0.045, 0.025), 0.2), 0.006)
            with part(f"lamp {index} lit", hidden=True):
                box((0, -0.0005, 0), (_LAMP, 0.008, _LAMP), Plain(SIGNAL_AMBER, glow=3), 0.006)
