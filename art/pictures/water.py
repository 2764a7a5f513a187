"""Moving water for films: its colour, its surface, and what drifts in it."""

import functools
import math

import cv2
import numpy as np

from kit.noise import fractal_noise
from pictures.film import FRAME

_WIDTH, _HEIGHT = FRAME.pixel_size
_COARSE = (_WIDTH // 4, _HEIGHT // 4)
#: OpenCV draws at fractions of a pixel when given this many bits of them.
_SUBPIXEL_BITS = 4


@functools.cache
def _ripples():
    return fractal_noise(21, 2.0, size=256, lowest_frequency=7)


def _ripple(x, y):
    x, y = (np.ascontiguousarray(each, "f4") for each in np.broadcast_arrays(x, y))
    return cv2.remap(_ripples(), x, y, cv2.INTER_CUBIC, borderMode=cv2.BORDER_WRAP)


def _coordinates(size):
    """Content units across and down, on a grid of `size`."""
    y, x = np.ogrid[-0.5 : 0.5 : size[1] * 1j, -0.5 : 0.5 : size[0] * 1j]
    return x * FRAME.width, y * FRAME.height


def open_water(below, above, shafts, seconds):
    """A frame that shades from one colour to the other, with shafts of light that waver."""
    x, y = _coordinates(_COARSE)
    slant = (x - 60) / (y + 520) * 150
    rays = _ripple(slant + seconds * 2, seconds * 5) + _ripple(slant * 2.3 - seconds * 3, 90) - 1
    light = (0.55 - y / FRAME.height).clip(0) ** 2 * (1 + shafts * rays).clip(0)
    water = below + light[..., None] * np.subtract(above, below)
    return cv2.resize(water.astype("f4"), FRAME.pixel_size, interpolation=cv2.INTER_CUBIC)


def surface_glitter(horizon, seconds):
    """How bright the underside of the waves is. They end at `horizon`, in content units down."""
    x, y = _coordinates((_WIDTH // 2, _HEIGHT // 2))
    rise = np.maximum(horizon - y, 1e-3)
    distance = 9000 / (rise + 25)
    across = x * distance / 260
    waves = _ripple(across + seconds * 9, distance * 2.6) + _ripple(
        across * 1.7, distance * 4 - seconds * 22
    )
    sun = np.exp(-(((x - 60) / 260) ** 2)) * (rise / 190).clip(0, 1.4) ** 1.7
    glitter = (np.clip(waves - 0.82, 0, 1) * 2.4) ** 2 * sun + 0.2 * sun
    return cv2.resize(glitter.astype("f4"), FRAME.pixel_size)[..., None]


def _circle(canvas, centre, radius, shade, thickness):
    x, y, radius = (round(length * 2**_SUBPIXEL_BITS) for length in (*centre, radius))
    cv2.circle(canvas, (x, y), radius, int(shade), thickness, cv2.LINE_AA, _SUBPIXEL_BITS)


def _softened(canvas):
    return cv2.GaussianBlur(canvas, (0, 0), 0.9)[..., None] * np.float32(1 / 255)


def marine_snow(sunk, seconds, count=420):
    """Specks at many distances, which rise past a camera that has `sunk` so many units."""
    canvas = np.zeros((_HEIGHT, _WIDTH), "u1")
    for x, y, nearness, phase in np.random.default_rng(5).random((count, 4)):
        nearness = 0.15 + nearness**4 * 1.5
        x = x * _WIDTH + nearness * (14 * math.sin(seconds * 0.7 + phase * 9) + seconds * 9)
        y = y * _HEIGHT - sunk * nearness * FRAME.pixels_per_unit + seconds * 5
        _circle(canvas, (x % _WIDTH, y % _HEIGHT), 0.3 + nearness * 1.5, 70 + 150 * phase, -1)
    return _softened(canvas)


def bubbles(source, seconds):
    """A burst at time zero and a trickle after it, from where `source(time)` says."""
    canvas = np.zeros((_HEIGHT, _WIDTH), "u1")
    for number, (birth, size, side, phase) in enumerate(np.random.default_rng(8).random((900, 4))):
        in_burst = number < 650
        birth = birth**2 * 2.2 - 0.8 if in_burst else birth * 14
        age, size = seconds - birth, 0.7 + size**5 * (7 if in_burst else 3.5)
        if 0 < age < 4:
            spread = (side - 0.5) * (150 if in_burst else 26) * (0.5 + age**0.5)
            wobble = 3 * math.sin(age * 7 + phase * 9)
            offset = (spread + wobble, phase * 90 * in_burst - age * (70 + size * 14))
            centre = FRAME.to_pixels(np.add(source(max(birth, 0)), offset))
            _circle(canvas, centre, size, 150 + 100 * phase, 1)
            _circle(canvas, centre - size * 0.4, size * 0.25, 255, -1)
    return _softened(canvas)
