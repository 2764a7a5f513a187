"""The crew's pocket tape recorder."""

from kit import fonts
from kit.drawing import Drawing, text_width
from kit.geometry import ORIGIN, circle, rectangle, spread
from kit.lettering import lettering
from kit.materials import (
    ALARM_RED,
    BLACK_PAINT,
    CHROME,
    RED_PLASTIC,
    RUBBER,
    SIGNAL_GREEN,
    WARM_WHITE,
    Grained,
    Plain,
    Worn,
)
from kit.fittings import indicator, rivets
from kit.paper import sheet
from kit.scene import area_light, at, camera, part
from kit.shapes import box, cylinder, ring, slab, tube
from kit.writing import HANDS

_WIDTH, _THICKNESS, _HEIGHT = 0.2, 0.036, 0.115
_CASE = Grained((0.035, 0.033, 0.034), (0.015, 0.014, 0.016), (0.04, 0.04, 0.04), 0.45, 0.0002)
_FASCIA = Worn((0.5, 0.5, 0.47), metallic=0.45, roughness=0.42, wear=0.3)
_IVORY = Plain((0.7, 0.66, 0.55), 0.35)
_TAPE = Plain((0.09, 0.035, 0.012), 0.25)
_KEYS = ("\N{BLACK CIRCLE}", "◀◀", "\N{BLACK RIGHT-POINTING TRIANGLE}", "▶▶", "\N{BLACK SQUARE}")
_PLAY_KEY = 2


def dictaphone(name, label, hand, label_size=None):
    """It lies on its back against the wall, so turn it `FACE_UP` for a table.

    `label` is written on its tape, as the part `{name} tape label`, and `label_size` makes a short
    one larger where it has to be read from afar. It comes with a camera `name` and a hidden
    `{name} light`.
    """
    with part(name):
        box((0, -_THICKNESS / 2, 0), (_WIDTH, _THICKNESS, _HEIGHT), _CASE, 0.008)
        strap = [(0.1, -0.012, 0.04), (0.15, -0.004, 0.055), (0.17, -0.003, -0.01)]
        strap += [(0.135, -0.003, -0.02), (0.125, -0.006, 0.025), (0.1, -0.012, 0.034)]
        tube(strap, 0.0025, RUBBER, 0.03, sides=8)
        with at((0, -_THICKNESS, 0)):
            window = rectangle(0.108, 0.062, (-0.034, 0.016))
            slab(ORIGIN, rectangle(_WIDTH - 0.014, _HEIGHT - 0.014), 0.004, _FASCIA, [window])
            with at((-0.034, 0, 0.016)):
                _cassette(name, label, hand, label_size)
            with at((0.058, -0.004, 0)):
                _speaker_and_lamps(name)
            for number, (symbol, x) in enumerate(zip(_KEYS, spread(len(_KEYS), 0.022))):
                with at((x - 0.034, -0.004, -0.034)):
                    with part(f"{name} play key" if number == _PLAY_KEY else None):
                        box((0, -0.004, 0), (0.02, 0.01, 0.022), _CASE if number else RED_PLASTIC)
                        lettering(symbol, (0, -0.009, 0), 0.007, _IVORY, fonts.SYMBOLS, spacing=0)
    camera(name, (0.04, -0.62, -0.27), (0.008, -0.03, -0.004), view_height=0.235)
    with part(f"{name} light", hidden=True):
        area_light((-0.45, -0.45, 0.05), ORIGIN, WARM_WHITE, 3, size=0.35)


def _cassette(name, label, hand, size):
    font, colour = HANDS[hand]
    paper = Drawing(100, 20, "#e9dfc2")
    paper.rectangle((0, 17), (100, 3), "#c2501c")
    size = size or min(10.5, 900 / text_width(label, 10, font))
    paper.text((50, 9), label, size, colour, font, weight=0.15)
    with part(f"{name} tape label"):
        sheet((0, 0, 0.018), paper, 0.1, curl=0)
    for x, wound in ((-0.025, 0.017), (0.025, 0.012)):
        cylinder((x, 0, -0.011), wound, 0.001, _TAPE, bevel=0)
        ring((x, -0.001, -0.011), 0.0065, 0.0016, _IVORY, sides=20)
        rivets(circle(0.004, 6) + (x, -0.011), _IVORY, 0.0012, -0.001)


def _speaker_and_lamps(name):
    lettering("MEMOVOX", (0, 0, 0.042), 0.0062, BLACK_PAINT, fonts.POSTER)
    for z in spread(9, 0.0056):
        box((0, 0, z + 0.008), (0.054, 0.001, 0.003), BLACK_PAINT)
    lamps = ((-0.015, "BATT", ALARM_RED, "battery"), (0.015, "PLAY", SIGNAL_GREEN, "play lamp"))
    for x, word, colour, lit in lamps:
        indicator((x, 0, -0.029), 0.0046, colour, f"{name} {lit}")
        lettering(word, (x, 0, -0.042), 0.0042, BLACK_PAINT)
    rivets([(0.031, 0.046), (0.031, -0.046)], CHROME, 0.0018)
