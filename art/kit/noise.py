"""Natural-looking randomness."""

import numpy as np


def fractal_noise(seed, softness, size=1024, streak=1, lowest_frequency=3):
    """A square that tiles, of values round 0.5. `streak` draws its features out downwards."""
    frequencies = np.fft.fftfreq(size) * size
    radius = np.hypot(frequencies[None], frequencies[:, None] * streak)
    spectrum = np.fft.fft2(np.random.default_rng(seed).normal(size=(size, size)))
    noise = np.fft.ifft2(spectrum / (radius + lowest_frequency) ** softness).real
    return ((noise - noise.mean()) / noise.std() * 0.15 + 0.5).astype("f4")


def undulation(points, seed, wavelength, octaves=4):
    """A smooth value of about -1 to 1 at each point in space, for lumps and hills."""
    random = np.random.default_rng(seed)
    total = 0
    for octave in range(octaves):
        waves = random.normal(size=(3, 6)) * 2**octave * 3.6 / wavelength
        total += np.sin(points @ waves + random.uniform(0, 7, 6)).sum(-1) * 0.5**octave
    return total / 3.5
