"""The card window: an upright pane lit from behind, painted with twenty-one runes in the same grid
as the slots of a punch card, and four clips to hold a card over them."""

from kit.drawing import NOTHING, Drawing
from kit.emblems import draw_emblem
from kit.fittings import bolts
from kit.geometry import FACE_UP, ORIGIN, rectangle
from kit.materials import BRASS, IRON, STEEL, TUNGSTEN, WARM_WHITE, Plain, Printed
from kit.paper import flat_face, sheet
from kit.scene import area_light, at, camera, part, point_light
from kit.shapes import box
from rooms.corridor.palette import FRAMING
from rooms.items.operations import CARD_BUFF, CARD_CLIP, CARD_SIZE, punch_card_face

#: The runes by rows from the top, left to right, and the slot of the card that covers each. The
#: card is laid out as the timetable: a row for each day from Monday, and a column for each watch,
#: morning, afternoon and night. Only the right six slots bare the six runes that open the door.
RUNES = (
    (("ᛇ", 1), ("ᚱ", 8), ("ᚹ", 15)),
    (("ᚺ", 2), ("ᚾ", 9), ("ᛈ", 16)),
    (("ᚷ", 3), ("ᚷ", 10), ("ᛒ", 17)),
    (("ᚢ", 4), ("ᛒ", 11), ("ᛞ", 18)),
    (("ᚠ", 5), ("ᚨ", 12), ("ᚠ", 19)),
    (("ᚢ", 6), ("ᚦ", 13), ("ᚲ", 20)),
    (("ᛗ", 7), ("ᚾ", 14), ("ᚹ", 21)),
)
SLOTS = range(1, 22)
_MARGIN = 9
_MM = 0.001
_CARD_BACK = Plain((0.6, 0.45, 0.2), 0.8)


def cell(row, column):
    """A slot's corner and size on the card, in millimetres from its top left."""
    return (8 + column * 24, 23 + row * 19.5), (20, 15.5)


def _cells():
    for row, line in enumerate(RUNES):
        for column, (rune, slot) in enumerate(line):
            yield row, column, rune, slot


def card_window():
    """Its back is at y = 0; the pane faces -y."""
    width, height = (CARD_SIZE[0] + 2 * _MARGIN) * _MM, (CARD_SIZE[1] + 2 * _MARGIN) * _MM
    with part("card window"):
        box((0, -0.02, 0), (width + 0.07, 0.04, height + 0.07), FRAMING, 0.008)
        box((0, -0.043, 0), (width + 0.05, 0.006, height + 0.05), BRASS, 0.004)
        bolts(rectangle(width + 0.03, height + 0.03), 0.005, -0.046)
        # Frosted and flat, so that no glare or bulge bends a rune out of shape from any side.
        with at((0, -0.0476, 0)):
            flat_face((width, height), Printed(_pane(), 0.95, glow=1.6))
        for x, z in rectangle(CARD_SIZE[0] * _MM - 0.012, CARD_SIZE[1] * _MM - 0.03):
            box((x, -0.052, z), (0.012, 0.006, 0.02), STEEL, 0.002)
    with part("window glow"):
        point_light((0, -0.12, 0), TUNGSTEN, 0.9, radius=0.04)
    with at((0, -0.058, 0)):
        _card()
    camera("window", (0.0, -0.62, 0.0), (0, -0.05, 0.0), view_height=0.27)
    with part("window light", hidden=True):
        area_light((0.35, -0.6, 0.3), (0, -0.05, 0), WARM_WHITE, 1.5, size=0.5)


def _pane():
    """Frosted glass in millimetres, with the clipped card's outline and its runes."""
    width, height = CARD_SIZE[0] + 2 * _MARGIN, CARD_SIZE[1] + 2 * _MARGIN
    pane, ink = Drawing(width * 4, height * 4, "#f4e6c2"), "#2a1a10"

    def at_scale(x, y):
        return ((x + _MARGIN) * 4, (y + _MARGIN) * 4)

    card_width, card_height = CARD_SIZE
    outline = [(CARD_CLIP, 0), (card_width, 0), (card_width, card_height), (0, card_height)]
    outline = [at_scale(*point) for point in [*outline, (0, CARD_CLIP), (CARD_CLIP, 0)]]
    pane.line(outline, 3, "#8a6a40")
    for row, column, rune, _ in _cells():
        (x, y), (w, h) = cell(row, column)
        draw_emblem(pane, rune, at_scale(x + w / 2, y + h / 2), 50, ink, "#f4e6c2")
    pane.age(0.5)
    return pane


def _card():
    """The punch card clipped over the pane: its face with the slots cut out, and a piece for
    each slot, which a punched slot lacks."""
    face = punch_card_face()
    for row, column, _, _ in _cells():
        corner, size = cell(row, column)
        face.rectangle(corner, size, NOTHING)
    width = CARD_SIZE[0] * _MM
    with part("window card", hidden=True):
        sheet(ORIGIN, face, width, curl=0)
    for row, column, _, slot in _cells():
        (x, y), (w, h) = cell(row, column)
        centre = (
            (x + w / 2 - CARD_SIZE[0] / 2) * _MM,
            -0.0003,
            (CARD_SIZE[1] / 2 - y - h / 2) * _MM,
        )
        with part(f"piece {slot}", hidden=True):
            # Card lets light through; the pane glows behind it, so give each piece a solid back.
            back = (centre[0], 0.0006, centre[2])
            box(back, (w * _MM, 0.0005, h * _MM), _CARD_BACK, 0)
            piece = Drawing(w * 4, h * 4, CARD_BUFF)
            piece.rectangle((0, 0), (w * 4, h * 4), outline="#8d6c35", thickness=2, radius=8)
            sheet(centre, piece, w * _MM, curl=0)
