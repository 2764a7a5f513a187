"""Air and water."""

from sound import chance
from sound.clip import mix
from sound.sources import noise, tone, wander


def whoosh(seconds, pitch):
    """Air moving past. `pitch` is a curve."""
    return noise(seconds).swept(pitch).faded(seconds * 0.45, seconds * 0.55)


def hiss(seconds, pitch=4000):
    """Gas let out of a valve, as its pressure falls."""
    jet = noise(seconds).swept([pitch, pitch * 0.7], octaves=1.2)
    return jet.shaped([1, 0.6, 0.35, 0.15, 0]).faded(0.015)


def rumble(seconds, pitch=120):
    """Something large, felt more than heard."""
    return noise(seconds, channels=2).below(pitch).shaped(wander(seconds, 0.7, 0.55, 1))


def bubble(pitch):
    """A bubble's note rises as it nears the surface, and small ones are the shortest."""
    return tone(0.03 + 70 / pitch, [pitch, pitch * 1.9]).dying().faded(0.001)


def bubbles(seconds, rate, low=300, high=1400):
    return mix(
        bubble(low * (high / low) ** chance.between(0, 1)).at(time, chance.between(-16, 0))
        for time in chance.between(0, seconds, round(seconds * rate))
    )


def drip(pitch=1100):
    """A drop landing in a puddle."""
    return mix(noise(0.006).above(2500).dying().at(0, -12), bubble(pitch).at(0.012))


def splash(seconds):
    spray = noise(seconds).band(500, 6500, order=1).shaped(wander(seconds, 30, 0.3, 1))
    water = mix(spray.at(0), bubbles(seconds, 110, 350, 2600).at(0.02, -1))
    return water.shaped([1, 0.7, 0.3, 0.12, 0]).faded(0.02)


def pour(seconds):
    """The note climbs as the cup fills."""
    stream = mix(
        bubbles(seconds, 150, 700, 3200).at(0),
        noise(seconds).swept([650, 1500], 0.2).shaped(wander(seconds, 40, 0.2, 1)).at(0, -2),
    )
    return stream.faded(0.1, 0.3)
