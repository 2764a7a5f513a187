"""The signs as Lusk knew them: their glyphs, their names, and their stars joined up.

The book on Farrow's bunk, the mural on the far wall and the photograph over Lusk's bunk all draw
them from here, so that the three agree.
"""

from kit import fonts
from kit.drawing import Drawing
from kit.writing import HANDS, written

#: Each sign by its tube, from the left: glyph, name, and its stars in a square from -1 to 1 (y up),
#: with the pairs of stars that its lines join.
SIGNS = (
    ("\N{ARIES}", "Ram", [(-0.8, -0.6), (0.8, -0.6), (0, 0.8)], [(0, 1), (1, 2), (2, 0)]),
    (
        "\N{TAURUS}",
        "Bull",
        [(-0.9, 0.9), (-0.45, 0.0), (0, -0.9), (0.45, 0.0), (0.9, 0.9)],
        [(0, 1), (1, 2), (2, 3), (3, 4)],
    ),
    (
        "\N{GEMINI}",
        "Twins",
        [(-0.5, 0.9), (-0.5, 0), (-0.5, -0.9), (0.5, 0.9), (0.5, 0), (0.5, -0.9)],
        [(0, 1), (1, 2), (3, 4), (4, 5)],
    ),
    (
        "\N{CANCER}",
        "Crab",
        [(-0.8, 0.9), (0.8, 0.9), (0, 0), (0, -0.9)],
        [(0, 2), (1, 2), (2, 3)],
    ),
    (
        "\N{LEO}",
        "Lion",
        [(-0.7, 0.2), (0.1, 0.2), (0.1, -0.6), (-0.7, -0.6), (0.9, 0.9)],
        [(0, 1), (1, 2), (2, 3), (3, 0), (1, 4)],
    ),
    (
        "\N{SCORPIUS}",
        "Scorpion",
        [(0.5, 0.95), (0.5, 0.4), (0.5, -0.15), (0.35, -0.7), (-0.2, -0.9), (-0.7, -0.5)],
        [(0, 1), (1, 2), (2, 3), (3, 4), (4, 5)],
    ),
    (
        "\N{PISCES}",
        "Fishes",
        [(-0.95, 0.8), (-0.5, -0.8), (0, 0.4), (0.5, -0.8), (0.95, 0.8)],
        [(0, 1), (1, 2), (2, 3), (3, 4)],
    ),
)
#: The line of the mural, from the sand, on which each sign's stars stand.
LINES = (5, 2, 7, 4, 1, 6, 2)
#: The mural's figures from the left, by sign; None is where the paint went over it.
MURAL_ORDER = (6, 4, 2, None, 0, 1)


def stars(drawing, sign, centre, size, colour, dot=None):
    """A sign's stars and the lines that join them."""
    _, _, points, joins = SIGNS[sign]
    x, y = centre
    placed = [(x + px * size, y - py * size) for px, py in points]
    for a, b in joins:
        drawing.line([placed[a], placed[b]], size * 0.07, colour)
    for point in placed:
        drawing.circle(point, dot or size * 0.14, colour)


def wave(drawing, y, width, colour, thickness, left=0, phase=0.0):
    """A painted line of sea, gently wavy."""
    import math

    points = [
        (left + x, y + math.sin(x / width * 9 + phase) * 4) for x in range(0, int(width) + 1, 4)
    ]
    drawing.line(points, thickness, colour)


_SEA = "#0c1a38"
_PAINT = "#f2d48a"


def line_height(line, top, bottom):
    """Where a line of the sea lies, from the sand at 1 to the boat at 7."""
    return bottom - (line - 1) / 6 * (bottom - top)


def _painted_sea(size, top, bottom, thickness, boat_inset):
    """Seven wavy lines from the sand up, and the boat on the highest."""
    width, height = size
    picture = Drawing(width, height, _SEA)
    for line in range(1, 8):
        wave(picture, line_height(line, top, bottom), width, "#6f8fc8", thickness, phase=line)
    _sand(picture, bottom, width)
    _boat(picture, (width - boat_inset, line_height(7, top, bottom)))
    return picture


