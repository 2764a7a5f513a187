"""Flat pictures for papers, posters and screens.

A drawing only notes its steps, and is painted when a render needs it. Positions are in the
drawing's own units, usually millimetres, from its top left. Colours are CSS names or "#rrggbb".
"""

import functools
import hashlib
import zlib

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from kit import fonts
from kit.noise import fractal_noise

INK = "#1c1a1e"
BLUE_INK = "#182a66"
RED_INK = "#9c1c14"
OLD_PAPER = "#e2d6b4"
NOTHING = "#00000000"

_LONGEST_SIDE_PIXELS = 2400


def _step(paint):
    """Turns a method that paints into one that notes the call for later."""

    @functools.wraps(paint)
    def note(self, *arguments, **options):
        self._steps.append((paint.__name__, arguments, options))

    return note


@functools.cache
def _font(path, pixels):
    return ImageFont.truetype(path, pixels, layout_engine=ImageFont.Layout.BASIC)


def text_width(text, size, font):
    return _font(font, 200).getlength(text) * size / 200


def wrapped(text, width, size, font):
    """The lines into which text breaks to fit a width."""
    lines = []
    for paragraph in text.split("\n"):
        line = ""
        for word in paragraph.split(" "):
            if line and text_width(f"{line} {word}", size, font) > width:
                lines.append(line)
                line = word
            else:
                line = f"{line} {word}" if line else word
        lines.append(line)
    return lines


class Drawing:
    """A picture under construction. Painting in `NOTHING` cuts holes in it."""

    def __init__(self, width, height, colour=OLD_PAPER):
        self.width, self.height, self._colour = width, height, colour
        self._steps = []

    def __repr__(self):
        recipe = repr((self.width, self.height, self._colour, self._steps))
        return f"Drawing({hashlib.sha256(recipe.encode()).hexdigest()})"

    def paint(self):
        """The finished picture, with transparency."""
        self._scale = _LONGEST_SIDE_PIXELS / max(self.width, self.height)
        size = (round(self.width * self._scale), round(self.height * self._scale))
        self._image = Image.new("RGBA", size, self._colour)
        self._seed = zlib.crc32(repr(self).encode())
        for name, arguments, options in self._steps:
            getattr(Drawing, name).__wrapped__(self, *arguments, **options)
        return self.__dict__.pop("_image")

    def paragraph(self, position, text, size, width, colour=INK, font=fonts.BOOK, pitch=1.35):
        """Wraps text from the left end of its first baseline, and returns the next baseline."""
        x, y = position
        for line in wrapped(text, width, size, font):
            self.text((x, y), line, size, colour, font, anchor="ls")
            y += size * pitch
        return y

    @_step
    def text(
        self, position, text, size, colour=INK, font=fonts.SIGN, anchor="mm", slant=0, weight=0
    ):
        """One line. `anchor` is l, m or r, then m for the middle or s for the baseline.

        `slant` turns it anticlockwise, and `weight` thickens its strokes.
        """
        position = self._pixels([position])[0]
        layer = Image.new("L", self._image.size)
        face = _font(font, self._length(size))
        ImageDraw.Draw(layer).text(
            position, text, 255, face, anchor, stroke_width=round(weight * self._scale)
        )
        self._image.paste(colour, mask=layer.rotate(slant, Image.BICUBIC, center=position))

    @_step
    def line(self, points, thickness, colour=INK):
        self._pen.line(self._pixels(points), colour, self._length(thickness), joint="curve")

    @_step
    def polygon(self, points, colour=INK):
        self._pen.polygon(self._pixels(points), colour)

    @_step
    def rectangle(self, corner, size, fill=None, outline=None, thickness=0.5, radius=0):
        corners = self._pixels([corner, np.add(corner, size)])
        self._pen.rounded_rectangle(
            corners, radius * self._scale, fill, outline, self._length(thickness)
        )

    @_step
    def circle(self, centre, radius, fill=None, outline=None, thickness=0.5):
        """`radius` may be a pair, for an ellipse."""
        corners = self._pixels([np.subtract(centre, radius), np.add(centre, radius)])
        self._pen.ellipse(corners, fill, outline, self._length(thickness))

    @_step
    def inset(self, corner, width, drawing, slant=0):
        """Another drawing, laid on this one."""
        size = (self._length(width), self._length(width * drawing.height / drawing.width))
        picture = drawing.paint().resize(size, Image.LANCZOS)
        picture = picture.rotate(slant, Image.BICUBIC, expand=True)
        self._image.alpha_composite(picture, tuple(map(round, self._pixels([corner])[0])))

    @_step
    def age(self, amount=1.0):
        """Yellows it in patches and darkens its edges."""
        x, y = self._grid()
        to_edge = np.minimum(np.minimum(x, self.width - x), np.minimum(y, self.height - y))
        edges = np.exp(-to_edge / (0.04 * min(self.width, self.height)))
        patches = self._noise(1.5)
        self._stain(amount * (np.clip(patches - 0.42, 0, 1) * 0.9 + edges * patches * 0.8))
        self._stain(amount * np.clip(self._noise(0.5) - 0.5, 0, 1) * 0.25)

    @_step
    def mug_ring(self, centre, radius=38):
        x, y = self._grid()
        off_ring = (np.hypot(x - centre[0], y - centre[1]) - radius) / (radius * 0.05)
        self._stain(np.exp(-(off_ring**2)) * np.clip(self._noise(1.7) * 2.4 - 0.8, 0, 0.7))

    @_step
    def crease(self, x=None, y=None):
        """Marks a fold down `x` or along `y`."""
        across, down = self._grid()
        distance = np.abs(across - x if y is None else down - y)
        self._stain((0.5 * np.exp(-distance * 2.5) + 0.15 * np.exp(-distance / 5)) * self._noise(1))

    @_step
    def phosphor(self, lines=110):
        """Adds the bloom and scan lines of a cathode-ray tube."""
        bloom = np.asarray(self._image.filter(ImageFilter.GaussianBlur(22)), float)[..., :3]
        x, y = self._grid()
        scan = 0.82 + 0.18 * np.cos(y / self.height * lines * 2 * np.pi)
        falloff = 1 - 1.1 * ((x / self.width - 0.5) ** 2 + (y / self.height - 0.5) ** 2)
        self._recolour(lambda colour: (colour + bloom * 0.45) * (scan * falloff)[..., None])

    @property
    def _pen(self):
        return ImageDraw.Draw(self._image)

    def _pixels(self, points):
        return [(x * self._scale, y * self._scale) for x, y in points]

    def _length(self, length):
        return max(1, round(length * self._scale))

    def _grid(self):
        y, x = np.ogrid[: self._image.height, : self._image.width]
        return x / self._scale, y / self._scale

    def _noise(self, softness):
        noise = Image.fromarray(fractal_noise(self._seed, softness, size=512))
        return np.asarray(noise.resize(self._image.size, Image.BILINEAR))

    def _stain(self, strength):
        self._recolour(lambda colour: colour * (1 - strength[..., None] * (0.42, 0.56, 0.8)))

    def _recolour(self, change):
        pixels = np.array(self._image)
        pixels[..., :3] = change(pixels[..., :3].astype("f4")).clip(0, 255)
        self._image = Image.fromarray(pixels)
