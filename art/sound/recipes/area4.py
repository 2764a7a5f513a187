"""The Observation Lab."""

from sound import chance, rooms
from sound.clip import mix
from sound.foley.creatures import trill
from sound.foley.fluids import bubbles, rumble
from sound.foley.machines import beep, buzz, chime, hum, motor
from sound.foley.solids import PLATE, WOOD, click, clunk, creak, ratchet, scrape, strike
from sound.sound import ambience, bed, effect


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


@effect("area4-sliderBoxOpen", level=-3)
def sea_chest_open():
    """The chest's catch lets go, and its heavy lid goes up on old hinges."""
    return mix(
        click(1900).at(0, -4),
        creak(0.9, [110, 190, 150], 420, WOOD, ring=0.06).at(0.1, -4),
        clunk(150, 0.3).at(1.0, -3),
    )


@effect("area4-cabinetUnlock", level=-4)
def cabinet_unlock():
    """Seven pointers agree: a ratchet inside the door, then the bolt drawn back."""
    return mix(
        ratchet(0.35, 22, 2600).at(0, -8),
        scrape(0.18, 900).at(0.36, -6),
        clunk(320, 0.25).at(0.52),
        strike(PLATE, 880, 0.3).at(0.52, -12),
    )


@ambience("area4-ambience", seconds=48)
def observation_lab(seconds):
    """The sea against three tall panes, the panels' fans, and the hull taking the weight."""

    def fans(length):
        return mix(hum(length).at(0), buzz(length).at(0, -16)).below(2500)

    def groan():
        return rooms.HULL.around(creak(2.8, [14, 30, 38, 18], chance.about(70, 0.3), ring=0.3))

    return mix(
        bed(rumble, seconds).below(180).at(0, -3),
        bed(fans, seconds).at(0, -20, pan=0.2),
        [groan().below(900).at(time, -3, chance.between(-0.6, 0.6)) for time in (7, 24, 39)],
        [bubbles(1.8, 10, 140, 420).below(700).at(time, -14, pan=-0.5) for time in (3, 18, 33)],
    )
