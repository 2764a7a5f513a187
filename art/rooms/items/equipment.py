"""What Tamsel brought with her."""

from kit import fonts
from kit.geometry import FACE_UP, ORIGIN, rectangle
from kit.lettering import lettering
from kit.materials import BAKELITE, BRASS, CHROME, PAPER, RED_PLASTIC, WOOD, Glass, Grained, Plain
from kit.scene import at
from kit.shapes import box, cylinder, dome, lathe, slab

_LEATHERETTE = Grained((0.03, 0.03, 0.032), (0.012, 0.012, 0.014), (0.06, 0.06, 0.06), 0.5, 0.0003)
_ALBUM_CLOTH = Grained((0.3, 0.04, 0.03), (0.15, 0.02, 0.015), (0.15, 0.15, 0.15), 0.7, 0.0003)


def camera_and_album():
    with at((0.02, 0.05, 0.035), (0, 8, 0)):
        box(ORIGIN, (0.155, 0.02, 0.165), PAPER)
        for y in (-0.012, 0.012):
            box((0, y, 0), (0.162, 0.004, 0.172), _ALBUM_CLOTH)
        box((-0.08, 0, 0), (0.012, 0.03, 0.172), _ALBUM_CLOTH)
        slab((0, -0.014, 0), rectangle(0.138, 0.15), 0.0004, BRASS, [rectangle(0.135, 0.147)])
        lettering("EVIDENCE", (0, -0.014, 0.048), 0.014, BRASS, fonts.BOOK_BOLD)
    with at((-0.015, -0.02, -0.03)):
        _camera()


def _camera():
    box(ORIGIN, (0.135, 0.036, 0.054), _LEATHERETTE, 0.009)
    box((0, 0, 0.034), (0.136, 0.037, 0.022), CHROME, 0.004)
    box((0, 0, -0.028), (0.136, 0.037, 0.007), CHROME, 0.003)
    box((0.043, -0.018, 0.034), (0.022, 0.003, 0.012), Plain((0.02, 0.05, 0.08), 0.05))
    cylinder((-0.048, 0, 0.045), 0.011, 0.007, CHROME, FACE_UP, bevel=0.001)
    cylinder((-0.026, 0, 0.045), 0.005, 0.006, RED_PLASTIC, FACE_UP, bevel=0.001)
    cylinder((0, -0.018, 0.002), 0.029, 0.012, CHROME, bevel=0.001)
    barrel = [(0.027, 0.012), (0.027, 0.034), (0.022, 0.034), (0.018, 0.027)]
    lathe((0, -0.018, 0.002), barrel, BAKELITE, capped=False, bevel=0.001)
    dome((0, -0.045, 0.002), 0.019, 0.006, Plain((0.02, 0.05, 0.14), 0.06, 0.7))


def magnifying_lens():
    rim = [(0.043, -0.005), (0.048, -0.005), (0.048, 0.005), (0.043, 0.005), (0.043, -0.005)]
    lathe(ORIGIN, rim, BRASS, capped=False, bevel=0.001, sides=64)
    dome(ORIGIN, 0.043, 0.007, Glass((0.75, 0.85, 0.88), 0.25))
    with at((0, 0, -0.046), (90, 0, 0)):
        lathe(ORIGIN, [(0.008, 0), (0.005, 0.008), (0.008, 0.022)], BRASS)
        lathe(ORIGIN, [(0.007, 0.022), (0.011, 0.085), (0.008, 0.105)], WOOD)
