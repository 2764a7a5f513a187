"""A stretch of sound, and what can be done to one.

Times are in seconds, pitches in hertz and levels in decibels. Wherever a *curve* is asked for, give
a number, or a list of values that are spread evenly over the clip and joined by straight lines.
"""

import numpy as np
import scipy

from sound import loudness
from sound.loudness import RATE, amplitude

#: How loud a layer at level 0 is, in LUFS.
REFERENCE = -20


def frames(seconds):
    return round(seconds * RATE)


def curve(values, count):
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, len(values) - 1, count), np.arange(len(values)), values)


class Clip:
    """One or two channels of samples. Every operation gives a new clip."""

    def __init__(self, samples):
        self.samples = np.atleast_2d(samples)

    def __len__(self):
        return self.samples.shape[1]

    @property
    def seconds(self):
        return len(self) / RATE

    def at(self, time, level=0, pan=0):
        """As a layer of a mix. `level` is loudness to the ear, whatever the clip's own was, and
        `pan` is a curve from -1 (left) to 1 (right)."""
        layer = self.gain(REFERENCE + level - loudness.loudest(self.samples))
        if np.any(pan):
            angle = (curve(pan, len(self)) + 1) * np.pi / 4
            layer = Clip(layer.samples * np.sqrt(2) * np.array([np.cos(angle), np.sin(angle)]))
        return layer.delayed(time)

    def delayed(self, time):
        return Clip(np.pad(self.samples, ((0, 0), (frames(time), 0))))

    def lasting(self, seconds):
        """Cut short, or filled out with silence."""
        count = frames(seconds)
        return Clip(np.pad(self.samples[:, :count], ((0, 0), (0, max(0, count - len(self))))))

    def gain(self, decibels):
        return Clip(self.samples * amplitude(decibels))

    def shaped(self, envelope):
        """Multiplied by a curve."""
        return Clip(self.samples * curve(envelope, len(self)))

    def faded(self, rise=0.003, fall=0.01, power=2):
        """With `power` 1, noise keeps its loudness where a rise overlaps a fall."""
        time = np.arange(len(self)) / RATE
        ramps = np.clip(time / rise, 0, 1) * np.clip(time[::-1] / fall, 0, 1)
        return self.shaped(np.sin(ramps * np.pi / 2) ** power)

    def dying(self):
        """Falls by 60 dB from start to end, as anything struck does."""
        return self.shaped(amplitude(np.linspace(0, -60, len(self))))

    def pulsed(self, rate, depth=1):
        """Swells and sinks `rate` (a curve) times a second."""
        turns = np.cumsum(curve(rate, len(self))) / RATE
        return self.shaped(1 - depth * (0.5 + 0.5 * np.cos(2 * np.pi * turns)))

    def below(self, pitch, order=2):
        return self._filtered(order, pitch, "lowpass")

    def above(self, pitch, order=2):
        return self._filtered(order, pitch, "highpass")

    def band(self, low, high, order=2):
        return self._filtered(order, (low, high), "bandpass")

    def swept(self, pitch, octaves=0.7):
        """Through a band whose middle follows a curve."""
        pitches, _, spectra = scipy.signal.stft(self.samples, RATE, nperseg=512)
        distance = np.log2((pitches[:, None] + 1) / curve(pitch, spectra.shape[-1]))
        _, samples = scipy.signal.istft(spectra * np.exp(-((distance / octaves) ** 2)), RATE)
        return Clip(samples[:, : len(self)])

    def through(self, body):
        """Each sample sets off `body`: how a scrape takes on the ring of what is scraped."""
        return Clip(scipy.signal.fftconvolve(self.samples, body.samples, axes=1))

    def driven(self, amount):
        """Overloaded, like a small loudspeaker or a tape."""
        peak = np.abs(self.samples).max()
        return Clip(np.tanh(self.samples * amount / peak) * peak / amount)

    def reversed(self):
        return Clip(self.samples[:, ::-1])

    def trimmed(self, quieter_by=55):
        """Without its silent end."""
        level = np.abs(self.samples).max(axis=0)
        last = np.flatnonzero(level > level.max() * amplitude(-quieter_by))[-1]
        return Clip(self.samples[:, : last + 1])

    def _filtered(self, order, pitches, kind):
        sections = scipy.signal.butter(order, pitches, kind, fs=RATE, output="sos")
        return Clip(scipy.signal.sosfilt(sections, self.samples))


def mix(*layers):
    """The sum of clips, and of lists of clips."""
    clips = [layer if isinstance(layer, Clip) else mix(*layer) for layer in layers]
    total = np.zeros((max(len(clip.samples) for clip in clips), max(map(len, clips))))
    for clip in clips:
        total[:, : len(clip)] += clip.samples
    return Clip(total)
