"""The corridor between Operations and the wardroom: a torn cable, a chained key box, a card on a
window."""

from sound import chance, rooms
from sound.clip import mix
from sound.foley.fluids import bubbles, drip, rumble
from sound.foley.machines import buzz, hum, spark
from sound.foley.solids import BAR, BELL, PLATE
from sound.foley.solids import clatter, click, clunk, creak, paper, scrape, strike, thud
from sound.sound import ambience, bed, effect
from sound.sources import noise


@effect("area1-zap", level=1)
def zap():
    """The bare end of the cable finds a hand: a crack, a burst of arcing, and the mains growl."""
    return mix(
        click(3200).at(0, -2),
        spark(0.32).at(0.005),
        buzz(0.45).dying().at(0.01, -6),
        spark(0.09).at(0.36, -7),
    )


def _links(count, start, gap, pitch):
    return [
        clatter(BELL, chance.about(pitch, 0.15), 0.12, 2, 0.03).at(start + n * gap, -n % 3 * 2)
        for n in range(count)
    ]


@effect("area1-chainRattle1", level=-3)
def chain_rattle_1():
    return mix(
        _links(7, 0, 0.045, 2400),
        clunk(420, 0.2).at(0.02, -8),
        strike(PLATE, 380, 0.2).at(0.03, -12),
    )


@effect("area1-chainRattle2", level=-3)
def chain_rattle_2():
    return mix(
        _links(5, 0, 0.06, 2100),
        _links(4, 0.36, 0.05, 2600),
        clunk(380, 0.2).at(0.4, -9),
        strike(PLATE, 420, 0.2).at(0.05, -12),
    )


@effect("area1-boltCutters")
def bolt_cutters():
    """The jaws bite, strain, and the link gives all at once; the chain slides off the handle."""
    return mix(
        creak(0.35, [30, 60], 320, BAR).at(0, -6),
        strike(BAR, 1500, 0.3).at(0.36, -1),
        click(4200).at(0.36),
        _links(9, 0.45, 0.04, 2200),
        clatter(BELL, 1800, 0.2, 4, 0.09).at(0.8, -4),
    )


@effect("area1-placePunchCardOnWindow", rooms.CLOSE, level=-4)
def place_card():
    return mix(paper(0.25).at(0), click(2600).at(0.22, -3), click(2400).at(0.3, -5))


@ambience("area1-corridorAmbience", seconds=40)
def corridor(seconds):
    """The hull groans, the air handler breathes, and the torn cable spits now and then."""

    def draught(length):
        return noise(length).band(120, 900, order=1).below(2000)

    return mix(
        bed(rumble, seconds).below(180).at(0, -5),
        bed(draught, seconds).at(0, -18),
        hum(seconds).at(0, -17, pan=-0.2),
        [
            spark(chance.between(0.05, 0.2)).at(time, chance.between(-16, -9), pan=-0.2)
            for time in chance.moments(11, 0, seconds)
        ],
        [
            drip(chance.about(1400, 0.2)).at(time, -12, pan=0.5)
            for time in chance.moments(6, 0, seconds)
        ],
        rooms.HULL.around(creak(2.2, [14, 40, 22], chance.about(80, 0.3), ring=0.3))
        .below(1100)
        .at(13, 0, -0.5),
        [bubbles(1.5, 10, 200, 600).below(900).at(time, -10, pan=0.6) for time in (6, 27)],
        thud(60, 0.6).at(33, -10),
    )
