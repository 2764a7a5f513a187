"""The props on the screens and keys of Operations, which several of its stages show."""

from PIL import Image

from kit import fonts
from kit.drawing import INK, NOTHING, Drawing
from pictures.panel import Drawn, Panel, Readout
from pictures.patch import save_picture
from pictures.props import UNLIT, Prop
from rooms.corridor.card_window import RUNES, cell
from rooms.items.operations import CARD_SIZE
from rooms.operations import screens
from rooms.operations.desk import DRIVES
from rooms.operations.hatch import DISPLAY_CENTRE, KEY_SIZE, KEYPAD_SIZE, KEYS

_MONITOR = Panel("screen", screens.COMPUTER_SIZE)
_PUNCH = Panel("punch screen", screens.PUNCH_SIZE)
_KEYPAD = Panel("key tops", KEYPAD_SIZE)
#: The face of the card in the punch, in quarter millimetres.
_CARD_SCALE = 4
_CARD = Panel("card face", tuple(side * _CARD_SCALE for side in CARD_SIZE))
_SLOTS = range(1, 22)


def _lock():
    yield Drawn("lock", _MONITOR, screens.lock())
    for index, centre in enumerate(screens.DIGIT_CENTRES, 1):
        yield Readout("number", _MONITOR, centre, 52, screens.GREEN, index=index)


def _notes(**data):
    pages = {number: screens.note(number) for number in range(1, screens.NOTE_COUNT + 1)}
    return Drawn("notes", _MONITOR, pages, **data)


def _survey():
    slices = {disk: screens.survey_slice(disk) for disk in DRIVES}
    return [Drawn("code", _MONITOR, slices, screens.slice_corner(n), index=n) for n in DRIVES]


def _from_afar(menu, schedule):
    yield from _lock()
    yield Drawn(menu, _MONITOR, screens.menu())
    yield Drawn(schedule, _MONITOR, screens.schedule())
    yield from _survey()


def computer_from_room():
    yield from _from_afar("screenMenu", "screenSchedule")
    yield Drawn("screenNotes", _MONITOR, screens.blank_note())
    yield _notes()


def computer_from_desk():
    return [*_from_afar("menu", "workSchedule"), _notes()]


def _key(id, panel, drawing, corner, name, **data):
    return Drawn(id, panel, drawing, corner, visual=UNLIT, name=name, verb="press", **data)


def _button(id, word, x, **data):
    name = word.strip("<> ").lower().replace("prev", "previous")
    return _key(id, _MONITOR, screens.lit_button(word), (x, screens.BUTTON_TOP), name, **data)


def computer():
    yield from _lock()
    for index, centre in enumerate(screens.DIGIT_CENTRES, 1):
        for way in ("up", "down"):
            corner = screens.arrow_corner(centre, way)
            arrow = _key(
                "arrow", _MONITOR, screens.lit_arrow(way), corner, way, index=index, direction=way
            )
            arrow.stem += way
            yield arrow
    banner = screens.log_in_banner()
    yield Drawn("screen", _MONITOR, banner, screens.BANNER_CORNER, name="log in", verb="press")
    yield Drawn("menu", _MONITOR, screens.menu())
    yield from _survey()
    yield Drawn("workSchedule", _MONITOR, screens.schedule(), name="schedule", verb="close")
    yield _notes(name="page", verb="turn")
    for command, (word, x) in screens.MENU_BUTTONS.items():
        button = _button("button", word, x, command=command)
        button.stem += command.title()
        yield button
    for id, (word, x) in screens.PAGE_BUTTONS.items():
        yield _button(id, word, x)


def _timetable(**data):
    yield Drawn("timetable", _PUNCH, screens.timetable())
    for slot in _SLOTS:
        yield Drawn(
            "dot", _PUNCH, screens.punched_slot(), screens.slot_corner(slot), index=slot, **data
        )


def punch_from_room():
    yield Drawn("punchGlow", _PUNCH, screens.punch_glow())
    yield Drawn("insertPunchCard", _PUNCH, screens.punch_message("INSERT\nPUNCH CARD"))
    yield Drawn("recyclePunchCard", _PUNCH, screens.punch_message("RECYCLE\nPUNCH CARD?"))
    yield Drawn("pleaseTakeCard", _PUNCH, screens.punch_message("PLEASE\nTAKE CARD"))
    yield from _timetable()


def card_holes():
    """A hole for each slot of the card in the punch, where the window card has its slot."""
    for row, line in enumerate(RUNES):
        for column, (_, slot) in enumerate(line):
            corner, size = cell(row, column)
            hole = Drawing(*(side * _CARD_SCALE for side in size), NOTHING)
            hole.rectangle((0, 0), (hole.width, hole.height), "#1b140d", radius=2 * _CARD_SCALE)
            yield Drawn(
                "hole", _CARD, hole, tuple(side * _CARD_SCALE for side in corner), index=slot
            )


def punch():
    yield Drawn("punchGlow", _PUNCH, screens.punch_glow())
    yield Readout("text", _PUNCH, (200, 84), 28, screens.AMBER)
    for number, (word, corner, line_corner) in screens.ANSWERS.items():
        yield Drawn(f"option{number}", _PUNCH, screens.answer(word), corner)
        yield Drawn(f"line{number}", _PUNCH, screens.answer_line(number), line_corner)
    yield from _timetable(name="watch", verb="press")


def keypad():
    yield Readout("output", _KEYPAD, DISPLAY_CENTRE, 27, screens.GREEN)
    for value, corner in KEYS.items():
        lit = Drawing(KEY_SIZE, KEY_SIZE, NOTHING)
        lit.rectangle((1, 1), (KEY_SIZE - 2,) * 2, "#ffc65c", radius=3)
        lit.text((KEY_SIZE / 2,) * 2, value.upper(), 24 if value.isdigit() else 9, INK, fonts.SIGN)
        yield _key("button", _KEYPAD, lit, corner, value, value=value)


class Hairline(Prop):
    """A sheet of bronze, of which a mask that follows a slider leaves one line across its chart."""

    _LENGTH, _THICKNESS, _MARGIN = 190, 2, 4

    def __init__(self, index, axis, start):
        super().__init__("back2", index=index)
        #: The line as it runs to the right is turned anticlockwise by this much.
        self._degrees = 90 if axis == "x" else 0 if start[0] < 0 else 180

    def picture_sources(self, view):
        return self._degrees, self._LENGTH, self._THICKNESS

    def render(self, view, output):
        middle, top = self._LENGTH + self._MARGIN, self._MARGIN
        mask = Image.new("L", (2 * middle, self._THICKNESS + 2 * top))
        mask.paste(255, (middle, top, middle + self._LENGTH, top + self._THICKNESS))
        path = f"{self.stem}.png"
        save_picture(mask.rotate(self._degrees, expand=True), output(path))
        sheet = {"width": 480, "height": 320, "fillColour": "#A8500E", "alpha": 0.8}
        return {"type": "shape", **sheet, "mask": {"path": path}}
