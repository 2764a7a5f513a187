"""The quarters: soft furnishings, a galley, brass locks and an arcade cabinet."""

from sound import chance, rooms
from sound.clip import mix
from sound.foley.fluids import bubbles, rumble
from sound.foley.machines import buzz, hum, motor
from sound.foley.solids import BAR, BELL, PLATE, WOOD
from sound.foley.solids import clatter, click, clunk, creak, ratchet, scrape, strike
from sound.sound import ambience, bed, effect
from sound.sources import tone


@effect("area3-tokenInsert", rooms.FURNISHED, level=-4)
def token_insert():
    """A brass token in the cabinet's slot: it rolls down the chute and lands in the box."""
    return mix(
        scrape(0.08, 3200, BAR).at(0, -10),
        strike(BELL, 2600, 0.25).at(0.06, -6),
        clatter(BELL, 2300, 0.12, bounces=4, first_gap=0.07).at(0.22, -10),
        clunk(520, 0.1).at(0.48, -8),
        click(1900).at(0.52, -6),
    )


@effect("area3-padlockUnlock", rooms.STEEL, level=-3)
def padlock_unlock():
    """A brass padlock's shackle springs up, and the lock swings on the hasp."""
    return mix(
        click(2100).at(0, -4),
        strike(BAR, 1450, 0.2).at(0.03, -6),
        clunk(340, 0.15).at(0.05, -4),
        strike(PLATE, 880, 0.3).at(0.22, -12),
    )


@effect("area3-lockBoxOpen", rooms.STEEL, level=-2)
def lock_box_open():
    """The lid of the lock box lifts on its hinges, and its glazing rattles."""
    return mix(
        scrape(0.45, 420, PLATE).at(0, -8),
        strike(BELL, 3100, 0.08).at(0.1, -16),
        clunk(180, 0.4).at(0.5),
        strike(PLATE, 610, 0.5).at(0.5, -10),
    )


@effect("area3-gears", rooms.STEEL, level=-5)
def gears():
    """A train of brass cogs turning, for as long as a press takes."""
    return mix(
        ratchet(1.6, [24, 30, 30, 22], 1800).at(0, -6),
        motor(1.6, [6, 12, 12, 6], casing=700).at(0, -16),
        clunk(300, 0.1).at(1.55, -10),
    )


@effect("area3-cryptexDial", rooms.CLOSE, level=-8)
def cryptex_dial():
    """One brass ring of the cryptex, turned a notch between its fluted caps."""
    return mix(
        ratchet(0.09, [60, 40], 2400).at(0, -6),
        click(2900).at(0.09, -2),
        strike(WOOD, 900, 0.05).at(0.09, -14),
    )


@ambience("area3-ambience", seconds=48)
def mess(seconds):
    """The galley's fridge, the bulbs' buzz and the arcade cabinet, which plays its tune to nobody."""

    def fridge(length):
        return mix(hum(length).at(0), buzz(length).at(0, -16)).below(900)

    def groan():
        return rooms.HULL.around(creak(2.2, [20, 45, 40, 18], chance.about(80, 0.3), ring=0.3))

    def jingle():
        notes = [523, 659, 784, 1047, 784]
        return mix(
            *(
                tone(0.09, [pitch], (1, 0.3)).faded(0.005, 0.05).at(step * 0.11)
                for step, pitch in enumerate(notes)
            )
        )

    return mix(
        bed(rumble, seconds).below(200).at(0, -6),
        bed(fridge, seconds).at(0, -19, pan=-0.5),
        [jingle().band(400, 3000).at(time, -30, pan=0.1) for time in (6, 22, 38)],
        [groan().below(1000).at(time, -4, chance.between(-0.6, 0.6)) for time in (14, 33)],
        [bubbles(1.2, 10, 180, 500).below(800).at(time, -14, pan=0.7) for time in (3, 27)],
    )
