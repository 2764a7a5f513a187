"""Operations: a tidy office that still hums, with a card punch and a hatch in the floor."""

from sound import chance, rooms
from sound.clip import mix
from sound.foley.fluids import bubbles, hiss, rumble
from sound.foley.machines import beep, buzz, hum, motor
from sound.foley.solids import BAR, PLASTIC, PLATE, WOOD
from sound.foley.solids import clatter, click, clunk, creak, paper, ratchet, scrape, strike, thud
from sound.sound import ambience, bed, effect
from sound.sources import grains, noise, tone


@effect("area1-cabinetOpen", rooms.FURNISHED, level=-3)
def cabinet_open():
    """A steel cabinet door under a desk, with its magnetic catch."""
    return mix(
        click(1400).at(0, -6),
        strike(PLATE, 610, 0.1).at(0.02, -8),
        creak(0.35, [160, 320, 240], 720, ring=0.05).at(0.05, -6),
        paper(0.2).at(0.3, -16),
    )


@effect("area1-cabinetClose", rooms.FURNISHED, level=-3)
def cabinet_close():
    return mix(
        creak(0.2, [240, 300], 680, ring=0.05).at(0, -9),
        clunk(260, 0.25).at(0.2),
        strike(PLATE, 540, 0.15).at(0.2, -9),
        click(1800).at(0.22, -8),
    )


@effect("area1-insertDisk", rooms.FURNISHED, level=-5)
def insert_disk():
    """A floppy slid home, the drive's latch, and its head seeking."""
    return mix(
        scrape(0.16, 1800, PLASTIC).at(0, -9),
        click(2200).at(0.16, -2),
        clunk(420, 0.12).at(0.18, -6),
        motor(0.7, [20, 40, 40, 30], casing=900).at(0.3, -14),
        ratchet(0.32, [22, 26, 18], 1300).at(0.42, -13),
    )


@effect("area1-punchCardInsert", rooms.FURNISHED, level=-4)
def punch_card_insert():
    return mix(
        paper(0.18).at(0, -5),
        scrape(0.1, 2600, PLASTIC).at(0.08, -10),
        click(1700).at(0.2, -3),
        beep(0.08, 880).at(0.35, -12),
    )


@effect("area1-punchCardGoingDown", rooms.FURNISHED, level=-3)
def punch_card_going_down():
    """A roller draws the card in. It lasts as long as the card takes to sink, 1.5 seconds."""
    return mix(
        click(1200).at(0, -6),
        motor(1.45, [10, 26, 28, 28, 26, 12], casing=520).at(0.02, -6),
        paper(1.3).below(3500).at(0.05, -16),
        clunk(230, 0.2).at(1.45, -4),
    )


@effect("area1-punchCardGenerating", rooms.FURNISHED, level=-2)
def punch_card_generating():
    """Punches in bursts, as if it were reading off a list."""
    bursts = [
        [clunk(chance.about(900, 0.1), 0.05).at(start + 0.07 * n, -4) for n in range(count)]
        for start, count in ((0.1, 5), (0.6, 3), (0.95, 6), (1.55, 4))
    ]
    return mix(
        hum(2.0).at(0, -16),
        motor(2.0, [14, 20, 20, 20, 18], casing=300).at(0, -12),
        bursts,
        beep(0.12, 660).at(1.95, -9),
    )


@effect("area1-punchCardComingUp", rooms.FURNISHED, level=-4)
def punch_card_coming_up():
    return mix(
        motor(0.3, [20, 30, 14], casing=520).at(0, -7),
        paper(0.25).at(0.02, -12),
        click(2000).at(0.28, -4),
    )


@effect("area1-sliderPuzzleUnlock", rooms.FURNISHED, level=-3)
def slider_puzzle_unlock():
    """Wards inside the teak box drop into place, one after another."""
    return mix(
        [click(chance.about(1600, 0.2)).at(0.05 * n, -3 - n) for n in range(4)],
        strike(BAR, 1250, 0.4).at(0.22, -10),
        clunk(330, 0.3).at(0.25, -3),
    )


@effect("area1-sliderPuzzleOpen", rooms.FURNISHED, level=-3)
def slider_puzzle_open():
    """A sprung wooden flap swings up on brass hinges."""
    return mix(
        creak(0.5, [60, 140, 90], 420, WOOD, ring=0.1).at(0, -5),
        strike(WOOD, 260, 0.3).at(0.5, -2),
        clatter(WOOD, 300, 0.2, 2, 0.06).at(0.52, -8),
        paper(0.15).at(0.58, -18),
    )


@effect("area1-hatchUnlock", level=-1)
def hatch_unlock():
    """Bolts under the floor draw back, and the wheel turns a little by itself."""
    return mix(
        thud(80, 0.3).at(0, -2),
        [clunk(chance.about(190, 0.15), 0.4).at(0.18 * n, -2, pan=n / 3 - 0.5) for n in range(4)],
        ratchet(0.9, [8, 14, 10], 420).at(0.7, -10),
        hiss(0.6, 2500).at(0.8, -14),
        strike(PLATE, 170, 0.8).at(1.6, -10),
    )


@effect("area1-hatchOpen", level=0)
def hatch_open():
    """The lid heaves up on its springs and rests against its stop, and warm air comes up."""
    return mix(
        creak(1.2, [30, 70, 50, 20], 150, ring=0.3).at(0, -5),
        scrape(0.9, 200).below(2000).at(0.2, -10),
        clunk(110, 0.9).at(1.25),
        strike(PLATE, 140, 1.2).at(1.25, -8),
        noise(1.6).band(200, 900).faded(0.4, 1.0).at(1.3, -18),
    )


@ambience("area1-ambience", seconds=52)
def operations(seconds):
    """Strip lights, a tape deck that still spins, and the hull all round."""

    def strip_lights(length):
        return mix(hum(length).at(0), buzz(length).at(0, -12)).below(4000)

    def groan():
        return rooms.HULL.around(creak(2.4, [18, 40, 50, 22], chance.about(90, 0.3), ring=0.3))

    def tape_click():
        return mix(click(chance.about(1500, 0.2)).at(0), tone(0.05, [900, 700]).at(0, -12))

    return mix(
        bed(rumble, seconds).below(220).at(0, -5),
        bed(strip_lights, seconds).at(0, -17, pan=-0.2),
        bed(lambda length: noise(length).band(300, 2000, order=1).pulsed(6, 0.2), seconds).at(
            0, -24
        ),
        [tape_click().at(time, -18, pan=-0.7) for time in chance.moments(9, 1, seconds - 1)],
        [groan().below(1100).at(time, -2, chance.between(-0.6, 0.6)) for time in (9, 27, 44)],
        [bubbles(1.5, 12, 160, 500).below(800).at(time, -12, pan=0.6) for time in (4, 21, 38)],
        [
            grains(0.3, [400, 1200]).band(600, 3000).at(time, -22, pan=0.4)
            for time in chance.moments(5, 2, seconds - 2)
        ],
    )
