"""The script's spoken lines: each sentence at its caption's time, heard through its medium."""

from dataclasses import dataclass
from functools import partial
from typing import Callable

import numpy as np

from sound import loudness, rooms
from sound.clip import REFERENCE, Clip, curve, mix
from sound.foley.machines import hum, motor
from sound.loudness import RATE
from sound.sound import Sound
from sound.sources import grains, noise, wander
from sound.voices import speak

_BREATH_SECONDS = 0.12
#: How long a tape runs on, so that its last caption can be read.
_RUN_OUT_SECONDS = 1.2


@dataclass(frozen=True)
class Scene:
    """What is heard before and behind a line's words. Its level 0 is about the voice's."""

    line: str
    #: It is given the time at which the last word ends.
    recipe: Callable[[float], Clip]


def scene(line):
    return partial(Scene, line)


def spoken_lines(script, scenes):
    recipes = {scene.line: scene.recipe for scene in scenes}
    for id, line in script["speech"].items():
        medium = _MEDIA[script["voices"][line["voice"]]["medium"]]
        behind = recipes[id] if "scene" in line else None
        yield Sound("voice", id, partial(_perform, line, behind, medium))


def _perform(line, behind, medium):
    words = mix(_sentences(line))
    whole = mix(words, behind(words.seconds)) if behind else words
    return medium(whole.lasting(max(whole.seconds, line.get("length", 0) / 1000)))


def _sentences(line):
    starts = [step["delay"] / 1000 for step in line["steps"]]
    for step, start, following in zip(line["steps"], starts, [*starts[1:], None]):
        if step["text"]:
            within = following and following - start - _BREATH_SECONDS
            clip = speak(line["voice"], step.get("say", step["text"]), within).above(80)
            yield clip.gain(REFERENCE - loudness.overall(clip.samples)).delayed(start)


def in_the_room(clip):
    return rooms.SPEECH.around(clip)


def on_tape(clip):
    """A small microphone in a small room, a stretched cassette, and a smaller loudspeaker."""
    recorded = Clip(rooms.SPEECH.around(clip).samples[0])
    seconds = recorded.seconds + _RUN_OUT_SECONDS
    played = mix(
        _wavering(recorded).driven(1.1),
        noise(seconds).band(900, 7000, order=1).at(0, -29),
        hum(seconds).at(0, -31),
        motor(seconds, 24, casing=700).at(0, -37),
    )
    return played.band(150, 5800).faded(0.05, 0.1)


def on_the_phone(clip):
    seconds = clip.seconds + _RUN_OUT_SECONDS
    wire = mix(noise(seconds).at(0, -32), grains(seconds, 25).at(0, -24))
    return mix(Clip(clip.samples.mean(axis=0)).driven(2), wire).band(320, 3300, order=4)


def _wavering(clip):
    """Wow and flutter: the tape runs a little fast, then a little slow."""
    count = len(clip)
    time = np.arange(count) / RATE
    wow = curve(wander(clip.seconds, 2, -0.005, 0.005), count)
    positions = np.cumsum(1 + wow + 0.0015 * np.sin(2 * np.pi * 9 * time))
    return Clip(np.interp(positions, np.arange(count), clip.samples[0]))


_MEDIA = {"room": in_the_room, "tape": on_tape, "phone": on_the_phone}
