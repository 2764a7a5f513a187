"""A vector picture, the paints that all of them share, and how one becomes a file."""

import io
import subprocess
from dataclasses import dataclass
from html import escape

from interface.palette import BRASS, BRASS_DARK, BRASS_LIGHT, DEEP, INK, STEEL

TITLE_FACE = "League Spartan"
TEXT_FACE = "Cabin"

#: Pixels to a content unit. Six is sharp on a 4K screen.
SHARP = 6

_PAINTS = f"""
<linearGradient id="brass" x1="0" y1="0" x2="0.35" y2="1">
  <stop offset="0" stop-color="{BRASS_LIGHT}"/><stop offset="0.4" stop-color="{BRASS}"/>
  <stop offset="1" stop-color="{BRASS_DARK}"/>
</linearGradient>
<radialGradient id="lit-brass" cx="0.4" cy="0.25" r="0.9">
  <stop offset="0" stop-color="{BRASS_LIGHT}"/><stop offset="0.8" stop-color="{BRASS}"/>
</radialGradient>
<radialGradient id="enamel" cx="0.4" cy="0.1" r="1">
  <stop offset="0" stop-color="{STEEL}"/><stop offset="0.5" stop-color="{DEEP}"/>
  <stop offset="1" stop-color="{INK}"/>
</radialGradient>
<filter id="blur" x="-50%" y="-50%" width="200%" height="200%">
  <feGaussianBlur stdDeviation="1.2"/>
</filter>
<filter id="haze" x="-50%" y="-100%" width="200%" height="300%">
  <feGaussianBlur stdDeviation="4"/>
</filter>
"""


@dataclass(frozen=True)
class Picture:
    """SVG markup on a canvas of `width` by `height`, drawn at `density` pixels to the unit."""

    width: float
    height: float
    markup: str
    density: float = SHARP

    def document(self):
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {self.width} {self.height}" '
            f'width="{round(self.width * self.density)}" '
            f'height="{round(self.height * self.density)}">'
            f"<defs>{_PAINTS}</defs>{self.markup}</svg>"
        )


def save(document, file):
    """Draws an SVG document into a PNG or JPEG file."""
    from PIL import Image

    drawn = subprocess.run(
        ["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True
    )
    image = Image.open(io.BytesIO(drawn.stdout))
    if file.suffix == ".jpg":
        image.convert("RGB").save(file, quality=95)
    else:
        image.save(file, optimize=True)


def text(words, x, y, size, fill, face=TITLE_FACE, weight=600, anchor="start", tracking=0):
    """One line of type, whose baseline is at `y`."""
    return (
        f'<text x="{x}" y="{y}" font-family="{face}" font-size="{size}" font-weight="{weight}" '
        f'fill="{fill}" text-anchor="{anchor}" letter-spacing="{tracking}">{escape(words)}</text>'
    )


def rivet(x, y, radius):
    return (
        f'<circle cx="{x}" cy="{y + radius / 3}" r="{radius * 1.1}" fill="{INK}" opacity="0.6"/>'
        f'<circle cx="{x}" cy="{y}" r="{radius}" fill="url(#brass)"/>'
    )
