"""From light to pixels: bloom, vignette and a filmic tone curve, the same for every picture."""

import cv2
import numpy as np

_BLOOM_THRESHOLD = 0.7
_BLOOM_BY_OCTAVE = (0.07, 0.06, 0.06, 0.06, 0.06)
#: Nothing under the sea is quite black.
_SHADOW_TINT = np.float32([0.0015, 0.005, 0.007])
_INTO_FILM = np.float32([[0.597, 0.355, 0.048], [0.076, 0.908, 0.016], [0.028, 0.134, 0.838]])
_OUT_OF_FILM = np.float32(
    [[1.605, -0.531, -0.074], [-0.102, 1.108, -0.006], [-0.003, -0.073, 1.076]]
)


def _bloom(light):
    height, width = light.shape[:2]
    octaves = [(light - _BLOOM_THRESHOLD).clip(0, 25)]
    for _ in _BLOOM_BY_OCTAVE:
        octaves.append(cv2.pyrDown(octaves[-1]))
    bloom = np.zeros_like(octaves[-1])
    for octave, strength in zip(octaves[:0:-1], _BLOOM_BY_OCTAVE[::-1]):
        bloom = cv2.resize(bloom, octave.shape[1::-1])
        bloom += strength * cv2.GaussianBlur(octave, (0, 0), 1.6)
    return cv2.resize(bloom, (width, height))


def grade(light, vignette=0.26, within=np.s_[:, :]):
    """A whole frame of linear light as 8-bit RGB, or just the slice `within` it."""
    light = light.astype("f4", copy=False)
    height, width = light.shape[:2]
    y, x = np.ogrid[-1 : 1 : height * 1j, -1 : 1 : width * 1j]
    falloff = (1 - vignette * (x * x + 0.7 * y * y))[within].astype("f4")[..., None]
    light = (light[within] + _bloom(light)[within]) * falloff + _SHADOW_TINT
    film = cv2.transform(light, _INTO_FILM) * 1.6
    film = (film * (film + 0.0246) - 0.00009) / (film * (0.9837 * film + 0.433) + 0.238)
    display = cv2.transform(film, _OUT_OF_FILM).clip(0, 1)
    return (cv2.pow(display, 1 / 2.2) * 255 + 0.5).astype("u1")
