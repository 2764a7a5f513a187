"""What the computer and the card punch show. Corners are measured from a screen's top left."""

import functools

import numpy as np

from kit import fonts
from kit.drawing import NOTHING, Drawing
from kit.writing import written

COMPUTER_SIZE = (400, 300)
GREEN, _DIM_GREEN, _GREEN_GROUND = "#7dffab", "#1c6a3c", "#052012"
NOTE_COUNT = 4
DIGIT_CENTRES = [(x, 152) for x in (120, 200, 280)]
ARROW_SIZE = (56, 38)
BANNER_CORNER = (40, 246)
BUTTON_SIZE = (112, 32)
MENU_BUTTONS = {"notes": ("NOTES", 22), "work": ("SCHEDULE", 144), "exit": ("LOG OUT", 266)}
PAGE_BUTTONS = {
    "leftButton": ("< PREV", 22),
    "backButton": ("MENU", 144),
    "rightButton": ("NEXT >", 266),
}
BUTTON_TOP = 252
_SLICE_SIZE = (54, 150)
_SURVEY_CORNER = (38, 58)
_LEVEL_PITCH, _FLOOR = 15, 138
#: Each disk's digits, and the level of the seabed at even steps across it.
_SLICES = {
    1: ("05", (3, 3.9, 4.6, 5.1, 5.3, 5.2, 5.0, 4.9, 5)),
    2: ("48", (6, 5.95, 5.4, 5.5, 4.9, 5.0, 4.4, 4.45, 4)),
    3: ("17", (2, 1.7, 1.4, 1.3, 1.5, 2.2, 2.4, 1.2, 1)),
    4: ("73", (0, 0.1, 0.9, 1.8, 2.3, 2.55, 2.7, 2.8, 3)),
    5: ("26", (4, 3.7, 3.4, 3.1, 2.85, 2.6, 2.4, 2.2, 2)),
    6: ("91", (5, 5.3, 5.7, 6.05, 6.25, 6.3, 6.25, 6.15, 6)),
}

PUNCH_SIZE = (400, 200)
AMBER, _DIM_AMBER, _AMBER_GROUND = "#ffbe55", "#8a5412", "#241202"
SLOT_SIZE = (41, 48)
_TIMETABLE_CORNER = (103, 44)
#: The corner of each answer to the question, and of the line from it to its button.
ANSWERS = {1: ("YES", (50, 122), (20, 138)), 2: ("NO", (270, 122), (350, 138))}


def _page(title):
    screen = Drawing(*COMPUTER_SIZE, _GREEN_GROUND)
    screen.rectangle((22, 16), (356, 30), GREEN)
    screen.text((200, 31), title, 21, _GREEN_GROUND, fonts.SCREEN)
    return screen


def _finished(screen, buttons=()):
    for word, x in buttons:
        screen.rectangle((x, BUTTON_TOP), BUTTON_SIZE, outline=GREEN, thickness=1.6)
        screen.text(
            np.add((x, BUTTON_TOP), np.divide(BUTTON_SIZE, 2)).tolist(),
            word,
            16,
            GREEN,
            fonts.SCREEN,
        )
    screen.phosphor(140)
    return screen


def arrow_corner(centre, direction):
    return (centre[0] - ARROW_SIZE[0] / 2, centre[1] + (-78 if direction == "up" else 40))


def _triangle(direction, corner=(0, 0)):
    base, tip = (32, 6) if direction == "up" else (6, 32)
    return np.add([(8, base), (48, base), (28, tip), (8, base), (48, base)], corner).tolist()


@functools.cache
def lock():
    screen = _page("ENTER PIN")
    for x, y in DIGIT_CENTRES:
        screen.rectangle((x - 28, y - 34), (56, 68), outline=GREEN, thickness=2)
        for direction in ("up", "down"):
            screen.polygon(_triangle(direction, arrow_corner((x, y), direction)), "#3cb56a")
    screen.text((200, 264), "FAILED ATTEMPTS ARE LOGGED", 13, "#3cb56a", fonts.SCREEN)
    return _finished(screen)


@functools.cache
def lit_arrow(direction):
    arrow = Drawing(*ARROW_SIZE, NOTHING)
    arrow.polygon(_triangle(direction), "#e2ffec")
    return arrow


def lit_button(word, size=BUTTON_SIZE, colour=GREEN, ground=_GREEN_GROUND, letters=16):
    button = Drawing(*size, colour)
    button.text((size[0] / 2, size[1] / 2), word, letters, ground, fonts.SCREEN)
    return button


def log_in_banner():
    return lit_button("PIN ACCEPTED: LOG IN", (320, 36))


def slice_corner(drive):
    return (_SURVEY_CORNER[0] + (drive - 1) * _SLICE_SIZE[0], _SURVEY_CORNER[1])


@functools.cache
def menu():
    screen = _page("SEABED SURVEY")
    left, top = _SURVEY_CORNER
    width, height = _SLICE_SIZE
    for level in range(7):
        y = top + _FLOOR - level * _LEVEL_PITCH
        screen.line([(14, y), (386, y)], 0.7, _DIM_GREEN)
    for drive in range(1, 7):
        x, _ = slice_corner(drive)
        screen.rectangle((x, top), _SLICE_SIZE, outline=_DIM_GREEN, thickness=1)
        screen.text((x + width / 2, top + height + 14), f"DRIVE {drive}", 9.5, GREEN, fonts.SCREEN)
        screen.text((x + width / 2, top + 18), "NO DISK", 9.5, "#3cb56a", fonts.SCREEN)
    for letter, x, level in (("W", 14, 0), ("E", left + 6 * width, 1)):
        surface = _FLOOR - level * _LEVEL_PITCH
        screen.rectangle((x, top + surface), (24, height - surface), "#3fd078")
        screen.text((x + 12, top + 20), letter, 20, GREEN, fonts.SCREEN)
    return _finished(screen, MENU_BUTTONS.values())


