"""Loudness as ITU-R BS.1770 weighs it, in LUFS, of samples at 48 kHz."""

import numpy as np
import scipy

RATE = 48000

_K_WEIGHTING = (
    (1.53512485958697, -2.69169618940638, 1.19839281085285, 1, -1.69065929318241, 0.73248077421585),
    (1, -2, 1, 1, -1.99004745483398, 0.99007225036621),
)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def loudest(samples):
    """Of the loudest fifth of a second, which is about how a short sound is judged."""
    return _lufs(_powers(samples, 0.2).max())


def overall(samples):
    """Of the whole, leaving out its pauses."""
    powers = _powers(samples, 0.4)
    return _lufs(powers[powers > powers.mean() / 10].mean())


def _powers(samples, seconds):
    window = round(seconds * RATE)
    weighted = scipy.signal.sosfilt(_K_WEIGHTING, np.atleast_2d(samples))
    # One channel is heard from both speakers.
    energy = np.cumsum(np.pad(2 * (weighted**2).mean(axis=0), window))
    return (energy[window:] - energy[:-window]) / window


def _lufs(power):
    return -0.691 + 10 * np.log10(power + 1e-20)
