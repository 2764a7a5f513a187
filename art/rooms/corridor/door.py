"""The far end: the sliding door to the wardroom, its rune keypad, the runes over it, and the niche
that the door uncovers when it slides back."""

from kit import fonts
from kit.drawing import INK, Drawing
from kit.emblems import emblem
from kit.fittings import bolts, indicator, sign
from kit.geometry import ORIGIN, rectangle, spread
from kit.hull import Doorway
from kit.lettering import lettering
from kit.materials import (
    BLACK_PAINT,
    CREAM_PAINT,
    IRON,
    SIGNAL_AMBER,
    SIGNAL_GREEN,
    TUNGSTEN,
    WARM_WHITE,
    Plain,
)
from kit.paper import sheet
from kit.runes import KEYPAD
from kit.scene import area_light, at, camera, part, point_light
from kit.shapes import box, cylinder
from kit.writing import written
from rooms.items.corridor import vhs_tape
from rooms.corridor.palette import WARDROOM_GLOW
from rooms.wardroom.room import seen_from_the_corridor
from rooms.operations.palette import FRAMING

DOOR = Doorway(0.9, 1.8, 0.16)
DOOR_CENTRE = (-0.12, 0.92)
NICHE = rectangle(0.25, 0.17, (0.58, 0.5))
#: The leaf is wide enough to close the niche as well, and slides left until it clears both.
_LEAF_SIZE = (1.33, 1.86)
_LEAF_X = 0.055
SLIDE = 1.34
_LEAF_Y = 0.075
KEYPAD_CENTRE = (0.6, 1.18)
_KEY_PITCH = (0.04, 0.046)
_RUNE_PITCH = 0.1
_RUNE_HEIGHT = 2.04
_LIT_RUNE = Plain(SIGNAL_AMBER, glow=6)
_KEY_FACE = Plain((0.5, 0.47, 0.38), 0.4)


def far_end():
    """The far wall's face is at y = 0; what lies behind it is at y > 0."""
    with at((*DOOR_CENTRE[:1], 0, DOOR_CENTRE[1])), part("door frame"):
        DOOR.frame()
    with part("door leaf"):
        _leaf()
    _niche()
    _wardroom()
    with at((KEYPAD_CENTRE[0], 0, KEYPAD_CENTRE[1])):
        keypad()
    _wall_runes()
    with part("door lamp"):
        indicator((0.35, -0.01, 1.78), 0.02, (1, 0.05, 0.02), "door locked lamp")
        indicator((0.42, -0.01, 1.78), 0.02, SIGNAL_GREEN, "door open lamp")


def _leaf():
    width, height = _LEAF_SIZE
    with at((_LEAF_X, _LEAF_Y, height / 2)):
        box(ORIGIN, (width, 0.04, height), Plain((0.07, 0.16, 0.1), 0.45), 0.01)
        bolts(rectangle(width - 0.08, height - 0.08), 0.01, -0.02)
        for z in (-0.55, 0.0, 0.55):
            box((-0.175, -0.021, z), (0.78, 0.004, 0.035), CREAM_PAINT)
        sign("WARDROOM", (-0.175, -0.022, 0.5), (0.36, 0.07), 0.04)


def _niche():
    """A lit box behind the wall, where Renwick kept the security tape."""
    x, z = 0.58, 0.5
    with at((x, 0.12, z)):
        box((0, 0.09, 0), (0.26, 0.005, 0.18), BLACK_PAINT)
        box((0, 0.045, -0.087), (0.26, 0.09, 0.006), IRON)
        box((0, 0.045, 0.087), (0.26, 0.09, 0.006), IRON)
        for side in (-1, 1):
            box((side * 0.127, 0.045, 0), (0.006, 0.09, 0.18), IRON)
        with part("niche tape", hidden=True):
            with at((0, 0.05, -0.034)):
                vhs_tape(written("tapeLabel")["lines"][0])
        with part("niche light", hidden=True):
            point_light((0, 0.02, 0.07), TUNGSTEN, 0.6, radius=0.01)
            box((0, 0.04, 0.082), (0.1, 0.02, 0.006), Plain(TUNGSTEN, glow=8))
    camera("niche", (x + 0.05, -0.55, z + 0.18), (x, 0.1, z - 0.02), view_height=0.3)
    with part("niche fill", hidden=True):
        area_light((x - 0.4, -0.6, z + 0.3), (x, 0.1, z), WARM_WHITE, 2, size=0.4)


