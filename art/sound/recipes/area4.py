"""The Observation Lab."""

from sound.clip import mix
from sound.foley.creatures import trill
from sound.foley.machines import beep, buzz, chime, hum, motor
from sound.foley.solids import PLATE, click, clunk, creak, strike
from sound.sound import effect


@effect("area4-panelBeep")
def panel_beep():
    """The game varies its pitch, and plays it at about a third of this level."""
    return mix(click(2600).at(0, -11), beep(0.05, 1397).at(0.004), beep(0.07, 1760).at(0.07, -3))


@effect("area4-doorOffline")
def door_offline():
    """The inner door's lamp, lit with no power behind it: a falling pair of tones and a rasp."""
    return mix(beep(0.14, 494).at(0, -2), beep(0.22, 370).at(0.17), buzz(0.3).at(0.17, -12))


@effect("area4-alien", level=-8, loop_seconds=9)
def ossel_in_his_jar():
    """Ossel, softly, through the glass: two questions and an answer, then the jar's hum."""
    return mix(
        hum(9).below(900).at(0, -16),
        trill(0.7, [700, 980, 900]).below(3000).at(0.6),
        trill(0.5, [760, 1040]).at(2.1, -3),
        trill(0.9, [1100, 820, 640]).at(5.2, -2),
    )


@effect("area4-alienRingFadeOut", level=-6)
def ring_fade_out():
    """A ring of the lid goes dark: a soft falling glass note."""
    return mix(chime(1568, 0.4).at(0, -2), beep(0.08, 784).at(0.02, -14))


@effect("area4-alienRingFadeIn", level=-6)
def ring_fade_in():
    """The rings come back together, in a rising shimmer."""
    return mix(
        chime(pitch, 0.5).at(0.05 * n, -2 - n)
        for n, pitch in enumerate((784, 988, 1175, 1397, 1568))
    )


@effect("area4-alienJarPowerDown", level=-2)
def jar_power_down():
    """The jar's pump and its lights wind down together."""
    return mix(
        motor(2.6, [60, 18], 240).at(0),
        hum(2.4).below(500).at(0, -6),
        click(1400).at(2.5, -4),
    )


@effect("area4-alienJarLidOpen", level=-1)
def jar_lid_open():
    """The seal lets go with a gasp, and the brass lid swings back."""
    return mix(
        clunk(260, 0.3).at(0),
        creak(0.5, [420, 640, 520], 900).at(0.08, -5),
        strike(PLATE, 720, 0.6).at(0.6, -8),
        trill(0.6, [620, 900, 1200]).at(0.9, -6),
    )
