"""Randomness that is the same at every build. It starts afresh for each sound."""

import zlib

import numpy as np


def restart(name):
    np.random.seed(zlib.crc32(name.encode()))


def between(low, high, count=None):
    return np.random.uniform(low, high, count)


def about(value, spread=0.1):
    """The value, give or take a fraction of it."""
    return value * between(1 - spread, 1 + spread)


def moments(count, start, end):
    """Times that are irregular, but never bunched."""
    return start + (np.arange(count) + between(0.1, 0.9, count)) * (end - start) / count
