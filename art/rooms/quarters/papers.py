"""Lusk's papers: the diet sheet, its yellow note, and the pot that heads both it and the cupboard."""

from kit.drawing import Drawing
from kit.writing import HANDS, written

_SHEET = (210, 297)


def steaming_pot(drawing, centre, size, colour):
    """A round pot on a flame, with three curls of steam."""
    x, y = centre
    drawing.rectangle((x - size, y - size * 0.5), (size * 2, size * 1.1), colour, radius=size * 0.3)
    drawing.line(
        [(x - size * 1.25, y - size * 0.5), (x + size * 1.25, y - size * 0.5)], size * 0.12, colour
    )
    for offset in (-0.6, 0, 0.6):
        left = x + offset * size
        curl = [
            (left, y - size * 0.7),
            (left - size * 0.2, y - size),
            (left + size * 0.15, y - size * 1.3),
            (left, y - size * 1.6),
        ]
        drawing.line(curl, size * 0.08, colour)


def diets():
    text, (font, colour) = written("diets"), HANDS["lusk"]
    sheet = Drawing(*_SHEET, "#efe6cf")
    steaming_pot(sheet, (105, 62), 22, colour)
    sheet.text((105, 108), text["title"], 15, colour, font)
    for row, line in enumerate(text["lines"]):
        sheet.text((20, 145 + row * 26), line, 11, colour, font, "ls")
    sheet.age(0.5)
    return sheet


def diets_note():
    text, (font, colour) = written("dietsNote"), HANDS["lusk"]
    note = Drawing(120, 120, "#f1d64a")
    note.paragraph((9, 24), "\n".join(text["lines"]), 10, 104, colour, font, pitch=1.25)
    note.age(0.3)
    return note
