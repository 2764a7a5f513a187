"""Things that carry a drawing: sheets, pages, framed pictures and screens."""

import numpy as np

from kit.drawing import Drawing
from kit.geometry import ORIGIN, rectangle
from kit.materials import BRASS, IRON, PAPER, Plain, Printed
from kit.scene import at
from kit.shapes import box, lathe, slab, surface
from kit.writing import HANDS

_SCREEN_GROUND = "#03170c"
DEAD_SCREEN = Plain((0.012, 0.022, 0.02), roughness=0.14)


def sheet(centre, drawing, width, turn=ORIGIN, curl=0.01, roughness=0.75):
    """A sheet of paper whose corners lift by about `curl` of its width."""
    height = width * drawing.height / drawing.width

    def shape(u, v):
        lift = (2 * u - 1) ** 2 * (0.4 + (2 * v - 1) ** 2) + 0.2 * (1 + np.sin(v * 7 + u * 3))
        return (u - 0.5) * width, -0.0006 - lift * curl * width, (v - 0.5) * height

    surface(centre, shape, Printed(drawing, roughness), turn)


def book_page(side, size, material, lift=1, overhang=0.0):
    """A page that rises out of the gutter: the left for `side` -1, and the right for 1.

    `lift` is its height in the stack, from 0 to 1.
    """
    width, height = size

    def shape(u, v):
        from_spine = u if side > 0 else 1 - u
        arch = (1 - np.exp(-from_spine * 11)) * (1 - 0.45 * from_spine)
        x = (u - 0.5) * width + side * overhang * from_spine
        return x, -0.022 * lift * arch - 0.001 * lift, (v - 0.5) * (height + overhang / 2)

    surface(ORIGIN, shape, material, steps=32)


def book_leaves(side, size):
    """The stack under a `book_page`."""
    for leaf in range(6):
        book_page(side, size, PAPER, leaf / 7, overhang=(6 - leaf) * 0.0011)


def framed_picture(centre, drawing, width, material=BRASS, turn=ORIGIN):
    height, moulding = width * drawing.height / drawing.width, width * 0.09
    with at(centre, turn):
        outside = rectangle(width + 2 * moulding, height + 2 * moulding)
        slab(ORIGIN, outside, moulding, material, [rectangle(width, height)])
        box(ORIGIN, (width, 0.002, height), IRON)
        sheet((0, -0.002, 0), drawing, width, curl=0, roughness=0.3)


def flat_face(size, material):
    """A flat rectangle, such as a `Panel` of a stage puts its drawings on."""
    surface(ORIGIN, lambda u, v: ((u - 0.5) * size[0], 0, (v - 0.5) * size[1]), material, steps=1)


def screen_bezel(size, material=IRON):
    """A rounded surround and the dead glass of a tube of `size` (width, height)."""
    corner = min(size) * 0.14
    stretch = tuple(np.divide(size, 2) - corner)
    profile = np.array([(1.55, 0), (1.45, 0.8), (1.05, 0.8), (0.85, 0.05)]) * corner
    lathe(ORIGIN, profile, material, stretch=stretch, capped=False)
    _tube_face(size, DEAD_SCREEN, 0)


def screen_picture(size, drawing, glow=2.0):
    """What the tube in a `screen_bezel` shows. Put it in a hidden part."""
    _tube_face(size, Printed(drawing, 0.16, glow), 0.0006)


def _tube_face(size, material, proud):
    def shape(u, v):
        bulge = min(size) * (0.1 - 0.14 * ((u - 0.5) ** 2 + (v - 0.5) ** 2))
        return (u - 0.5) * size[0], -bulge - proud, (v - 0.5) * size[1]

    surface(ORIGIN, shape, material)


def text_screen(title, lines, size=13):
    """A page of green text, 400 by 300."""
    font, colour = HANDS["screen"]
    screen = Drawing(400, 300, _SCREEN_GROUND)
    screen.rectangle((28, 26), (344, 34), colour)
    screen.text((200, 43), title, 24, _SCREEN_GROUND, font)
    screen.paragraph((30, 92), "\n".join(lines), size, 340, colour, font, pitch=1.45)
    screen.phosphor()
    return screen
