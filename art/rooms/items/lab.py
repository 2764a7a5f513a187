"""The items of area 4."""

from kit.materials import BRASS, COPPER, Plain
from kit.pneumatic import capsule as tube_capsule
from kit.scene import at
from kit.shapes import ball, box, cylinder, ring
from rooms.lab.jar import ossel as ossel_in_jar
from rooms.lab.spare_wires import jumper

_CANVAS = Plain((0.3, 0.26, 0.17), roughness=0.9)


def ossel():
    """Out of the water, rings a little dimmer, looking at whoever carries him."""
    ossel_in_jar(lit=0.6)


def wire(pattern):
    """Upright, so that its sleeve's pattern shows."""
    jumper(pattern, 0.2)


def capsule():
    tube_capsule()


def diving_suit():
    """Folded canvas under a copper helmet, its visor towards -Y."""
    box((0, 0, -0.07), (0.34, 0.26, 0.1), _CANVAS, 0.035)
    box((0.02, 0, -0.01), (0.26, 0.2, 0.05), _CANVAS, 0.02)
    with at((0, -0.02, 0.1)):
        ball((0, 0, 0), 0.1, COPPER)
        ring((0, -0.078, 0), 0.062, 0.011, BRASS)
        cylinder((0, -0.096, 0), 0.055, 0.008, Plain((0.01, 0.012, 0.014), roughness=0.05))
