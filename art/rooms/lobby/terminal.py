"""The door's terminal, and the monitor over it that repeats the computer's notes."""

from kit import fonts
from kit.drawing import Drawing
from kit.emblems import draw_emblem
from kit.fittings import bolts, louvres, sign
from kit.geometry import ORIGIN, rectangle, spread
from kit.lettering import lettering
from kit.materials import (
    BAKELITE,
    BLACK_PAINT,
    BRASS,
    CHROME,
    CREAM_PAINT,
    IRON,
    SIGNAL_AMBER,
    STEEL,
    WARM_WHITE,
    Plain,
)
from kit.paper import flat_face, screen_bezel, screen_picture, text_screen
from kit.scene import area_light, at, camera, part
from kit.shapes import box, cylinder, lathe
from kit.writing import written
from rooms.lobby.palette import MACHINE_GREEN

KEY_ROWS = ("QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM")
NOTE_COUNT = 4
_KEY_PITCH = 0.051
_SCREEN_SIZE = (0.35, 0.21)
_REPEATER_SIZE = (0.24, 0.18)
_IVORY = Plain((0.5, 0.46, 0.36), 0.3)
#: The prompt is drawn in these units.
PROMPT_SIZE = (500, 300)
_AMBER, _GROUND = "#ffb23e", "#1c0d02"
#: The centres of the circles that stand for the code's letters, and their radius.
CODE_CIRCLES = tuple((x, 226) for x in (210, 290, 370))
CODE_CIRCLE_RADIUS = 28
#: The prompt's amber as the tube shows it.
LIT_AMBER = "#f1ce7b"


def terminal():
    with part("terminal"):
        box((0, -0.09, 0.16), (0.58, 0.18, 0.34), MACHINE_GREEN, 0.025)
        box((0, -0.175, 0.165), (0.53, 0.016, 0.285), CREAM_PAINT)
        box((0, -0.17, 0.335), (0.6, 0.2, 0.014), MACHINE_GREEN, turn=(-8, 0, 0))
        with at((0, -0.183, 0.165)):
            _screen_and_controls()
        box((0, -0.08, -0.1), (0.52, 0.16, 0.2), IRON, 0.012)
        with at((0, -0.245, -0.085), (-32, 0, 0)), part("keyboard"):
            _keyboard()
    camera("terminal", (-0.06, -1.6, 0.42), (0, -0.22, 0.055), view_height=0.63)
    with part("terminal light", hidden=True):
        area_light((-0.75, -1.1, 0.3), (0, -0.2, 0), WARM_WHITE, 9, size=0.6)


def _screen_and_controls():
    bolts(rectangle(0.5, 0.255), 0.006)
    with part("screen"):
        screen_bezel(_SCREEN_SIZE)
    with part("screen on", hidden=True):
        screen_picture(_SCREEN_SIZE, _prompt())
    # Where the tube bulges at its row of circles, for drawing over them.
    with at((0, -0.018, 0)), part("screen face", hidden=True):
        flat_face(_SCREEN_SIZE, BLACK_PAINT)
    with part("knobs"):
        for z in (-0.05, 0.04):
            lathe(
                (0.228, 0, z), [(0.021, 0), (0.02, 0.006), (0.014, 0.008), (0.012, 0.026)], BAKELITE
            )
            box((0.228, -0.026, z + 0.006), (0.002, 0.002, 0.011), _IVORY)
    louvres((-0.228, 0, 0), 0.045, 9, CREAM_PAINT, 0.018)


def _prompt():
    text, amber, ground = written("terminal"), _AMBER, _GROUND
    screen = Drawing(*PROMPT_SIZE, ground)
    screen.rectangle((36, 34), (428, 62), amber)
    screen.text((250, 66), text["title"], 46, ground, fonts.SCREEN)
    screen.text((250, 146), text["lines"][0], 34, amber, fonts.SCREEN)
    draw_emblem(screen, "door", (110, 226), 70, amber, ground)
    for x, y in CODE_CIRCLES:
        screen.circle((x, y), CODE_CIRCLE_RADIUS, outline=amber, thickness=5)
        screen.text((x, y + 1), "?", 32, amber, fonts.SCREEN)
    screen.phosphor()
    return screen


def _keyboard():
    box((0, 0.022, 0), (0.6, 0.06, 0.225), MACHINE_GREEN, 0.014)
    box((0, -0.006, 0), (0.56, 0.008, 0.19), IRON)
    bolts(rectangle(0.53, 0.165)[:2], 0.005, -0.01, BRASS)
    for letters, z in zip(KEY_ROWS, spread(len(KEY_ROWS), -0.057)):
        for letter, x in zip(letters, spread(len(letters), _KEY_PITCH)):
            with at((x, -0.01, z)), part(f"key {letter}"):
                _key(letter)


def _key(letter):
    cylinder(ORIGIN, 0.005, 0.012, STEEL, sides=10)
    rim = [(0.006, 0.01), (0.0215, 0.011), (0.0215, 0.019), (0.0185, 0.019), (0.0185, 0.016)]
    lathe(ORIGIN, rim, CHROME, capped=False, bevel=0.001, sides=28)
    cylinder((0, -0.012, 0), 0.0187, 0.005, BLACK_PAINT, bevel=0, sides=28)
    lettering(letter, (0, -0.017, 0), 0.019, Plain((0.8, 0.74, 0.58), 0.5))
    with part(f"key {letter} lit", hidden=True):
        cylinder((0, -0.012, 0), 0.0186, 0.006, Plain(SIGNAL_AMBER, glow=2.2), bevel=0, sides=28)
        lettering(letter, (0, -0.018, 0), 0.019, BLACK_PAINT)


def repeater():
    with part("repeater"):
        box((0, -0.03, 0), (0.12, 0.06, 0.12), IRON)
        with at((0, -0.13, 0), (10, 0, -8)):
            box((0, 0, -0.01), (0.34, 0.17, 0.3), CREAM_PAINT, 0.025)
            sign("OPS REPEATER", (0, -0.085, -0.13), (0.18, 0.028), 0.013)
            with at((0, -0.085, 0.012)):
                screen_bezel(_REPEATER_SIZE)
                for number in range(1, NOTE_COUNT + 1):
                    note = written(f"note{number}")
                    with part(f"note {number}", hidden=True):
                        screen_picture(
                            _REPEATER_SIZE, text_screen(note["title"], note["lines"], 17)
                        )