def _wardroom():
    """The wardroom itself behind the door, turned to face the corridor: its wall with the door is
    just behind this one."""
    with at((DOOR_CENTRE[0], 0.2, 0), (0, 0, 180)):
        seen_from_the_corridor()
    with at((DOOR_CENTRE[0], 0.3, 0)), part("wardroom light"):
        point_light((0.3, 1.2, 1.7), WARDROOM_GLOW, 25, radius=0.2)


def keypad():
    """Fifteen rune keys in three rows. Key `n` has its lit part `rune key n lit`."""
    with part("keypad"):
        box((0, -0.02, -0.02), (0.24, 0.04, 0.3), FRAMING, 0.01)
        box((0, -0.041, 0.005), (0.215, 0.004, 0.2), IRON)
        bolts(rectangle(0.2, 0.275, (0, -0.02)), 0.006, -0.04)
    for row in range(3):
        for column, x in enumerate(spread(5, _KEY_PITCH[0])):
            index = row * 5 + column + 1
            with at((x, -0.044, 0.055 - row * _KEY_PITCH[1])), part(f"rune key {index}"):
                box((0, -0.007, 0), (0.032, 0.014, 0.036), _KEY_FACE, 0.004)
                with at((0, -0.0145, 0)):
                    emblem(KEYPAD[index - 1], ORIGIN, 0.024, INK_PAINT)
                with part(f"rune key {index} lit", hidden=True):
                    box((0, -0.0075, 0), (0.0322, 0.0142, 0.0362), Plain(SIGNAL_AMBER, glow=1.6))
                    with at((0, -0.0152, 0)):
                        emblem(KEYPAD[index - 1], ORIGIN, 0.024, BLACK_PAINT)
    with at((0, -0.042, -0.128)), part("keypad plate"):
        _clipped_card_plate()
    camera("keypad", (0.02, -0.66, 0.0), (0, -0.04, -0.02), view_height=0.36)
    with part("keypad light", hidden=True):
        area_light((-0.3, -0.6, 0.35), (0, 0, 0), WARM_WHITE, 4, size=0.5)


INK_PAINT = Plain((0.03, 0.025, 0.02), 0.5)


def _clipped_card_plate():
    """A brass plate with a card whose top left corner is clipped: the key to the keys."""
    plate = Drawing(200, 40, "#a47b36")
    card = [(10, 10), (16, 4), (34, 4), (34, 36), (10, 36)]
    plate.line([*card, card[0]], 2.2, INK)
    for row in range(4):
        plate.rectangle((15, 11 + row * 6), (14, 3), outline=INK, thickness=0.8)
    plate.text((115, 14), "PUNCHED CARD", 13, INK, fonts.SIGN)
    plate.text((115, 29), "TO WINDOW", 13, INK, fonts.SIGN)
    sheet(ORIGIN, plate, 0.2, curl=0, roughness=0.35)


def _wall_runes():
    """The fifteen runes again, large over the door, each over a lamp that lights with its key."""
    with part("wall runes"):
        box((0, -0.01, _RUNE_HEIGHT), (1.58, 0.02, 0.11), Plain((0.02, 0.03, 0.025), 0.5))
    for index, x in enumerate(spread(15, _RUNE_PITCH), 1):
        with at((x, -0.021, _RUNE_HEIGHT)):
            emblem(KEYPAD[index - 1], ORIGIN, 0.075, Plain((0.3, 0.26, 0.18), 0.6))
            with part(f"wall rune {index} lit", hidden=True):
                with at((0, -0.0006, 0)):
                    emblem(KEYPAD[index - 1], ORIGIN, 0.076, _LIT_RUNE)
