"""The ways in which a glyph of glyphs.toml is dressed: bare, haloed, or set in a brass bezel."""

import tomllib
from pathlib import Path

from interface.palette import BRASS, BRASS_DARK, CREAM, INK, WHITE
from interface.svg import Picture

GRID = 48
PEN = 3
HALO = 2

_GLYPHS = tomllib.loads(Path(__file__).with_name("glyphs.toml").read_text())


def glyph(name, colour=CREAM, accent=BRASS, pen=PEN):
    """A glyph's markup on the grid."""
    shapes = _GLYPHS[name]
    for style, paint in {
        "accent solid": f'fill="{accent}" stroke="none"',
        "solid": f'fill="{colour}" stroke="none"',
        "accent": f'stroke="{accent}"',
    }.items():
        shapes = shapes.replace(f'class="{style}"', paint)
    return _drawn_with(f'fill="none" stroke="{colour}" stroke-width="{pen}"', shapes)


def placed(markup, x, y, size):
    """Markup from the grid, centred on a point and `size` across."""
    corner = f"{x - size / 2} {y - size / 2}"
    return f'<g transform="translate({corner}) scale({size / GRID})">{markup}</g>'


def bare(name):
    """For a button that has a box of its own, and tints its icon black while it is lit."""
    return _icon(glyph(name, accent=CREAM, pen=PEN * 1.15))


def haloed(name, colour=CREAM, accent=BRASS):
    """Stands straight on a stage's picture, dark or bright."""
    shapes = _GLYPHS[name].replace('class="open"', 'fill="none"')
    halo = _drawn_with(f'fill="{INK}" stroke="{INK}" stroke-width="{PEN + 2 * HALO}"', shapes)
    return _icon(f'<g opacity="0.85">{halo}</g>{glyph(name, colour, accent)}')


def cursor(name):
    """White, so that the highlight's tint shows true."""
    return haloed(name, WHITE, WHITE)


def medallion(name, pressed=False, bright=False):
    """A HUD button: dark enamel in a brass bezel, which lights up while it is held.

    A bright one is cream, to be found at once on any picture.
    """
    face = "url(#lit-brass)" if pressed else CREAM if bright else "url(#enamel)"
    mark = glyph(name, INK, BRASS_DARK) if pressed or bright else glyph(name)
    return _icon(
        f"""
        <circle cx="24" cy="24.6" r="21.5" fill="#000" opacity="0.7" filter="url(#blur)"/>
        <circle cx="24" cy="24" r="21.8" fill="{INK}"/>
        <circle cx="24" cy="24" r="21.2" fill="url(#brass)"/>
        <circle cx="24" cy="24" r="19.2" fill="{face}" stroke="{INK}" stroke-width="0.8"/>
        {placed(mark, 24, 24, 29)}""",
        density=4.5,
    )


def _drawn_with(pen, shapes):
    return f'<g {pen} stroke-linecap="round" stroke-linejoin="round">{shapes}</g>'


def _icon(markup, density=3):
    return Picture(GRID, GRID, markup, density)
