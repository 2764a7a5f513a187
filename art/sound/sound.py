"""A sound of the game, and the decorators that make one out of a recipe: a function giving a clip."""

from dataclasses import dataclass
from functools import partial
from typing import Callable

from sound import chance, files, loudness, mastering, rooms
from sound.clip import Clip

#: How the loudness of each type is measured, and what it is brought to, in LUFS.
LOUDNESS = {
    "sfx": (loudness.loudest, -20),
    "voice": (loudness.overall, -21),
    "music": (loudness.overall, -28),
    "background": (loudness.overall, -32),
}

_BED_OVERLAP_SECONDS = 2


@dataclass(frozen=True)
class Sound:
    type: str
    id: str
    recipe: Callable[[], Clip]
    room: rooms.Room | None = None
    #: Decibels above the usual level of its type.
    level: float = 0
    #: The length of a sound that repeats.
    loop_seconds: float | None = None
    #: Where it goes, if that is not among the game's own sounds.
    folder: str | None = None

    @property
    def path(self):
        """The game names a sound after its path, with hyphens for slashes."""
        return f"{self.folder or f'game/audio/{self.type}'}/{self.id.replace('-', '/', 1)}.ogg"

    def make(self, workshop):
        chance.restart(self.id)
        clip = self.room.around(self.recipe()) if self.room else self.recipe()
        measure, usual = LOUDNESS[self.type]
        if self.loop_seconds:
            clip = mastering.loop(clip, self.loop_seconds, measure, usual + self.level)
        else:
            clip = mastering.one_shot(clip, measure, usual + self.level)
        files.write(clip, workshop.output(self.path))


def effect(id, room=rooms.STEEL, **options):
    """Something that happens in the station."""
    return partial(Sound, "sfx", id, room=room, **options)


def interface(id, level=-6, **options):
    """An answer to the player's own click. It is heard often, so it is close and quiet."""
    return effect(id, rooms.CLOSE, level=level, **options)


def music(id, room=rooms.HALL, **options):
    return partial(Sound, "music", id, room=room, **options)


def ambience(id, seconds, room=rooms.STEEL):
    """A loop. Its recipe is given the length; whatever outlasts that wraps round to the start."""
    return lambda recipe: Sound("background", id, partial(recipe, seconds), room, 0, seconds)


def bed(source, seconds):
    """An ambience's unbroken noise, from `source(seconds)`. It fades into itself at the join."""
    overlap = _BED_OVERLAP_SECONDS
    return source(seconds + overlap).faded(overlap, overlap, power=1)
