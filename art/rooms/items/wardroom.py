"""The items of area 2."""

from kit import fonts
from kit.geometry import FACE_UP, ORIGIN
from kit.lettering import lettering
from kit.materials import BLACK_PAINT, BRASS, IRON, RED_PAINT, STEEL, Glass, Plain
from kit.scene import at
from kit.shapes import box, cylinder, lathe, tube

CAMERA_GREY = Plain((0.6, 0.58, 0.52), 0.35)


def bolt_cutters():
    """They lie along X, jaws at the far end."""
    for side in (-1, 1):
        tube([(0, side * 0.03, 0), (0.3, side * 0.012, 0), (0.42, side * 0.004, 0)], 0.009, STEEL)
        tube([(0, side * 0.03, 0), (0.24, side * 0.016, 0)], 0.013, RED_PAINT)
        box((0.47, side * 0.008, 0), (0.08, 0.012, 0.018), STEEL, 0.003, (0, 0, -side * 6))
    cylinder((0.42, 0, -0.012), 0.012, 0.024, IRON, FACE_UP)


def token():
    """A brass arcade token, standing on its edge."""
    cylinder((0, 0.0015, 0), 0.02, 0.003, BRASS)
    lettering("B.O.", (0, -0.0016, 0.003), 0.008, IRON, fonts.POSTER)
    lettering("1", (0, -0.0016, -0.007), 0.008, IRON, fonts.POSTER)


def cctv_camera():
    """The security camera off its bracket, lens towards -Y."""
    box((0, 0.02, 0), (0.12, 0.3, 0.1), CAMERA_GREY, 0.01)
    box((0, 0.02, 0.07), (0.16, 0.34, 0.01), CAMERA_GREY, 0.004)
    lathe((0, -0.13, 0), [(0.04, 0), (0.045, 0.03)], BLACK_PAINT)
    cylinder((0, -0.16, 0), 0.034, 0.005, Glass((0.3, 0.4, 0.5)))
    tube([(0.04, 0.17, -0.02), (0.06, 0.25, -0.06)], 0.008, BLACK_PAINT, 0.02)
    with at((0, 0.02, -0.06)):
        cylinder(ORIGIN, 0.02, 0.02, BRASS, FACE_UP, sides=6)
