"""The diving bell that brings Tamsel down."""

from kit import fonts
from kit.geometry import FACE_UP, ORIGIN, circle
from kit.fittings import rivets
from kit.lettering import lettering
from kit.materials import BLACK_PAINT, IRON, ORANGE_PAINT, STEEL, TEAL_PAINT
from kit.scene import at
from kit.shapes import ball, cylinder, lathe, ring, tube
from rooms.exterior.station import floodlight, lit_window


def bell(lamp_target, cable=40):
    """Centred on the origin, and 3 m tall. Its part "bell lamp" shines at `lamp_target`."""
    shell = [(0.45, -1.2), (0.8, -1), (1, -0.6), (1, 0.4), (0.93, 0.72), (0.72, 1), (0.35, 1.17)]
    lathe(ORIGIN, shell, ORANGE_PAINT, FACE_UP, sides=56)
    for z in (-0.58, 0.5):
        cylinder((0, 0, z), 1.035, 0.09, IRON, FACE_UP, sides=56, bevel=0.015)
    for bearing in range(0, 360, 10):
        with at(turn=(0, 0, bearing)):
            rivets([(0, -0.42), (0, 0.42)], ORANGE_PAINT, 0.026, -1)
    for bearing in (-62, 8, 78):
        with at(turn=(0, 0, bearing)), at((0, -1.02, 0.1)):
            lit_window(0.17)
    with at(turn=(0, 0, 8)):
        lettering("BELL 1", (0, -1.01, -0.28), 0.13, BLACK_PAINT, fonts.STENCIL)
    for z, radius in ((-1.5, 1.15), (-0.75, 1.28)):
        ring((0, 0, z), radius, 0.045, STEEL, FACE_UP)
    for x, y in circle(1, 4):
        guard = [(x * 1.15, y * 1.15, -1.5), (x * 1.3, y * 1.3, -0.7), (x * 1.25, y * 1.25, 0.9)]
        tube([*guard, (0, 0, 1.7)], 0.04, STEEL, bend=0.4)
        ball((x * 1.12, y * 1.12, -0.1), 0.14, TEAL_PAINT, FACE_UP, length=0.6, sides=16)
    ring((0, 0, 1.82), 0.13, 0.04, IRON)
    tube([(0, 0, 1.9), (0, 0, cable)], 0.028, IRON)
    floodlight((0.85, -0.7, -1.3), lamp_target, 3000, cone=38, lit_part="bell lamp")