def mural():
    """Lusk's sea and sky, the seven lines with a figure of stars on one for each sign."""
    width, height = 600, 300
    top, bottom = 40, 250
    picture = _painted_sea((width, height), top, bottom, 3, 70)
    places = [60 + 96 * n for n in range(6)]
    for x, sign in zip(places, MURAL_ORDER):
        if sign is None:
            _splash(picture, x, height)
            continue
        stars(picture, sign, (x, line_height(LINES[sign], top, bottom)), 15, _PAINT, 3.2)
    text, (font, colour) = written("muralCaption"), HANDS["lusk"]
    picture.text((width / 2, 285), text["lines"][0], 13, "#f4efe0", font)
    return picture


def _sand(picture, bottom, width):
    picture.rectangle((0, bottom + 4), (width, 30), "#b8925a")
    for x in range(20, width, 55):
        picture.circle((x, bottom + 14), 5, "#efe3c8")
        picture.line([(x - 5, bottom + 14), (x + 5, bottom + 14)], 1.2, "#b8925a")


def _boat(picture, base):
    x, y = base
    picture.polygon([(x - 30, y - 4), (x + 30, y - 4), (x + 20, y + 6), (x - 20, y + 6)], "#c84a2a")
    picture.line([(x, y - 4), (x, y - 40)], 2, "#efe3c8")
    picture.polygon([(x + 2, y - 38), (x + 24, y - 10), (x + 2, y - 10)], "#efe3c8")


def _splash(picture, x, height):
    import random

    pick = random.Random(7)
    picture.rectangle((x - 42, 0), (84, height - 30), "#7a7a78", radius=18)
    for _ in range(14):
        picture.circle(
            (x + pick.uniform(-60, 60), pick.uniform(10, height - 40)),
            pick.uniform(5, 14),
            "#7a7a78",
        )
    text, (font, colour) = written("muralApology"), HANDS["renwick"]
    picture.text((x, height / 2), text["lines"][0], 9, colour, font, slant=80)


def snapshot():
    """Lusk's photograph of the part of the mural that the paint later covered."""
    width, height = 150, 110
    photo = Drawing(width, height, "#f4f0e6")
    inner = Drawing(130, 78, _SEA)
    top, bottom = 12, 70
    for line in (6, 5, 4):
        y = top + (6 - line) / 2 * (bottom - top)
        wave(inner, y, 130, "#6f8fc8", 2.5, phase=line)
    rows = {6: top, 5: (top + bottom) / 2, 4: bottom}
    stars(inner, 5, (50, rows[6] - 2), 12, _PAINT, 2.4)
    stars(inner, 3, (62, rows[4] - 2), 11, _PAINT, 2.4)
    stars(inner, 0, (128, rows[5] - 2), 13, _PAINT, 2.6)
    photo.inset((10, 8), 130, inner)
    text, (font, colour) = written("snapshot"), HANDS["lusk"]
    photo.text((width / 2, 100), text["lines"][0], 9, colour, font)
    photo.age(0.3)
    return photo


def star_book_pages():
    """The two open pages of "Know your stars": four signs on the left, three on the right."""
    text = written("starBook")
    pages = []
    for page, signs in enumerate(((0, 1, 2, 3), (4, 5, 6))):
        leaf = Drawing(150, 200, "#efe6cf")
        if page == 0:
            leaf.text((75, 14), text["title"], 10, "#1c1a1e", fonts.SIGN)
        else:
            leaf.paragraph((12, 14), text["lines"][0], 6.5, 126, "#1c1a1e", fonts.BOOK)
        for row, sign in enumerate(signs):
            glyph, name = SIGNS[sign][:2]
            y = 42 + row * 44
            leaf.text((22, y), glyph, 22, "#1c1a1e", fonts.SYMBOLS)
            leaf.text((48, y), name.upper(), 9, "#1c1a1e", fonts.SIGN, "lm")
            stars(leaf, sign, (118, y), 15, "#1c2a66", 2.2)
        leaf.age(0.3)
        pages.append(leaf)
    return pages


def zodiac_board():
    """The board behind the tubes: the same seven lines, sand and boat, and nothing else."""
    top, bottom = 26, 170
    return _painted_sea((300, 200), top, bottom, 2.5, 30), (top, bottom)
