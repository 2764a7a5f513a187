"""The Observation Lab."""

from sound.clip import mix
from sound.foley.machines import beep, buzz
from sound.foley.solids import click
from sound.sound import effect


@effect("area4-panelBeep")
def panel_beep():
    """The game varies its pitch, and plays it at about a third of this level."""
    return mix(click(2600).at(0, -11), beep(0.05, 1397).at(0.004), beep(0.07, 1760).at(0.07, -3))


@effect("area4-doorOffline")
def door_offline():
    """The inner door's lamp, lit with no power behind it: a falling pair of tones and a rasp."""
    return mix(beep(0.14, 494).at(0, -2), beep(0.22, 370).at(0.17), buzz(0.3).at(0.17, -12))
