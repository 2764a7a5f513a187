"""Where every sound starts: noise, tones, pulses and ringing modes."""

import numpy as np

from sound import chance
from sound.clip import Clip, curve, frames
from sound.loudness import RATE

_HIGHEST_PITCH = 16000


def noise(seconds, channels=1):
    return Clip(np.random.standard_normal((channels, frames(seconds))))


def tone(seconds, pitch, harmonics=(1,)):
    """`pitch` is a curve, and `harmonics` the strength of each in turn."""
    phase = 2 * np.pi * np.cumsum(curve(pitch, frames(seconds))) / RATE
    return Clip(sum(size * np.sin(phase * n) for n, size in enumerate(harmonics, 1)))


def pulses(seconds, rate, roughness=0.1):
    """A train of clicks, `rate` (a curve) a second, uneven in time and size by `roughness`."""
    count = frames(seconds)
    unevenness = wander(seconds, np.mean(rate), 1 - roughness, 1 + roughness)
    turns = np.cumsum(curve(rate, count) * curve(unevenness, count)) / RATE
    starts = np.diff(np.floor(turns), prepend=-1)
    return Clip(starts * chance.between(1 - roughness, 1, count))


def grains(seconds, rate):
    """Clicks at random, a few large among many small, as in crumpling or frying."""
    count = frames(seconds)
    happens = chance.between(0, 1, count) < curve(rate, count) / RATE
    return Clip(happens * np.random.standard_normal(count) * chance.between(0, 1, count) ** 2)


def modes(pitches, sizes, rings):
    """Sine waves that start together, each dying away in its own time."""
    time = np.arange(frames(max(rings))) / RATE
    audible = [mode for mode in zip(pitches, sizes, rings) if mode[0] < _HIGHEST_PITCH]
    return Clip(
        sum(
            size * np.sin(2 * np.pi * pitch * time) * 0.001 ** (time / ring)
            for pitch, size, ring in audible
        )
    )


def wander(seconds, rate, low=0, high=1):
    """A curve that takes a new random value `rate` times a second."""
    return chance.between(low, high, round(seconds * rate) + 2)
