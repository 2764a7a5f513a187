"""The items of area 0."""

from kit import fonts
from kit.drawing import NOTHING, Drawing
from kit.fittings import bolts
from kit.geometry import FACE_UP, ORIGIN
from kit.materials import BRASS, CHROME, RED_PLASTIC, STEEL, Worn
from kit.paper import sheet
from kit.scene import at
from kit.shapes import ball, box, lathe, ring, slab, tube

#: The reading mask in millimetres: four columns by two rows.
MASK_SIZE = (160, 96)
CARD_BLACK, CARD_WHITE = "#222226", "#e8e2d0"


def lever():
    """It stands on its pivot."""
    box((0, 0, 0.07), (0.012, 0.016, 0.14), STEEL, 0.002)
    ring(ORIGIN, 0.009, 0.0055, STEEL, (0, 0, 90), sides=20)
    lathe((0, 0, 0.122), [(0.009, 0), (0.0115, 0.004), (0.0115, 0.02)], BRASS, FACE_UP, bevel=0.001)
    ball((0, 0, 0.158), 0.022, RED_PLASTIC)


def scissors():
    """They point up from their screw."""
    orange = Worn((0.9, 0.22, 0.01), roughness=0.3, wear=0.15)
    blade = [
        (-0.006, -0.025),
        (0.007, -0.025),
        (0.011, 0.01),
        (0.008, 0.07),
        (-0.002, 0.125),
        (-0.005, 0.02),
    ]
    for side in (-1, 1):
        with at((0, side * 0.0012, 0), (0, side * 7, 0), (side, 1, 1)):
            slab((0, 0.001, 0), blade, 0.002, CHROME)
            tube([(0, 0, -0.018), (-0.004, 0, -0.035), (-0.012, 0, -0.048)], 0.0062, orange, 0.01)
            with at((-0.016, 0, -0.07), (0, 10, 0), (0.72, 1, 1)):
                ring(ORIGIN, 0.024, 0.006, orange)
    bolts([(0, 0)], 0.0035, -0.002, BRASS)


def reading_mask_face(drawing, corner):
    """Draws the mask's markings, and cuts its round hole and its square one."""
    left, top = corner
    width, height = MASK_SIZE
    column, row = width / 4, height / 2
    drawing.rectangle((left + 3, top + 3), (width - 6, height - 6), outline="#77756e")
    drawing.circle((left + 2.5 * column, top + 0.5 * row), 15, NOTHING, CARD_WHITE, 1)
    drawing.rectangle(
        (left + 1.5 * column - 14, top + 1.5 * row - 14), (28, 28), NOTHING, CARD_WHITE, 1
    )
    drawing.text(
        (left + 30, top + 14), "\N{BLACK UP-POINTING TRIANGLE} TOP", 8, CARD_WHITE, fonts.SYMBOLS
    )


def reading_mask():
    card = Drawing(*MASK_SIZE, CARD_BLACK)
    card.rectangle((0, 0), MASK_SIZE, outline=CARD_WHITE, thickness=0.8)
    reading_mask_face(card, (0, 0))
    sheet(ORIGIN, card, MASK_SIZE[0] / 1000)
