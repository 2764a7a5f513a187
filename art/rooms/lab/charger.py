"""The tape charger on the lab's panels, close to: two cradles, and the bay window above them."""

from kit.dictaphone import dictaphone
from kit.fittings import bolts, indicator, sign
from kit.geometry import FACE_UP, ORIGIN, rectangle
from kit.materials import BLACK_PAINT, IRON, SIGNAL_AMBER, SIGNAL_GREEN, STEEL, Plain
from kit.scene import area_light, at, camera, part, shadowless, spot_light
from kit.shapes import box, cylinder, ring
from rooms.lab.palette import CONSOLE
from rooms.lab.room import lab
from rooms.ship.room import LAST_TAPE_LABEL

#: Where the room's charger stands, on the face of the panels.
CHARGER = (1.5, -0.07, 0.55)
#: Each cradle's centre, from the charger's: the player's on the left, the lab's own on the right.
SLOTS = {"left": -0.11, "right": 0.11}
#: The five rings of the reef, in metres from the station, which light up at the end.
REEF_RINGS = (4, 6.5, 9.5, 13, 17)
#: What is written on each tape, and in whose hand.
TAPES = {"left": LAST_TAPE_LABEL, "right": ("11", "pell")}
#: The little lamps beside the charger that blink at random.
STATUS_LAMPS = 6
_RING_LIGHT = Plain((1.0, 0.78, 0.35), glow=14)
_CRADLE_TILT = (-14, 0, 0)


def lab_at_charger():
    """The lab, with the charger that its own view shows small made out in full."""
    lab()
    with at(CHARGER):
        _charger()
    _reef_rings()
    with part("charger light"):
        spot_light((1.2, -0.8, 1.0), (1.5, -0.1, 0.55), (1.0, 0.82, 0.6), 14, cone=35, halo=0.2)
    camera("charger", (1.55, -0.9, 1.0), (1.55, 0, 0.6), view_height=0.56)


def _charger():
    with part("charger close"):
        box((0, -0.02, 0), (0.44, 0.14, 0.3), BLACK_PAINT, 0.015)
        box((0, -0.095, -0.1), (0.42, 0.012, 0.07), CONSOLE, 0.004)
        sign("TAPE CHARGER  6V", (0, -0.103, -0.1), (0.24, 0.04), 0.018)
        bolts(rectangle(0.4, 0.26), 0.006, -0.092)
    with at((0.34, -0.08, -0.02)), part("status block"):
        box(ORIGIN, (0.16, 0.04, 0.22), CONSOLE, 0.01)
    colours = (SIGNAL_GREEN, SIGNAL_AMBER, SIGNAL_GREEN, (0.2, 0.5, 1), SIGNAL_AMBER, SIGNAL_GREEN)
    for number, colour in enumerate(colours, 1):
        x, z = 0.30 + 0.08 * ((number - 1) % 2), 0.06 - 0.06 * ((number - 1) // 2)
        indicator((x, -0.1, z), 0.012, colour, f"status lamp {number}")
    for side, x in SLOTS.items():
        with at((x, -0.06, 0.02)):
            _cradle(side)


def _cradle(side):
    with part(f"{side} cradle"):
        box((0, -0.02, -0.02), (0.19, 0.07, 0.05), IRON, 0.008)
        box((0, 0.015, 0.05), (0.2, 0.01, 0.1), IRON, 0.004)
    with at((0.075, -0.06, -0.02)):
        indicator(ORIGIN, 0.007, SIGNAL_GREEN, f"{side} charging lamp")
    with at((-0.075, -0.06, -0.02)):
        cylinder(ORIGIN, 0.008, 0.006, STEEL, (90, 0, 0))
    with at((0, -0.015, 0.065), _CRADLE_TILT):
        dictaphone(f"{side} tape", *TAPES[side])


def _reef_rings():
    """Far out on the reef, round the station: dark until his mother wakes. Their light pours in
    over the panels."""
    with part("reef rings", hidden=True):
        with shadowless():
            for number, radius in enumerate(REEF_RINGS):
                centre = (0, 0, -0.25 + 0.12 * number)
                ring(centre, radius, 0.05 + 0.02 * number, _RING_LIGHT, FACE_UP, sides=160)
        # Through the bay and down over the panels.
        area_light((1.45, -0.55, 1.75), (1.55, -0.1, 0.5), (1.0, 0.62, 0.22), 150, size=1.2)
