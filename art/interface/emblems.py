"""The game's title and icon, the maker's logo, and other set lettering."""

import math

from interface.icons import glyph, placed
from interface.palette import BRASS, BRASS_DARK, CREAM, INK, MIST, RINGS, WHITE
from interface.svg import Picture, rivet, text

LOGO_SEGMENTS = 6

# Light from the upper left raises the letters' edges, and noise eats patches of verdigris in them.
_CAST_METAL = """
<filter id="cast" x="-5%" y="-20%" width="110%" height="140%" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.16 0.07" numOctaves="5" seed="12"/>
  <feColorMatrix values="0 0 0 0 0.13  0 0 0 0 0.36  0 0 0 0 0.33  4.2 0 0 0 -2.25"/>
  <feComposite in2="SourceGraphic" operator="atop" result="worn"/>
  <feOffset in="SourceAlpha" dx="0.45" dy="0.7"/>
  <feComposite in="SourceAlpha" operator="out"/>
  <feColorMatrix values="0 0 0 0 1  0 0 0 0 0.97  0 0 0 0 0.82  0 0 0 0.9 0" result="lit"/>
  <feOffset in="SourceAlpha" dx="-0.5" dy="-0.8"/>
  <feComposite in="SourceAlpha" operator="out"/>
  <feColorMatrix values="0 0 0 0 0.2  0 0 0 0 0.11  0 0 0 0 0.03  0 0 0 0.8 0" result="shaded"/>
  <feMerge><feMergeNode in="worn"/><feMergeNode in="lit"/><feMergeNode in="shaded"/></feMerge>
</filter>"""


def title():
    """The station's name in cast brass, over a sounding line that ends at its depth."""

    def name(fill, drop=0):
        return text("KELVANE", 10, 47 + drop, 46, fill, weight=700, tracking=7.9)

    ticks = "".join(f"M{13 + 6 * n} 57v{4.5 if n % 5 == 0 else 2.2}" for n in range(29))
    return Picture(
        260,
        72,
        f"""{_CAST_METAL}
        <g filter="url(#haze)">{name(INK, 1)}</g>{name(INK, 1.6)}
        <g filter="url(#cast)">{name("url(#brass)")}</g>
        <path d="M13 57H181{ticks}" fill="none" stroke="{MIST}" stroke-width="0.6"/>
        {text("412 METRES", 243, 62, 7.6, CREAM, anchor="end", tracking=1.4)}""",
    )


def application_icon():
    """A porthole, with Ossel's five rings of light beyond it."""
    rings = "".join(
        f'<circle cx="32" cy="32" r="{3.2 + 3.9 * n}" fill="none" stroke="{colour}" '
        f'stroke-width="{2.3 - 0.3 * n}" opacity="{1 - 0.12 * n}"/>'
        for n, colour in enumerate(RINGS)
    )
    turns = [math.tau * (n + 0.5) / 8 for n in range(8)]
    rivets = "".join(rivet(32 + 27 * math.cos(a), 32 + 27 * math.sin(a), 1.7) for a in turns)
    return Picture(
        64,
        64,
        f"""
        <circle cx="32" cy="32" r="31" fill="url(#brass)" stroke="{INK}"/>
        <circle cx="32" cy="32" r="22.8" fill="url(#enamel)" stroke="{BRASS_DARK}"
                stroke-width="1.6"/>
        <g filter="url(#blur)">{rings}</g>{rings}{rivets}""",
        density=4,
    )


def logo_segment(number):
    """One slice of the maker's mark, a keyhole in a V, counted from 1 at the bottom. The splash
    tints each slice and shakes it sideways."""
    top, bottom, gap = 26, 126, 2
    pitch = (bottom - top) / LOGO_SEGMENTS
    return Picture(
        150,
        150,
        f"""
        <clipPath id="slice">
          <rect y="{bottom - number * pitch}" width="150" height="{pitch - gap}"/>
        </clipPath>
        <path clip-path="url(#slice)" fill="{WHITE}" fill-rule="evenodd"
              d="M15 {top}H135L81 {bottom}H69zM69.5 66.5a14.5 14.5 0 1 1 11 0L85 91.7H65z"/>""",
    )


def new_location_banner():
    """The plate across the top of the popup that announces a place."""
    return Picture(
        187,
        35,
        f"""
        <rect x="3" y="6" width="181" height="26" rx="4" opacity="0.7" filter="url(#blur)"/>
        <rect x="3" y="4" width="181" height="26" rx="4" fill="url(#lit-brass)" stroke="{INK}"/>
        <rect x="5.5" y="6.5" width="176" height="21" rx="2" fill="none" stroke="{BRASS_DARK}"
              stroke-width="0.5"/>
        {rivet(13, 17, 2)}{rivet(174, 17, 2)}
        {text("NEW LOCATION", 94.5, 22, 14.5, INK, weight=700, anchor="middle", tracking=2)}""",
    )


def location_name(name):
    """A place's name, for that popup."""
    longest_at_full_size = 17
    size = 26 * min(1, longest_at_full_size / len(name))
    return Picture(
        248,
        60,
        text(name, 124, 28, size, CREAM, anchor="middle", tracking=0.5)
        + f'<path d="M62 42h50M136 42h50" stroke="{BRASS}" stroke-width="0.7"/>'
        + placed(glyph("pin", BRASS), 124, 42, 13),
    )
