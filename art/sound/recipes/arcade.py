"""REEF BREAKER, through the cabinet's small and tired loudspeaker."""

from sound import rooms
from sound.clip import mix
from sound.sound import effect
from sound.sources import noise, tone

#: The game pitches each brick's note up by as much as ten times, so they start low.
_BRICK_NOTES = (55.0, 61.7, 73.4, 82.4, 92.5, 110.0, 123.5, 146.8, 164.8, 185.0)
#: A square wave's odd harmonics, each a little weaker than the true square's.
_SQUARE = (1, 0, 0.3, 0, 0.16, 0, 0.09)
_PULSE = (1, 0.5, 0.33, 0.25, 0.2, 0.16)


def _speaker(clip):
    """What a cabinet's eight-centimetre cone can give back."""
    return clip.band(140, 6000).driven(0.3)


def _note(seconds, pitch, harmonics=_SQUARE, fall=0.04):
    return tone(seconds, pitch, harmonics).faded(0.002, fall)


@effect("area3-arcadeHitWall", rooms.FURNISHED, level=-9)
def hit_wall():
    """The ball off a rail or the bat: one short, hollow tock."""
    return _speaker(
        mix(
            _note(0.05, [620, 560], _PULSE, 0.03).at(0),
            noise(0.012).band(1800, 4000).faded(0.001, 0.008).at(0, -14),
        )
    )


def _brick(number):
    pitch = _BRICK_NOTES[number - 1]
    shape = _SQUARE if number % 2 else _PULSE
    return lambda: _speaker(
        mix(
            _note(0.36, [pitch * 1.5, pitch, pitch * 0.97], shape, 0.3).dying().at(0),
            _note(0.2, [pitch * 2, pitch * 2.02], (1,), 0.15).dying().at(0.01, -10),
            noise(0.03).band(600, 2400).faded(0.001, 0.02).at(0, -16),
        )
    )


#: A note for each of the ten that a brick may give.
BRICK_HITS = [
    effect(f"area3-arcadeHit{number}", rooms.FURNISHED, level=-10)(_brick(number))
    for number in range(1, 11)
]


@effect("area3-arcadeGameOver", rooms.FURNISHED, level=-6)
def game_over():
    """The ball is gone: four notes down, and a buzz as the bat blinks out."""
    notes = (392, 370, 349, 330)
    return _speaker(
        mix(
            *(
                _note(0.17, [pitch], _SQUARE, 0.05).at(step * 0.18)
                for step, pitch in enumerate(notes)
            ),
            _note(0.5, [110, 92], _PULSE, 0.3).pulsed(14, 0.6).at(0.74, -3),
        )
    )


@effect("area3-arcadeGameWin", rooms.FURNISHED, level=-5)
def game_win():
    """The wall is down: a run up the scale, a held chord, and a trill to sign off."""
    run = (523, 587, 659, 784, 880, 1047)
    chord = (523, 659, 784)
    return _speaker(
        mix(
            *(_note(0.1, [pitch], _PULSE, 0.03).at(step * 0.09) for step, pitch in enumerate(run)),
            *(_note(0.9, [pitch], _SQUARE, 0.5).pulsed(6, 0.25).at(0.6, -4) for pitch in chord),
            *(
                _note(0.06, [pitch], _PULSE, 0.02).at(1.55 + step * 0.065, -2)
                for step, pitch in enumerate((1047, 1175) * 4)
            ),
            _note(0.4, [2093], _PULSE, 0.3).at(2.1, -6),
        )
    )
