"""Words as flat shapes, which stay sharp at any distance and wear like the paint they are."""

import functools

import numpy as np
from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont

from kit import fonts
from kit.geometry import ORIGIN, Mesh, on_wall
from kit.materials import WHITE_PAINT
from kit.scene import add

_LINE_PITCH = 1.6
_CURVE_STEPS = np.linspace(0, 1, 6)[1:, None]


class _OutlinePen(BasePen):
    """Collects a glyph's contours as lists of points."""

    def __init__(self, glyphs):
        super().__init__(glyphs)
        self.loops = []

    def _moveTo(self, point):
        self.loops.append([point])

    def _lineTo(self, point):
        self.loops[-1].append(point)

    def _curveToOne(self, first, second, end):
        gone, left = _CURVE_STEPS, 1 - _CURVE_STEPS
        weights = np.hstack([left**3, 3 * left**2 * gone, 3 * left * gone**2, gone**3])
        self.loops[-1].extend(weights @ [self.loops[-1][-1], first, second, end])

    def _closePath(self):
        if np.allclose(self.loops[-1][0], self.loops[-1][-1]):
            self.loops[-1].pop()


@functools.cache
def _typeface(font):
    file = TTFont(font)
    return file.getBestCmap(), file.getGlyphSet()


@functools.cache
def _glyph(font, character):
    names, glyphs = _typeface(font)
    pen = _OutlinePen(glyphs)
    glyph = glyphs[names[ord(character)]]
    glyph.draw(pen)
    return [np.array(loop, float) for loop in pen.loops if len(loop) > 2], glyph.width


def lettering(
    text, centre, height, material=WHITE_PAINT, font=fonts.SIGN, turn=ORIGIN, spacing=0.05
):
    """Centred lines of text whose capitals are `height` tall."""
    capital = max(loop[:, 1].max() for loop in _glyph(font, "H")[0])
    gap = spacing * capital
    lines = text.split("\n")
    points, fills = [], []
    for row, line in enumerate(lines):
        glyphs = [_glyph(font, character) for character in line]
        x = -(sum(width + gap for _, width in glyphs) - gap) / 2
        baseline = (((len(lines) - 1) / 2 - row) * _LINE_PITCH - 0.5) * capital
        for loops, width in glyphs:
            fills.append([])
            for loop in loops:
                fills[-1].append(np.arange(len(loop)) + len(points))
                points.extend(loop + (x, baseline))
            x += width + gap
    vertices = on_wall(np.array(points) * height / capital, -0.0003)
    add(Mesh(vertices, fills=tuple(filter(None, fills))), material, centre, turn)
