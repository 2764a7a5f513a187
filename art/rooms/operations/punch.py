"""The card punch."""

from kit.fittings import bolts, louvres, sign
from kit.geometry import ORIGIN, circle, rectangle
from kit.lettering import lettering
from kit.materials import (
    BLACK_PAINT,
    CHROME,
    CREAM_PAINT,
    IRON,
    WARM_WHITE,
    Plain,
)
from kit import fonts
from kit.paper import flat_face, sheet
from kit.scene import area_light, at, camera, part
from kit.shapes import box, cylinder, lathe, slab
from rooms.items.operations import CARD_SIZE, punch_card
from rooms.operations import papers
from rooms.operations.palette import CHARCOAL, OFFICE_GREEN

BUTTON_TRAVEL = 0.012
#: The card that stands in the slot, in metres across.
CARD_WIDTH = 0.1
_SCREEN_SIZE = (0.5, 0.25)
_BUTTONS = (("RECYCLE", -0.215, (0.6, 0.04, 0.02)), ("PUNCH / EJECT", 0.215, (0.03, 0.4, 0.1)))


def card_punch():
    """It stands against the wall."""
    with part("card punch"):
        box((0, -0.22, 0.04), (0.56, 0.4, 0.08), IRON)
        box((0, -0.22, 0.52), (0.6, 0.44, 0.9), OFFICE_GREEN, 0.02)
        box((0, -0.44, 0.52), (0.52, 0.016, 0.76), CREAM_PAINT)
        bolts(rectangle(0.47, 0.71, (0, 0.52)), 0.008, -0.448)
        lettering("PERFORATOR", (0, -0.448, 0.8), 0.04, CHARCOAL, fonts.POSTER)
        louvres((0, -0.448, 0.6), 0.38, 7, CREAM_PAINT)
        with part("chad drawer"):
            box((0, -0.47, 0.32), (0.34, 0.08, 0.16), OFFICE_GREEN, 0.01)
            sign("HOLES", (0, -0.51, 0.33), (0.17, 0.055), 0.028)
        with at((0, -0.48, 1.2)):
            _head()


def _head():
    """Its face is at y = 0."""
    box((0, 0.244, 0), (0.66, 0.47, 0.47), CREAM_PAINT, 0.03)
    bolts(rectangle(0.6, 0.41), 0.006, 0.009)
    with at((0, 0, 0.075)):
        aperture = circle(0.008, 24, (0.245, 0.12))
        slab((0, 0.01, 0), circle(0.025, 24, (0.25, 0.122)), 0.012, CHARCOAL, [aperture])
        box((0, 0.006, 0), (0.52, 0.002, 0.27), BLACK_PAINT)
        with at((0, 0.002, 0)), part("punch screen"):
            flat_face(_SCREEN_SIZE, Plain((0.05, 0.018, 0.002), 0.2, glow=0.4))
    for number, (word, x, colour) in enumerate(_BUTTONS, 1):
        with at((x, 0.009, -0.12)):
            lathe(ORIGIN, [(0.04, 0), (0.038, 0.012), (0.03, 0.012), (0.03, 0.002)], CHROME)
            sign(word, (0, 0, -0.061), (0.15, 0.03), 0.0112)
            with part(f"punch button {number}"):
                cylinder(ORIGIN, 0.029, 0.026, Plain(colour, 0.25), bevel=0.007)
    with part("punch plate"):
        box((0, 0.008, -0.143), (0.262, 0.004, 0.122), IRON)
        sheet((0, 0.006, -0.143), papers.punch_plate(), 0.25, curl=0, roughness=0.4)
    with at((0, 0.07, 0.235)):
        with part("card slot"):
            box((0, 0, 0.004), (0.16, 0.05, 0.022), CHROME)
            box((0, 0, 0.0145), (0.11, 0.008, 0.002), BLACK_PAINT)
        with at((0, 0, 0.02)):
            with part("card in punch", hidden=True):
                punch_card(CARD_WIDTH)
            # Never shown: only where the card's face lies, for the holes drawn on it.
            with at((0, -0.0012, 0)), part("card face", hidden=True):
                flat_face((CARD_WIDTH, CARD_WIDTH * CARD_SIZE[1] / CARD_SIZE[0]), IRON)
    camera("punch", (0, -1.9, 0.3), (0, 0, 0.028), view_height=0.73)
    with part("punch light", hidden=True):
        area_light((-0.7, -1.1, 0.5), ORIGIN, WARM_WHITE, 10, size=0.7)
