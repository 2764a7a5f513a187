"""Farrow's desk: the crossword she set for Aune, its question screen, and her note."""

from kit.geometry import FACE_UP, ORIGIN, rectangle
from kit.lettering import lettering
from kit.materials import STEEL, WARM_WHITE, WOOD, Plain, Printed
from kit.paper import DEAD_SCREEN, flat_face, sheet
from kit.scene import area_light, at, camera, part
from kit.shapes import box, tube
from rooms.lab import papers
from rooms.lab.palette import CONSOLE

TOP = 0.76
#: How wide the crossword's sheet is, in metres.
SHEET_WIDTH = 0.36
QUESTIONS = len(papers.STARTS)
_SCREEN = (0.22, 0.1375)
_TILT = (-10, 0, 0)


def _sheet_point(x, y, drawing):
    """A point of a drawing on the sheet, in metres from its centre: x to the right, y away."""
    height = SHEET_WIDTH * drawing.height / drawing.width
    return (x / drawing.width - 0.5) * SHEET_WIDTH, (0.5 - y / drawing.height) * height


def desk():
    with part("desk"):
        box((0, 0, 0.74), (1.4, 0.7, 0.04), WOOD, 0.01)
        for x, y in rectangle(1.3, 0.6):
            tube([(x, y, 0), (x, y, 0.72)], 0.02, STEEL)
    with at((0.12, -0.05, TOP + 0.001)):
        _crossword()
    with at((0.43, -0.17, TOP + 0.002), (0, 0, 9)), part("crossword note"):
        sheet(ORIGIN, papers.crossword_note(), 0.17, FACE_UP, curl=0.02)
    with at((-0.45, 0.15, TOP)), part("question screen"):
        _question_screen()
    # Wide enough that the note and the screen stay clear of the edges of a squarer screen.
    camera("desk", (0.0, -1.07, TOP + 0.84), (0.01, -0.02, TOP), view_height=0.7)
    with part("desk light", hidden=True):
        area_light((-0.3, -0.5, TOP + 0.9), (0, 0, TOP), WARM_WHITE, 9, size=0.8)


def _crossword():
    grid = papers.crossword()
    with part("crossword"):
        sheet(ORIGIN, grid, SHEET_WIDTH, FACE_UP, curl=0.004)
    for row, column in papers.squares():
        x, y = _sheet_point(*papers.square_centre(row, column), grid)
        with at((x, y, 0.002)), part(f"square {row} {column}", hidden=True):
            size = papers.SQUARE / grid.width * SHEET_WIDTH * 0.9
            box(ORIGIN, (size, size, 0.0004), Plain((0.9, 0.9, 0.9)), 0.0001)
    camera("crossword grid", (0, -0.03, 0.55), (0, 0, 0), view_height=0.27)
    with part("crossword light", hidden=True):
        area_light((-0.15, -0.25, 0.6), ORIGIN, WARM_WHITE, 5, size=0.6)


def _question_screen():
    with at((0, 0, 0.13), _TILT):
        box(ORIGIN, (0.3, 0.2, 0.26), CONSOLE, 0.015)
        with at((0, -0.101, 0.035)):
            flat_face(_SCREEN, DEAD_SCREEN)
            for number in range(1, QUESTIONS + 1):
                with at((0, -0.0005, 0)), part(f"question {number}", hidden=True):
                    flat_face(_SCREEN, Printed(papers.question_screen(number), 0.16, 2.0))
        for number in range(1, QUESTIONS + 1):
            x = (number - (QUESTIONS + 1) / 2) * 0.024
            with at((x, -0.1, -0.075)):
                with part(f"question key {number}"):
                    box((0, -0.004, 0), (0.018, 0.008, 0.018), Plain((0.05, 0.06, 0.06)), 0.002)
                    lettering(str(number), (0, -0.0085, 0), 0.008, Plain((0.85, 0.9, 0.8)))
                with part(f"question key {number} lit", hidden=True):
                    box((0, -0.0045, 0), (0.0185, 0.008, 0.0185), Plain((1, 0.6, 0.2), glow=3))
                    lettering(str(number), (0, -0.009, 0), 0.008, Plain((0.1, 0.05, 0)))
    camera("questions", (0.0, -0.75, 0.2), (0, -0.1, 0.12), view_height=0.3)
    with part("questions light", hidden=True):
        area_light((0.2, -0.6, 0.5), (0, 0, 0.12), WARM_WHITE, 3, size=0.5)
