"""The pneumatic tube's stations."""

from sound.clip import mix
from sound.foley.fluids import hiss, whoosh
from sound.foley.solids import BAR, BELL, clunk, creak, ratchet, scrape, strike, thud
from sound.sound import effect


@effect("area1-leverDown", level=-1)
def lever_down():
    return mix(
        ratchet(0.13, 45, 1100).at(0, -6),
        clunk(290, 0.25).at(0.14),
        strike(BELL, 720, 0.5).at(0.14, -9),
        hiss(0.25, 5500).at(0.16, -14),
    )


@effect("area1-leverUp", level=-3)
def lever_up():
    return mix(
        creak(0.13, [260, 520], 1200).at(0, -6),
        clunk(380, 0.18).at(0.12),
        strike(BAR, 240, 0.4).pulsed(26, 0.7).at(0.13, -8),
    )


@effect("area1-tubeSend")
def tube_send():
    """A gulp of air, and the capsule knocking over the joints of the pipe, further and further off."""
    joints = enumerate((0.35, 0.6, 0.8, 0.97, 1.12, 1.3, 1.52))
    return mix(
        thud(120, 0.2).at(0, -1),
        hiss(0.5, 3000).at(0, -5),
        whoosh(0.9, [260, 900, 1500]).at(0.02),
        scrape(1.4, 700, BELL).shaped([1, 0.5, 0.1]).at(0.1, -8, pan=[0, 0.7]),
        [
            strike(BELL, 430, 0.15).below(4000 / (n + 1)).at(time, -5 - 3 * n, n / 8)
            for n, time in joints
        ],
    )
