"""What is written, printed and shown on screens in the lab."""

import math

from kit import fonts
from kit.drawing import INK, NOTHING, RED_INK, Drawing, wrapped
from kit.writing import HANDS, PENCIL_GREY, written

#: Farrow's crossword for Aune, row by row; a dot is a square with no letter.
GRID = (
    "....ERROR...",
    "SWIM...R.K..",
    "..D.R..A.EEL",
    "..ELEVEN.T..",
    "..A.E..G.TEA",
    "....F.PELL.N",
    ".........E.D",
)
#: Where each question's answer begins, (row, column) from 1, by its number.
STARTS = {
    1: (4, 3, "across"),
    2: (1, 8, "down"),
    3: (6, 7, "across"),
    4: (5, 10, "across"),
    5: (1, 5, "across"),
    6: (2, 1, "across"),
    7: (2, 10, "down"),
    8: (2, 3, "down"),
    9: (3, 10, "across"),
    10: (5, 12, "down"),
    11: (3, 5, "down"),
}
#: Letters already in, in red biro.
GIVEN = ((4, 6), (2, 10), (6, 7), (7, 12))
#: The ringed squares, in the order of their red numbers.
RINGED = ((2, 2), (5, 3), (1, 9), (2, 4), (4, 10), (1, 8), (5, 5), (2, 1))
#: A square of the grid, in the drawing's units.
SQUARE = 40
GRID_ORIGIN = (20, 20)


def squares():
    """Every square that takes a letter, as (row, column) from 1, in reading order."""
    return [
        (row, column)
        for row, line in enumerate(GRID, 1)
        for column, letter in enumerate(line, 1)
        if letter != "."
    ]


def answer(number):
    row, column, way = STARTS[number]
    letters = ""
    while row <= len(GRID) and column <= len(GRID[0]) and GRID[row - 1][column - 1] != ".":
        letters += GRID[row - 1][column - 1]
        row, column = (row, column + 1) if way == "across" else (row + 1, column)
    return letters


def crossword():
    """The grid on its sheet: black squares, numbers, and the red rings with their numbers."""
    width = GRID_ORIGIN[0] * 2 + SQUARE * len(GRID[0])
    height = GRID_ORIGIN[1] * 2 + SQUARE * len(GRID)
    page = Drawing(width, height, "#ebe3cc")
    left, top = GRID_ORIGIN
    for row, line in enumerate(GRID):
        for column, letter in enumerate(line):
            corner = (left + column * SQUARE, top + row * SQUARE)
            fill = "#f6f1e2" if letter != "." else "#1d1c20"
            page.rectangle(corner, (SQUARE, SQUARE), fill, INK, 1.2)
    for number, (row, column, _) in STARTS.items():
        corner = (left + (column - 1) * SQUARE, top + (row - 1) * SQUARE)
        page.text((corner[0] + 3, corner[1] + 3), str(number), 9, INK, fonts.BOOK_BOLD, "la")
    for number, (row, column) in enumerate(RINGED, 1):
        centre = (left + (column - 0.5) * SQUARE, top + (row - 0.5) * SQUARE)
        page.circle((centre[0] - 3, centre[1] - 3), SQUARE * 0.33, None, RED_INK, 2)
        corner = (centre[0] + SQUARE / 2 - 2, centre[1] + SQUARE / 2 - 2)
        page.text(corner, str(number), 13, RED_INK, fonts.SCREEN, "rs", weight=0.4)
    page.age(0.35)
    return page


def square_centre(row, column):
    """In the drawing's units, from its top-left corner."""
    left, top = GRID_ORIGIN
    return left + (column - 0.5) * SQUARE, top + (row - 0.5) * SQUARE


def crossword_note():
    text, (font, colour) = written("crosswordNote"), HANDS["farrow"]
    note = Drawing(220, 130, "#f2e9a9")
    # Each line as wrapped, under the one before: a fixed pitch let a long line run into the next.
    baseline = 28
    for line in text["lines"]:
        for part in wrapped(line, 196, 13, font):
            note.text((12, baseline), part, 13, colour, font, "ls")
            baseline += 17
        baseline += 7
    note.age(0.3)
    return note


def question_screen(number):
    """One question as the panel shows it: its number, its way and the length of its answer."""
    font, colour = HANDS["screen"]
    screen = Drawing(400, 250, "#03170c")
    _, _, way = STARTS[number]
    screen.rectangle((20, 20), (360, 44), colour)
    screen.text((200, 43), f"{number} {way.upper()} ({len(answer(number))})", 26, "#03170c", font)
    question = written("crosswordQuestions")["lines"][number - 1]
    screen.paragraph((30, 115), question, 24, 340, colour, font, pitch=1.4)
    screen.text((200, 222), f"{number:02d}/{len(STARTS)}", 14, colour, font)
    screen.phosphor()
    return screen


