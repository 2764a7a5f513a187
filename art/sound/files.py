"""Clips from and to sound files, by way of sox."""

import subprocess

import numpy as np

from sound.clip import Clip
from sound.loudness import RATE

_RAW = ["-t", "f32", "-r", str(RATE)]
_VORBIS_QUALITY = 4


def read(file, *effects, channels=1):
    """`effects` are sox's own, such as "tempo", 1.1."""
    command = ["sox", "-V1", "-R", file, *_RAW, "-c", channels, "-", *effects]
    data = subprocess.run(list(map(str, command)), stdout=subprocess.PIPE, check=True).stdout
    return Clip(np.frombuffer(data, np.float32).reshape(-1, channels).T.astype(float))


def write(clip, file):
    # -R makes the same sound give the same bytes, so that git sees no change.
    command = ["sox", "-R", *_RAW, "-c", len(clip.samples), "-", "-C", _VORBIS_QUALITY, file]
    data = clip.samples.T.astype(np.float32).tobytes()
    subprocess.run(list(map(str, command)), input=data, check=True)
