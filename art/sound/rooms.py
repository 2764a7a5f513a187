"""The spaces that sounds are heard in."""

from dataclasses import dataclass

import numpy as np

from sound import chance
from sound.clip import Clip, frames, mix
from sound.sources import noise

_SPEED_OF_SOUND = 343
_FIRST_ECHOES = 10


@dataclass(frozen=True)
class Room:
    #: Metres from wall to wall.
    size: float
    #: Seconds that the middle of the range takes to die away.
    ring: float
    #: The pitch above which the walls swallow sound quickly.
    brightness: float
    #: The level of the room against the sound itself.
    wetness: float

    def around(self, clip):
        return mix(clip, clip.through(self._response()).gain(self.wetness))

    def _response(self):
        crossing = self.size / _SPEED_OF_SOUND
        tail = mix(
            noise(self.ring * 1.2, 2).band(90, 400).dying(),
            noise(self.ring, 2).band(400, self.brightness).dying().gain(-2),
            noise(self.ring * 0.35, 2).above(self.brightness).dying().gain(-9),
        ).faded(rise=crossing * 2)
        echoes = np.zeros((2, frames(crossing * 3) + 1))
        for channel in echoes:
            times = chance.moments(_FIRST_ECHOES, 0, crossing * 3)
            channel[[frames(time) for time in times]] = chance.between(-1, 1, _FIRST_ECHOES)
        first = _with_unit_energy(Clip(echoes).below(self.brightness))
        return _with_unit_energy(mix(first.gain(-5), _with_unit_energy(tail))).delayed(crossing / 2)


def _with_unit_energy(clip):
    return Clip(clip.samples / np.sqrt((clip.samples**2).sum(axis=1, keepdims=True)))


#: For what is in the player's hands.
CLOSE = Room(size=2, ring=0.3, brightness=5000, wetness=-19)
#: Only a hint of walls: any more, and synthesised words blur.
SPEECH = Room(size=4, ring=0.35, brightness=3500, wetness=-23)
#: Any of the station's bare steel rooms.
STEEL = Room(size=5, ring=0.85, brightness=4500, wetness=-11)
#: A room with a carpet, or bunks.
FURNISHED = Room(size=5, ring=0.4, brightness=3000, wetness=-14)
#: Somewhere else in the station, heard through its bulkheads.
HULL = Room(size=14, ring=2.6, brightness=1800, wetness=0)
#: The open sea.
SEA = Room(size=40, ring=4.5, brightness=1200, wetness=-2)
#: For music.
HALL = Room(size=22, ring=3.6, brightness=3800, wetness=-4)
