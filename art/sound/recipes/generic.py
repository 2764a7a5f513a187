"""Buttons, locks and doors that are heard all over the station."""

from sound import rooms
from sound.clip import mix
from sound.foley.fluids import hiss, whoosh
from sound.foley.machines import beep, buzz, chime, motor, spark
from sound.foley.solids import BAR, BELL, PLASTIC, PLATE, WOOD
from sound.foley.solids import clatter, click, clunk, creak, paper, ratchet, scrape, strike, thud
from sound.score import pitch_of
from sound.sound import effect


@effect("generic-accessGranted")
def access_granted():
    notes = [pitch_of(note) for note in ("D5", "F#5", "A5")]
    return mix(
        click(1500).at(0, -8),
        [beep(0.1, pitch).at(0.03 + 0.11 * n, -3) for n, pitch in enumerate(notes)],
        chime(pitch_of("D6"), 0.9).at(0.36),
        clunk(260, 0.2).at(0.36, -8),
    )


@effect("generic-accessDenied")
def access_denied():
    def rasp(seconds, pitch):
        return mix(beep(seconds, pitch).driven(3).at(0), buzz(seconds).at(0, -5))

    return mix(click(1200).at(0, -8), rasp(0.15, 220).at(0.02), rasp(0.34, 175).at(0.22))


@effect("generic-beep", level=-4)
def key_beep():
    return mix(strike(PLASTIC, 800, 0.04).at(0, -5), beep(0.075, pitch_of("A5")).at(0.008))


@effect("generic-buttonIn", level=-4)
def button_in():
    return mix(
        click(2400).at(0, -8), strike(PLASTIC, 620, 0.06).at(0.025), thud(170, 0.07).at(0.025, -4)
    )


@effect("generic-buttonOut", level=-6)
def button_out():
    return mix(click(1150).at(0), strike(BAR, 1900, 0.12).at(0.012, -11), click(2900).at(0.03, -7))


@effect("generic-mouseClick", rooms.CLOSE, level=-6)
def mouse_click():
    return mix(click(2700).at(0), strike(PLASTIC, 900, 0.025).at(0, -6), click(3400).at(0.075, -5))


@effect("generic-doorLocked")
def door_locked():
    """The handle is tried twice."""
    return mix(
        scrape(0.07, 900).at(0, -11),
        clunk(210, 0.25).at(0.06),
        clatter(PLATE, 760, 0.08, 3, 0.04).at(0.1, -9),
        clunk(195, 0.4).at(0.3, -1),
        clatter(PLATE, 820, 0.08, 4, 0.05).at(0.35, -10),
    )


@effect("generic-doorUnlock")
def door_unlock():
    """A solenoid, a bolt drawn back, and the seal letting go."""
    return mix(
        click(1300).at(0, -5),
        buzz(0.22).at(0.01, -11),
        scrape(0.26, 520).at(0.1, -6),
        clunk(150, 0.6).at(0.35),
        strike(BAR, 880, 0.5).at(0.36, -11),
        hiss(0.55).at(0.45, -10),
    )


@effect("generic-doorOpen")
def door_open():
    return mix(
        clunk(240, 0.25).at(0, -2),
        creak(0.95, [70, 150, 190, 110], 310).at(0.14, -3),
        whoosh(0.9, [200, 420, 260]).at(0.2, -9),
        clunk(115, 0.7).at(1.1),
    )


@effect("generic-keyInsert", level=-3)
def key_insert():
    return mix(
        strike(BELL, 2600, 0.15).at(0, -8),
        scrape(0.2, 1500).at(0.04, -5),
        ratchet(0.17, 30, 2100).at(0.06, -3),
        strike(PLATE, 900, 0.1).at(0.26),
    )


@effect("generic-keyHatchOpen")
def key_hatch_open():
    """A catch springs, and a light steel flap swings."""
    return mix(
        click(1600).at(0, -2),
        strike(BAR, 540, 0.3).at(0.03, -5),
        creak(0.36, [380, 620, 540], 900).at(0.1, -6),
        clatter(PLATE, 380, 0.35, 3, 0.09).at(0.47),
    )


#: How each take of a failing lamp goes: the tick of the filament, how long the choke buzzes before
#: and after the arc, and the pitch of the shade that rings.
_FLICKERS = (
    (3100, 0.05, 0.04, 0.07),
    (2700, 0.08, 0.03, 0.12),
    (3500, 0.04, 0.07, 0.05),
    (2900, 0.1, 0.05, 0.09),
    (3300, 0.06, 0.02, 0.14),
)


def _flicker(shade, first_buzz, arc, second_buzz):
    return lambda: mix(
        strike(BELL, shade, 0.09).at(0, -4),
        buzz(first_buzz).at(0.005),
        spark(arc).at(first_buzz + 0.02, -4),
        buzz(second_buzz).at(first_buzz + arc + 0.02, -2),
    )


#: Each time a lamp catches it sounds a little different.
LIGHT_FLICKERS = [
    effect(f"generic-lightFlicker{take}", level=-6)(_flicker(*shape))
    for take, shape in enumerate(_FLICKERS, 1)
]


@effect("generic-metalPlace", level=-1)
def metal_place():
    return mix(
        scrape(0.09, 800).at(0, -10),
        clatter(PLATE, 470, 0.3, 3, 0.055).at(0.06),
        thud(150, 0.12).at(0.06, -4),
        strike(BAR, 1250, 0.45).at(0.06, -10),
    )


#: How each take of a stiff joint goes: how long it groans, the curve of its slips a second, the
#: pitch that rings, and the knock as it gives.
_SQUEAKS = (
    (0.34, [620, 980, 1100, 840], 1000, 620),
    (0.5, [300, 520, 760, 680, 420], 780, 540),
    (0.26, [900, 1300, 1150], 1250, 700),
    (0.42, [450, 700, 980, 600], 900, 480),
)


def _squeak(seconds, rate, pitch, knock):
    return lambda: mix(
        creak(seconds, rate, pitch, ring=0.04).at(0),
        scrape(seconds, pitch * 0.6).at(0, -10),
        strike(PLATE, knock, 0.12).at(seconds - 0.03, -8),
    )


#: No two turns of a wheel or a hinge squeak quite alike.
METAL_SQUEAKS = [
    effect(f"generic-metalSqueak{take}", level=-3)(_squeak(*shape))
    for take, shape in enumerate(_SQUEAKS, 1)
]


@effect("generic-woodPlace", level=-2)
def wood_place():
    return mix(clatter(WOOD, 310, 0.11, 3, 0.05).at(0), thud(140, 0.1).at(0, -5))


@effect("generic-paper", rooms.FURNISHED, level=-4)
def unfold_paper():
    return mix(paper(0.28).at(0, -2), paper(0.36).at(0.2), whoosh(0.2, [500, 1100]).at(0.22, -9))


@effect("generic-tapePlay", rooms.FURNISHED, level=-2)
def tape_play():
    """A piano key latches, and the capstan takes up the slack."""
    return mix(
        click(1900).at(0, -6),
        strike(PLASTIC, 480, 0.08).at(0.05),
        strike(BAR, 1400, 0.14).at(0.055, -10),
        motor(0.35, [20, 55, 60], casing=900).at(0.07, -13),
    )