@functools.cache
def survey_slice(disk):
    digits, levels = _SLICES[disk]
    width, height = _SLICE_SIZE
    picture = Drawing(width, height, NOTHING)
    picture.rectangle((2, 2), (width - 4, 32), _GREEN_GROUND)
    picture.text((width / 2, 17), digits, 27, GREEN, fonts.SCREEN)
    across = np.linspace(0, width, len(levels))
    seabed = np.column_stack([across, _FLOOR - np.multiply(levels, _LEVEL_PITCH)]).tolist()
    picture.polygon([(0, height), *seabed, (width, height)], "#3fd078")
    if disk == 1:
        picture.line([(14, 88), (20, 94), (28, 96), (36, 94), (42, 88)], 2, _GREEN_GROUND)
    if disk == 2:
        for x in (12, 26, 40):
            picture.line([(x, 64 + x / 2), (x + 3, 84 + x / 3), (x, 112)], 1.2, _DIM_GREEN)
    if disk == 6:
        picture.rectangle((26, 35), (14, 5), GREEN, radius=2)
        for x in (28, 38):
            picture.line([(x, 39), (x, 44)], 1, GREEN)
    picture.text((width / 2, height - 6), f"DISK {disk}", 8.5, _GREEN_GROUND, fonts.SCREEN)
    return picture


def _rota():
    """The days, and each watch's name with its seven pairs of initials."""
    days, *rows, _ = (line.split() for line in written("rota")["lines"])
    return days, {
        name: [" ".join(pair) for pair in zip(rest[::2], rest[1::2])] for name, *rest in rows
    }


def _table(screen, corner, cell, colour, rule):
    """Rules the week, and returns the middle of each square with the initials that belong in it."""
    days, watches = _rota()
    (left, top), (width, height) = corner, cell
    squares = []
    for column, day in enumerate(days):
        screen.text((left + (column + 0.5) * width, top - 14), day, 14, colour, fonts.SCREEN)
    for row, (watch, pairs) in enumerate(watches.items()):
        y = top + row * height
        screen.text((left - 6, y + height / 2), watch, 13, colour, fonts.SCREEN, "rm")
        for column, pair in enumerate(pairs):
            screen.rectangle((left + column * width, y), cell, outline=rule, thickness=1)
            squares.append(((left + (column + 0.5) * width, y + height / 2), pair))
    return squares


@functools.cache
def schedule():
    text = written("rota")
    screen = _page(text["title"])
    for centre, pair in _table(screen, (98, 84), (41, 41), GREEN, "#3cb56a"):
        screen.text(centre, pair, 16.5, GREEN, fonts.SCREEN)
    screen.text((200, 228), text["lines"][-1], 14, GREEN, fonts.SCREEN)
    return _finished(screen, [PAGE_BUTTONS["backButton"]])


@functools.cache
def note(number):
    text = written(f"note{number}")
    screen = _page(text["title"])
    baseline = 74
    for line in text["lines"]:
        baseline = screen.paragraph((24, baseline), line, 14.5, 354, GREEN, fonts.SCREEN) + 7
    screen.text((376, 236), f"{number}/{NOTE_COUNT}", 13, GREEN, fonts.SCREEN, "rm")
    return _finished(screen, PAGE_BUTTONS.values())


@functools.cache
def blank_note():
    return _finished(_page("NOTES"), PAGE_BUTTONS.values())


@functools.cache
def punch_glow():
    screen = Drawing(*PUNCH_SIZE, _AMBER_GROUND)
    screen.rectangle((6, 6), (388, 188), outline=_DIM_AMBER, thickness=1.2, radius=6)
    screen.phosphor(90)
    return screen


@functools.cache
def timetable():
    screen = Drawing(*PUNCH_SIZE, _AMBER_GROUND)
    for centre, _ in _table(screen, _TIMETABLE_CORNER, SLOT_SIZE, AMBER, _DIM_AMBER):
        screen.circle(centre, 12, outline=_DIM_AMBER, thickness=1.4)
    screen.phosphor(90)
    return screen


def slot_corner(slot):
    row, column = divmod(slot - 1, 7)
    return np.add(_TIMETABLE_CORNER, np.multiply((column, row), SLOT_SIZE)).tolist()


@functools.cache
def punched_slot():
    slot = Drawing(*SLOT_SIZE, NOTHING)
    slot.circle((SLOT_SIZE[0] / 2, SLOT_SIZE[1] / 2), 13.5, AMBER)
    return slot


def punch_message(words):
    message = Drawing(*PUNCH_SIZE, NOTHING)
    for row, line in enumerate(words.split("\n")):
        message.text((200, 70 + row * 60), line, 50, AMBER, fonts.SCREEN)
    return message


def answer(word):
    return lit_button(word, (80, 32), AMBER, _AMBER_GROUND, 22)


def answer_line(number):
    """From the side of an answer, down towards its button."""
    line = Drawing(30, 60, NOTHING)
    start, end = (30, 8) if number == 1 else (0, 22)
    line.line([(start, 1), (end, 1), (end, 52)], 2, AMBER)
    line.polygon([(end - 6, 48), (end + 6, 48), (end, 59)], AMBER)
    return line
