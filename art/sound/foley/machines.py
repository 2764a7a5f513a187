"""Whatever runs on electricity."""

import numpy as np

from sound.clip import mix
from sound.foley.solids import PLASTIC, PLATE, click, ringing
from sound.sources import grains, modes, noise, pulses, tone, wander

MAINS = 50


def hum(seconds):
    """A transformer. Whole seconds of it join end to end."""
    return tone(seconds, MAINS * 2, (1, 0.45, 0.3, 0.08, 0.1, 0.03, 0.03))


def buzz(seconds):
    """A choke or a bad contact."""
    rasp = pulses(seconds, MAINS * 2, 0.04).through(ringing(PLASTIC, 1500, 0.012))
    return mix(rasp.at(0), hum(seconds).at(0, -2)).faded()


def spark(seconds):
    arc = grains(seconds, 900).through(noise(0.003).dying()).band(1200, 11000)
    return mix(arc.at(0), buzz(seconds).at(0, -5)).shaped(wander(seconds, 60, 0.1, 1)).faded(0.001)


def motor(seconds, speed, casing=300):
    """`speed` is a curve of turns a second, and `casing` the pitch of what it is bolted to."""
    speed = np.array(speed)
    return mix(
        tone(seconds, speed * 2, (1, 0.6, 0.5, 0.25, 0.2, 0.1)).at(0, -2),
        tone(seconds, speed * 17, (1, 0.3)).pulsed(speed / 6, 0.4).at(0, -11),
        pulses(seconds, speed, 0.2).through(ringing(PLATE, casing, 0.05)).at(0, -3),
        noise(seconds).band(casing, casing * 8).pulsed(speed, 0.6).at(0, -9),
    ).faded(seconds / 10, seconds / 8)


def beep(seconds, pitch):
    """A square wave from a cheap loudspeaker, which ticks as it starts."""
    square = tone(seconds, pitch, (1, 0.08, 0.28, 0.03, 0.12, 0, 0.05)).faded(0.004, 0.025)
    return mix(square.band(300, 4500).at(0), click(1800).at(0, -20))


def chime(pitch, ring=1.0):
    """A tuned bar under a soft hammer. Its twin, a hair sharp, makes it shimmer."""
    ratios = np.array((1, 1.003, 2, 4, 9.9))
    sizes = (1, 0.35, 0.08, 0.2, 0.03)
    return modes(pitch * ratios, sizes, ring / ratios**0.8).faded(0.002)


def ping(pitch=1175):
    """Sonar, and what comes back."""
    note = tone(1.6, pitch, (1, 0.05)).dying().faded(0.006)
    return mix(note.at(0), note.below(pitch).at(0.62, -15), note.below(pitch).at(1.3, -25))