def _paragraphs(page, lines, start, width, spacing, colour, font):
    """Each line wrapped as a paragraph of its own; `spacing` is the size, the pitch and the gap
    after a paragraph. Returns the next baseline."""
    (x, baseline), (size, pitch, gap) = start, spacing
    for line in lines:
        for part in wrapped(line, width, size, font):
            page.text((x, baseline), part, size, colour, font, "ls")
            baseline += pitch
        baseline += gap
    return baseline


def lab_book_page(name, side):
    """One side of the open lab book; the rings cross its gutter, half on each page."""
    text = written(name)
    font, colour = HANDS[text["hand"]]
    page = Drawing(230, 320)
    for y in range(40, 290, 13):
        page.line([(10, y), (222, y)], 0.25, "#a9b4ae")
    page.text((115, 26), text["title"], 17, colour, font)
    _paragraphs(page, text["lines"], (16, 52), 196, (10.5, 13, 4), colour, font)
    gutter = (230 if side < 0 else 0, 240)
    for number in range(1, 6):
        page.circle(gutter, 11 * number, None, PENCIL_GREY, 1.0)
    page.circle(gutter, 3.5, PENCIL_GREY)
    if side > 0:
        for number in range(1, 6):
            page.text((11 * number - 3, 243 + 2), str(number), 7, PENCIL_GREY, fonts.PENCIL, "mm")
    page.age(0.5)
    return page


def poster():
    """The tube's safety poster, with Renwick's pencilled remark across its foot."""
    text = written("poster")
    font, colour = HANDS["print"]
    page = Drawing(260, 340, "#e9dfc2")
    page.rectangle((8, 8), (244, 324), None, "#1f4b8a", 3)
    page.text((130, 32), text["title"], 22, "#1f4b8a", fonts.POSTER)
    centre, radius = (112, 112), 56
    page.circle(centre, radius, None, "#6f6a5c", 4)
    for number, letter in enumerate("ABCDEFG"):
        angle = math.radians(number * 360 / 7)
        station = (centre[0] + radius * math.sin(angle), centre[1] - radius * math.cos(angle))
        page.circle(station, 13, "#1f4b8a")
        page.text(station, letter, 14, "#f3ecd8", fonts.POSTER)
    page.text(centre, "?", 48, RED_INK, fonts.POSTER)
    _smiling_capsule(page, (215, 120))
    baseline = _paragraphs(page, text["lines"], (22, 198), 216, (10, 12.5, 3), colour, font)
    remark = written("posterRemark")
    hand, grey = HANDS[remark["hand"]]
    for row, part in enumerate(wrapped(remark["lines"][0], 200, 11, hand)):
        page.text((30 + row * 6, baseline + 10 + row * 14), part, 11, grey, hand, "ls", slant=4)
    page.age(0.45)
    return page


def _smiling_capsule(page, centre):
    x, y = centre
    page.rectangle((x - 14, y - 30), (28, 60), "#c9a24a", INK, 1.2, radius=10)
    page.rectangle((x - 14, y - 12), (28, 24), "#bfe3e0", INK, 1.0)
    page.circle((x - 5, y - 3), 1.8, INK)
    page.circle((x + 5, y - 3), 1.8, INK)
    page.line([(x - 6, y + 4), (x, y + 7), (x + 6, y + 4)], 1.2, INK)


def cabinet_plate():
    text = written("cabinetPlate")
    font, colour = HANDS["print"]
    plate = Drawing(300, 84, "#d8cda8")
    plate.text((150, 20), text["title"], 22, colour, fonts.STENCIL)
    for row, line in enumerate(wrapped(text["lines"][0], 280, 17, font)):
        plate.text((150, 46 + row * 21), line, 17, colour, font)
    return plate


def chest_lid():
    text = written("chestLid")
    font, colour = HANDS[text["hand"]]
    lid = Drawing(300, 60, NOTHING)
    lid.text((150, 32), text["lines"][0], 24, colour, font, slant=4)
    return lid


def slider_face(letter):
    """The top of a slider: its letter in a red ring, as on the crossword."""
    face = Drawing(60, 60, "#b98a55")
    face.circle((30, 30), 26, None, RED_INK, 3)
    face.text((30, 31), letter, 36, INK, fonts.SIGN)
    return face


def station_face(letter):
    """An enamel boss of the lock, with a station's letter."""
    face = Drawing(60, 60, "#1f4b8a")
    face.circle((30, 30), 27, None, "#e9dfc2", 2.5)
    face.text((30, 31), letter, 30, "#f3ecd8", fonts.POSTER)
    return face
