"""The maker's logo and its little puzzles."""

from sound import rooms
from sound.clip import mix
from sound.foley.machines import beep, chime, spark
from sound.foley.solids import click, clunk, thud
from sound.score import pitch_of
from sound.sound import effect, interface

FOLDER = "zarn/libs/kelpo/audio"


@effect("vorlix", rooms.HALL, level=-2, folder=FOLDER)
def logo():
    """Six tumblers, one for each slice of the mark, and the lock gives."""
    return mix(
        [click(1200 * 1.14**n).at(0.055 * n, n - 11, pan=0.5 * (-1) ** n) for n in range(6)],
        spark(0.3).at(0, -15),
        clunk(150, 0.3).at(0.38, -2),
        [chime(pitch_of(note), 1.5).at(0.39, -4) for note in ("D4", "A4", "F#5")],
    ).lasting(1.9)


@interface("onSelect", folder=FOLDER)
def select():
    return mix(click(2000).at(0, -3), chime(pitch_of("A5"), 0.18).at(0.003))


@interface("onComplete", level=-2, folder=FOLDER)
def complete():
    notes = enumerate(("D5", "F#5", "A5", "D6"))
    return mix(
        [chime(pitch_of(note), 0.7).at(0.06 * n) for n, note in notes], click(1400).at(0, -5)
    )


@interface("onFail", level=-4, folder=FOLDER)
def fail():
    return mix(beep(0.12, 233).at(0), beep(0.26, [196, 175]).at(0.14), thud(90).at(0.14, -3))
