"""What lies behind or over other things: papers, the map's furniture, and masks."""

from interface.icons import glyph, placed
from interface.palette import BRASS, BRASS_DARK, CREAM, DEEP, INK, MIST, PAPER, STEEL, WHITE
from interface.svg import Picture, rivet

#: The size of one place in the map's list.
MAP_ROW = (360, 72)

_AGED = """
<filter id="aged" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.02" numOctaves="5" seed="4"/>
  <feColorMatrix values="0 0 0 0 0.45  0 0 0 0 0.32  0 0 0 0 0.14  0.2 0 0 0 -0.06"/>
  <feComposite in2="SourceGraphic" operator="atop"/>
</filter>"""


def photo_back():
    """The border of a print."""
    return Picture(400, 266, _sheet(400, 266, CREAM), density=2)


def hint_back():
    """A page of Tamsel's squared notebook."""
    squares = f"""
        <pattern id="squares" width="14" height="14" patternUnits="userSpaceOnUse">
          <path d="M7 0v14M0 7h14" stroke="{STEEL}" stroke-width="0.7" opacity="0.25"/>
        </pattern>
        <rect x="5" y="4" width="690" height="350" fill="url(#squares)"/>"""
    return Picture(700, 360, _sheet(700, 360, PAPER) + squares, density=2)


def map_bar():
    """The riveted plate behind the area's name."""
    rivets = "".join(rivet(x, y, 1.2) for x in range(14, 700, 28) for y in (8, 47))
    return Picture(
        700,
        60,
        f"""
        <linearGradient id="plate" x2="0" y2="1">
          <stop offset="0" stop-color="{DEEP}"/><stop offset="1" stop-color="{INK}"/>
        </linearGradient>
        <rect x="-10" y="4" width="720" height="52" filter="url(#blur)"/>
        <rect y="2" width="700" height="51" fill="url(#plate)"/>
        <path d="M0 2.5h700M0 52.5h700" stroke="{BRASS}"/>
        <path d="M0 3.5h700M0 53.5h700" stroke="{BRASS_DARK}" stroke-width="0.8"/>
        <g opacity="0.7">{rivets}</g>""",
        density=4,
    )


def map_highlight():
    """Lies over the row that the pointer is on."""
    frame = f'<rect {_map_row()} fill="none" stroke="{BRASS}"'
    glow = f'{frame} stroke-width="2.5" filter="url(#blur)"/>'
    return Picture(*MAP_ROW, f'{glow}{frame} stroke-width="1.5"/>', density=4)


def map_unknown():
    """The row of a place that has not been reached."""
    width, height = MAP_ROW
    return Picture(
        width,
        height,
        f"""
        <pattern id="hatch" width="7" height="7" patternUnits="userSpaceOnUse"
                 patternTransform="rotate(45)">
          <path d="M3 0v7" stroke="{STEEL}" stroke-width="0.6" opacity="0.5"/>
        </pattern>
        <rect {_map_row()} fill="{INK}" opacity="0.85"/>
        <rect {_map_row()} fill="url(#hatch)" stroke="{STEEL}" stroke-width="0.8"/>
        {placed(glyph("padlock", MIST, MIST), width / 2, height / 2, 26)}""",
        density=4,
    )


def zoom_mask():
    """The magnifier's round glass. A mask is measured in pixels, one to a content unit."""
    glass = f'<rect width="80" height="80"/><circle cx="40" cy="40" r="37" fill="{WHITE}"/>'
    return Picture(80, 80, glass, density=1)


def album_mask():
    """Fades the album's photos out as they scroll off its top and bottom."""
    return Picture(
        1024,
        328,
        f"""
        <linearGradient id="fade" x2="0" y2="1">
          <stop offset="0.01"/><stop offset="0.04" stop-color="{WHITE}"/>
          <stop offset="0.96" stop-color="{WHITE}"/><stop offset="0.99"/>
        </linearGradient>
        <rect width="1024" height="328" fill="url(#fade)"/>""",
        density=1,
    )


def _sheet(width, height, colour):
    size = f'width="{width - 10}" height="{height - 10}" rx="3"'
    return f"""{_AGED}
        <rect x="5" y="6.5" {size} opacity="0.7" filter="url(#blur)"/>
        <rect x="5" y="4" {size} fill="{colour}" filter="url(#aged)"/>"""


def _map_row():
    width, height = MAP_ROW
    return f'x="3" y="3" width="{width - 6}" height="{height - 6}" rx="4"'


def bubble():
    """A bubble for the emitters: clear in the middle, with a bright rim and a glint. White, so that
    an emitter's colours tint it."""
    return Picture(
        32,
        32,
        f"""
        <radialGradient id="bubble">
          <stop offset="0.55" stop-color="{WHITE}" stop-opacity="0.08"/>
          <stop offset="0.85" stop-color="{WHITE}" stop-opacity="0.45"/>
          <stop offset="1" stop-color="{WHITE}" stop-opacity="0.9"/>
        </radialGradient>
        <circle cx="16" cy="16" r="14" fill="url(#bubble)"/>
        <ellipse cx="11.5" cy="10.5" rx="4" ry="2.6" fill="{WHITE}" opacity="0.9"
          transform="rotate(-35 11.5 10.5)"/>""",
        density=1,
    )
