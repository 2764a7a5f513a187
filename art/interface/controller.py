"""The console's controls screen. It shows the "switch" actions of game/config/input.cfg."""

from interface.palette import BRASS, CREAM, DEEP, INK, MIST
from interface.svg import TEXT_FACE, Picture, text

#: Where the middle of the controller lies on the screen. Other positions are taken from it.
_CENTRE = (350, 185)
_LABEL_X = 118

_BODY = (
    "M-62-48H62c22 0 30 14 34 34l11 58c4 26-26 36-38 12L56 34H-56l-13 22c-12 24-42 14-38-12"
    "l11-58c4-20 12-34 34-34z"
)

#: Each control's shape, mark, position, what it does, and the height of those words.
_CONTROLS = (
    ("shoulder", "ZL", -58, -66, "Hold: pad steers cursor", -72),
    ("shoulder", "L", -58, -55, "Go back", -55),
    ("small", "\N{MINUS SIGN}", -20, -36, "Map", -38),
    ("stick", "", -60, -16, "Move the cursor", -16),
    ("pad", "", -30, 14, "Next thing to try", 14),
    ("shoulder", "ZR", 58, -66, "Hints", -72),
    ("shoulder", "R", 58, -55, "Photo album", -55),
    ("small", "+", 20, -36, "Menu", -89),
    ("button", "X", 62, -30, "Take a photo", -36),
    ("button", "A", 76, -16, "Use", -16),
    ("button", "B", 62, -2, "Cancel", 4),
    ("button", "Y", 48, -16, "Inventory", 24),
    ("stick", "", 26, 14, "Press: hide the buttons", 44),
)

_SHAPES = {
    "shoulder": '<rect x="-15" y="-4.5" width="30" height="9" rx="4"/>',
    "small": '<circle r="5"/>',
    "button": '<circle r="7"/>',
    "stick": '<circle r="13"/><circle r="8.5"/>',
    "pad": '<path d="M-4.5-13h9v8.5H13v9H4.5V13h-9V4.5H-13v-9h8.5z"/>',
}


def diagram():
    body = f'<path d="{_BODY}" fill="{DEEP}" stroke="{CREAM}" stroke-width="1.5"/>'
    labels = "".join(_label(*control[2:]) for control in _CONTROLS)
    controls = "".join(_control(*control[:4]) for control in _CONTROLS)
    markup = f'<g transform="translate{_CENTRE}">{body}{labels}{controls}</g>'
    return Picture(700, 360, markup, density=3)


def _control(shape, mark, x, y):
    return (
        f'<g transform="translate({x} {y})">'
        f'<g fill="{INK}" stroke="{MIST}" stroke-linejoin="round">{_SHAPES[shape]}</g>'
        f'{text(mark, 0, 2.7, 7.5, CREAM, TEXT_FACE, anchor="middle")}</g>'
    )


def _label(x, y, words, height):
    """The words stand on the control's own side, at the end of a line with one bend in it."""
    side = 1 if x > 0 else -1
    bend = x + side * abs(height - y) / 2
    line = f'<path d="M{x} {y}L{bend} {height}H{side * (_LABEL_X - 4)}" fill="none"'
    anchor = "start" if side > 0 else "end"
    return f'{line} stroke="{BRASS}" stroke-width="0.6"/>' + text(
        words, side * _LABEL_X, height + 3.5, 10.5, CREAM, TEXT_FACE, 500, anchor
    )
