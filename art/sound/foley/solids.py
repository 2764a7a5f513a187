"""Things that are struck, scraped, bent and crumpled."""

import numpy as np

from sound import chance
from sound.clip import mix
from sound.sources import grains, modes, noise, pulses, tone, wander

#: The pitches at which a body rings, as multiples of its lowest.
BAR = (1, 2.76, 5.4, 8.93, 13.34)
BELL = (1, 2.32, 4.25, 6.63, 9.38)
PLATE = (
    1,
    1.59,
    2.04,
    2.31,
    2.9,
    3.4,
    3.87,
    4.6,
    5.2,
    6.1,
    6.9,
    7.8,
    9.1,
    10.4,
    12.2,
    14.3,
    17,
    21,
)
WOOD = (1, 1.72, 2.57, 3.3, 4.64, 5.9, 7.6)
PLASTIC = (1, 1.43, 1.96, 2.6, 3.35)


def ringing(body, pitch, ring):
    """A body's own note. No two are quite alike, and the high modes die first."""
    ratios = np.array(body) * chance.between(0.97, 1.03, len(body))
    sizes = chance.between(0.4, 1, len(body)) * np.random.choice((-1, 1), len(body)) / ratios**0.5
    return modes(pitch * ratios, sizes, ring / ratios**0.5)


def strike(body, pitch, ring):
    """A hard knock: the contact, and then the body."""
    contact = noise(0.025).band(pitch, min(pitch * 14, 13000), order=1).dying()
    return mix(ringing(body, pitch, ring).at(0), contact.at(0, -7))


def click(pitch=2500):
    """A small catch or switch."""
    return strike(PLASTIC, pitch, 0.03)


def thud(pitch=90, seconds=0.25):
    """The weight behind a blow."""
    boom = tone(seconds, [pitch * 1.5, pitch, pitch * 0.9, pitch * 0.85]).dying()
    return mix(boom.at(0), noise(seconds).below(pitch * 4).dying().at(0, -2)).faded(0.002)


def clunk(pitch=200, ring=0.4):
    """Heavy steel meeting its stop, and bouncing once."""
    return mix(
        strike(PLATE, pitch, ring).at(0),
        thud(pitch * 0.45).at(0, -2),
        strike(PLATE, pitch * 2.3, ring / 4).at(chance.about(0.022), -8),
    )


def clatter(body, pitch, ring, bounces=5, first_gap=0.14):
    """Something dropped: each bounce is sooner and softer than the last."""
    times = np.cumsum([0, *(chance.about(first_gap, 0.2) * 0.68**n for n in range(bounces - 1))])
    return mix(strike(body, pitch, ring).at(time, -3.5 * n) for n, time in enumerate(times))


def scrape(seconds, pitch, body=PLATE):
    """One surface dragged over another."""
    friction = mix(grains(seconds, 2500).at(0), noise(seconds).at(0, -5))
    friction = friction.shaped(wander(seconds, 35, 0.35, 1)).faded(seconds / 4, seconds / 4)
    return mix(
        friction.through(ringing(body, pitch, 0.06)).at(0),
        friction.band(pitch * 2, min(pitch * 9, 12000)).at(0, -4),
    )


def creak(seconds, rate, pitch, body=PLATE, ring=0.08):
    """Sticking and slipping, `rate` (a curve) times a second: 30 groans, and 900 squeals."""
    slips = pulses(seconds, rate, 0.06).shaped(wander(seconds, 14, 0.4, 1))
    return slips.faded(seconds / 5, seconds / 4).through(ringing(body, pitch, ring)).above(60)


def ratchet(seconds, rate, pitch):
    """A pawl over teeth, or a chain over a sprocket."""
    return pulses(seconds, rate, 0.3).through(strike(PLATE, pitch, 0.05))


def paper(seconds):
    """A sheet being handled."""
    crackle = grains(seconds, wander(seconds, 18, 60, 1400)).through(noise(0.004).dying())
    slide = noise(seconds).band(700, 6000, order=1).shaped(wander(seconds, 16, 0.1, 1))
    return mix(crackle.band(1200, 9000).at(0), slide.at(0, -2)).faded(seconds / 6, seconds / 2)


def cloth(seconds):
    """Canvas or oilskin, rubbing."""
    rub = noise(seconds).band(250, 2600, order=1).below(6000).shaped(wander(seconds, 45, 0.3, 1))
    return rub.faded(seconds / 3, seconds / 2)
