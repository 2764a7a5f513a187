"""The fifteen runes of the station's door locks, as strokes in the square from -1 to 1."""

from shapely.geometry import LineString
from shapely.ops import unary_union

_WIDTH = 0.2
_TOP, _BOTTOM = 0.9, -0.9
_STEM = [(-0.35, _TOP), (-0.35, _BOTTOM)]


def _strokes(*lines):
    return [unary_union([LineString(line).buffer(_WIDTH / 2, 3) for line in lines])]


RUNES = {
    "ᚠ": _strokes(_STEM, [(-0.35, 0.2), (0.45, 0.8)], [(-0.35, -0.25), (0.45, 0.35)]),
    "ᚢ": _strokes(_STEM, [(-0.35, _TOP), (0.45, 0.3), (0.45, _BOTTOM)]),
    "ᚦ": _strokes(_STEM, [(-0.35, 0.5), (0.35, 0), (-0.35, -0.5)]),
    "ᚨ": _strokes(_STEM, [(-0.35, _TOP), (0.45, 0.35)], [(-0.35, 0.45), (0.45, -0.1)]),
    "ᚱ": _strokes(_STEM, [(-0.35, _TOP), (0.4, 0.5), (-0.35, 0.05), (0.45, _BOTTOM)]),
    "ᚲ": _strokes([(0.4, 0.8), (-0.4, 0), (0.4, -0.8)]),
    "ᚷ": _strokes([(-0.6, _TOP), (0.6, _BOTTOM)], [(0.6, _TOP), (-0.6, _BOTTOM)]),
    "ᚹ": _strokes(_STEM, [(-0.35, _TOP), (0.4, 0.45), (-0.35, 0)]),
    "ᚺ": _strokes(
        [(-0.45, _TOP), (-0.45, _BOTTOM)],
        [(0.45, _TOP), (0.45, _BOTTOM)],
        [(-0.45, 0.3), (0.45, -0.3)],
    ),
    "ᚾ": _strokes([(0, _TOP), (0, _BOTTOM)], [(-0.45, 0.35), (0.45, -0.25)]),
    "ᛇ": _strokes(
        [(0, _TOP), (0, _BOTTOM)], [(0, _TOP), (0.45, 0.5)], [(0, _BOTTOM), (-0.45, -0.5)]
    ),
    "ᛈ": _strokes(
        [(-0.4, _TOP), (-0.4, _BOTTOM)],
        [(0.4, _TOP), (-0.4, 0.4), (0.4, 0.1)],
        [(0.4, -0.1), (-0.4, -0.4), (0.4, _BOTTOM)],
    ),
    "ᛒ": _strokes(_STEM, [(-0.35, _TOP), (0.4, 0.45), (-0.35, 0), (0.4, -0.45), (-0.35, _BOTTOM)]),
    "ᛗ": _strokes(
        [(-0.45, _TOP), (-0.45, _BOTTOM)],
        [(0.45, _TOP), (0.45, _BOTTOM)],
        [(-0.45, _TOP), (0.45, 0.05)],
        [(0.45, _TOP), (-0.45, 0.05)],
    ),
    "ᛞ": _strokes(
        [(-0.5, _TOP), (-0.5, _BOTTOM)],
        [(0.5, _TOP), (0.5, _BOTTOM)],
        [(-0.5, _TOP), (0.5, _BOTTOM)],
        [(0.5, _TOP), (-0.5, _BOTTOM)],
    ),
}
#: In the order of the keypad's keys, from its top left.
KEYPAD = "ᚠᚢᚦᚨᚱᚲᚷᚹᚺᚾᛇᛈᛒᛗᛞ"
