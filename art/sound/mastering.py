"""The last step of every sound: its level, its peaks and its ends."""

import numpy as np
import scipy

from sound.clip import Clip, frames, mix
from sound.loudness import amplitude

#: In dB. It leaves room for what Vorbis adds to a peak.
_CEILING = -3
_LOWEST_PITCH = 28
_LIMITER_SECONDS = 0.004


def one_shot(clip, measure, target):
    clip = clip.above(_LOWEST_PITCH).trimmed().faded(0.0005, 0.03)
    # Limiting takes a little loudness away, which a second pass gives back.
    for _ in range(2):
        clip = _limited(_levelled(clip, measure, target))
    return clip


def loop(clip, seconds, measure, target):
    """What runs past the end is laid over the start, so the join is like any other moment."""
    clip = clip.lasting(clip.seconds + 1).above(_LOWEST_PITCH)
    count = frames(seconds)
    laps = [Clip(clip.samples[:, start : start + count]) for start in range(0, len(clip), count)]
    return _levelled(mix(laps), measure, target)


def _levelled(clip, measure, target):
    return clip.gain(target - measure(clip.samples))


def _limited(clip):
    width = frames(_LIMITER_SECONDS) | 1
    ceiling = amplitude(_CEILING)
    allowed = ceiling / np.maximum(np.abs(clip.samples).max(axis=0), ceiling)
    held = scipy.ndimage.minimum_filter1d(allowed, width)
    return clip.shaped(scipy.ndimage.uniform_filter1d(held, width))
