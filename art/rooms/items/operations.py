"""The items of Operations."""

from kit import fonts
from kit.drawing import BLUE_INK, INK, NOTHING, RED_INK, Drawing
from kit.geometry import ORIGIN
from kit.materials import CHROME, Plain
from kit.paper import sheet
from kit.shapes import box, slab

DISK_WIDTH = 0.09
#: The punch card in millimetres. It stands upright, with its top left corner clipped.
CARD_SIZE = (84, 170)
CARD_CLIP = 16
CARD_BUFF = "#e3c98c"
_DISK_PLASTIC = Plain((0.02, 0.06, 0.2), 0.38)


def disk(number):
    """It stands upright, centred on the origin, with its label to the front."""
    half = DISK_WIDTH / 2
    outline = [(-half, half), (half, half), (half, -half), (0.006 - half, -half)]
    slab((0, 0.002, 0), [*outline, (-half, 0.006 - half)], 0.004, _DISK_PLASTIC)
    box((0.003, 0, -0.03), (0.048, 0.005, 0.03), CHROME, 0.001)
    box((-0.008, 0, -0.029), (0.011, 0.0056, 0.022), _DISK_PLASTIC, 0.001)
    label = Drawing(72, 52, "#efe7cf")
    label.rectangle((0, 0), (72, 12), "#1f7a45")
    label.text((36, 6.3), "SEABED SURVEY", 7.4, "#efe7cf", fonts.POSTER)
    label.text((36, 32), str(number), 40, RED_INK, fonts.SIGN)
    sheet((0, -0.002, 0.017), label, 0.072, curl=0)


def punch_card_face():
    width, height = CARD_SIZE
    card = Drawing(width, height, CARD_BUFF)
    card.text((50, 9), "WINDOW CARD", 7, INK, fonts.POSTER)
    card.line([(6, 18), (width - 6, 18)], 0.6, RED_INK)
    for row in range(7):
        for column in range(3):
            corner = (8 + column * 24, 23 + row * 19.5)
            card.rectangle(corner, (20, 15.5), outline="#8d6c35", thickness=0.6, radius=2)
    card.text((width / 2, 164), "DO NOT FOLD OR SOAK", 4.6, BLUE_INK, fonts.SIGN)
    card.polygon([(-1, -1), (CARD_CLIP, -1), (-1, CARD_CLIP)], NOTHING)
    return card


def punch_card(width=CARD_SIZE[0] / 1000):
    sheet(ORIGIN, punch_card_face(), width, curl=0)
