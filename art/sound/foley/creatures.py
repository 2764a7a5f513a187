"""People, Ossel and his mother."""

import numpy as np

from sound import chance
from sound.clip import curve, mix
from sound.foley.fluids import splash, whoosh
from sound.foley.solids import PLATE, WOOD, cloth, creak, strike, thud
from sound.sources import noise, tone


def step_on_steel():
    return mix(
        thud(chance.about(85), 0.16).at(0),
        strike(PLATE, chance.about(170), 0.2).below(2200).at(0.003, -4),
        cloth(0.12).at(0.05, -11),
    )


def step_on_carpet():
    return mix(thud(chance.about(75), 0.18).at(0), cloth(0.2).below(1500).at(0.02, -7))


def wet_step():
    return mix(step_on_steel().at(0), splash(0.2).at(0.01, -4))


def walk(step, count, pace):
    return mix(step().at(pace * (n + chance.between(0, 0.08)), -2 * (n % 2)) for n in range(count))


def breath(seconds, pitch):
    """`pitch` is a curve: rising to breathe in, and falling to breathe out."""
    air = noise(seconds)
    mouth = mix(air.swept(pitch, 0.45), air.swept(np.array(pitch) * 2.3, 0.35).gain(-8))
    return mouth.faded(seconds * 0.4, seconds * 0.55)


def grunt(seconds, pitch):
    """A closed, straining voice."""
    throat = tone(seconds, pitch, [1 / n for n in range(1, 22)]).pulsed(31, 0.4)
    vowel = mix(throat.band(380, 620), throat.band(1050, 1350).gain(-3))
    return mix(vowel.at(0), breath(seconds, [700, 600]).at(0, -7)).faded(0.04, seconds / 3)


def snore(pitch):
    rattle = creak(1.1, [24, 36, 30], pitch, WOOD, ring=0.03)
    return mix(
        rattle.at(0), breath(1.1, [500, 700]).at(0, -8), whoosh(1.2, [900, 600]).at(1.4, -11)
    )


def heartbeat():
    return mix(thud(62, 0.4).at(0), thud(78, 0.3).at(0.36, -4)).below(350)


def trill(seconds, pitch):
    """Ossel: between a dove and a dolphin. `pitch` is a curve."""
    time = np.linspace(0, seconds, 600)
    warble = curve(pitch, len(time)) * (1 + 0.05 * np.sin(2 * np.pi * 17 * time))
    return tone(seconds, warble, (1, 0.3, 0.1)).pulsed(17, 0.6).faded(0.04, seconds / 2)


def call(seconds, pitch=(73, 87, 82, 55)):
    """The hum from the seabed."""
    throat = (1, 0.8, 0.7, 0.5, 0.45, 0.25, 0.15, 0.08)
    held = np.repeat(pitch, 3)
    voices = mix(tone(seconds, held, throat), tone(seconds, held * 1.008, throat).gain(-4))
    return voices.pulsed(4.5, 0.2).faded(seconds / 4, seconds / 3)
