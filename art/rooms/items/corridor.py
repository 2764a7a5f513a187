"""The items of the corridor: Renwick's rings of keys, the security tape, and a pair of disks as
they lie in a hatch."""

from kit import fonts
from kit.drawing import INK, Drawing
from kit.geometry import ORIGIN, spread
from kit.lettering import lettering
from kit.materials import BRASS, STEEL, Plain
from kit.paper import sheet
from kit.scene import at
from kit.shapes import box, cylinder, ring
from kit.writing import written
from rooms.items.operations import DISK_WIDTH, disk

_RING_RADIUS = 0.017
_KEY_LENGTH = 0.062
_FAN_DEGREES = 76
_KEY_METALS = (BRASS, STEEL)
_TAPE_PLASTIC = Plain((0.015, 0.015, 0.016), 0.35)


def key_ring(count):
    """A split ring hanging from the origin, a brass tag with `count` on it, and `count` keys
    fanned out below it so that they can be counted."""
    ring((0, 0, -_RING_RADIUS), _RING_RADIUS, 0.0022, STEEL, (90, 0, 0))
    with at((0, 0, -2 * _RING_RADIUS)):
        angles = spread(count, _FAN_DEGREES / max(count - 1, 1)) if count > 1 else [0]
        for number, angle in enumerate(angles):
            with at((0, -0.002 - number * 0.0007, 0), (0, angle, 0)):
                _key(_KEY_METALS[number % 2], 0.85 + 0.15 * (number % 3) / 2)
        with at((0.022, -0.008, 0.002), (0, -24, 0)):
            cylinder(ORIGIN, 0.019, 0.0015, BRASS, (90, 0, 0))
            lettering(str(count), (0, -0.0017, 0), 0.02, Plain((0.03, 0.02, 0.01), 0.5))


def _key(metal, scale):
    length = _KEY_LENGTH * scale
    ring((0, 0, -0.008), 0.0075, 0.002, metal, (90, 0, 0))
    box((0, 0, -0.016 - length / 2), (0.0045, 0.0016, length), metal, 0.0006)
    for step, z in enumerate((0.25, 0.45, 0.7)):
        box((0.0035, 0, -0.016 - length * z), (0.004, 0.0016, 0.004 + step * 0.0015), metal, 0)


def vhs_tape(label):
    """A cassette standing on its long edge, its label towards -y, centred on the origin."""
    box(ORIGIN, (0.188, 0.025, 0.104), _TAPE_PLASTIC, 0.003)
    for x in (-0.05, 0.05):
        cylinder((x, -0.0127, 0.01), 0.02, 0.0008, Plain((0.06, 0.05, 0.045), 0.3), (90, 0, 0))
    face = Drawing(160, 40, "#e9e0c6")
    face.rectangle((0, 0), (160, 7), "#b3281c")
    face.text((80, 24), label, 7.4, INK, fonts.MARKER)
    sheet((0, -0.0128, -0.03), face, 0.16, curl=0)


def labelled_tape():
    vhs_tape(written("tapeLabel")["lines"][0])


def disk_pair(first, second):
    """Two disks leaning side by side, centred on the origin."""
    for number, x in zip((first, second), (-DISK_WIDTH * 0.28, DISK_WIDTH * 0.28)):
        with at((x, -0.004 * (number == second), 0), (6 if number == first else -4, 0, 0)):
            disk(number)
