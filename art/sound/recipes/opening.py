"""The sea behind the crawl, and the descent."""

from sound import chance, rooms
from sound.clip import mix
from sound.foley.creatures import call
from sound.foley.fluids import bubbles, rumble, splash
from sound.foley.machines import buzz, motor, ping
from sound.foley.solids import clunk, creak, ratchet, thud
from sound.score import HORN, STRINGS, VIBRAPHONE, play
from sound.sound import ambience, bed, effect
from sound.sources import noise, wander

#: The film's length, and the moment in it when the bell's lamp comes on.
DESCENT_SECONDS, LAMP_ON = 14, 8.3


@ambience("sea-ambience", seconds=40, room=rooms.SEA)
def open_sea(seconds):
    def current(length):
        return noise(length, 2).swept(wander(length, 0.25, 220, 600), 0.8)

    return mix(
        bed(rumble, seconds).at(0, -3),
        bed(current, seconds).at(0, -9),
        [
            bubbles(2.5, 9, 200, 800).at(time, -5, chance.between(-0.8, 0.8))
            for time in chance.moments(5, 0, seconds)
        ],
        call(7).below(400).at(21, -2),
    )


@effect("introCutscene-audio", rooms.HULL, level=11)
def descent():
    """The game plays it at 0.15 of this level, and Tamsel speaks from the fifth second."""
    sinking = noise(11, 2).swept([2400, 700, 350, 200, 130], 1).faded(0.3, 5)
    return (
        mix(
            splash(1.6).at(0),
            thud(60, 0.9).at(0.05, -3),
            bubbles(4.5, 45, 220, 1300).shaped([1, 0.5, 0]).at(0.4, -3),
            sinking.at(0.1, -4),
            rumble(DESCENT_SECONDS, 100).faded(4, 1).at(0, -3),
            mix(motor(8, 30, 160).at(0), ratchet(8, 6, 380).at(0, -3))
            .shaped([1, 0.4, 0])
            .at(0.3, -8),
            creak(1.8, [18, 50, 30], 110, ring=0.3).at(3.2, -5, pan=-0.5),
            creak(1.6, [40, 22], 80, ring=0.3).at(6.4, -7, pan=0.5),
            ping().at(2.4, -10),
            ping().at(10.6, -10),
            mix(
                clunk(190, 0.3).at(0), buzz(0.9).pulsed([7, 5, 0], 0.8).faded(fall=0.5).at(0, -3)
            ).at(LAMP_ON, -3),
            play(STRINGS, 60, "D2+A2:4 D2+Bb2+F3:4 D2+A2+F3+E4:4").at(1.5, -1),
            play(HORN, 80, "D3 F3 E3 A2:2").at(9.2, -2),
            play(VIBRAPHONE, 60, "D4+A4+E5:3").at(10, -5),
        )
        .lasting(DESCENT_SECONDS - 1)
        .faded(0.02, 1.5)
    )
