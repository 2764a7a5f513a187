"""The lab's console and sonar, the wire panel, the inner door and the airlock."""

from sound import rooms
from sound.clip import mix
from sound.foley.fluids import bubbles, hiss, pour, rumble, whoosh
from sound.foley.machines import beep, buzz, chime, hum, motor, ping
from sound.foley.solids import BAR, PLATE, click, clunk, creak, scrape, strike, thud
from sound.sound import effect, interface


@interface("area4-angryButtonOff", level=-4)
def angry_button_off():
    """The console's beep switch: a hard plastic clack and a short grumble from the speaker."""
    return mix(click(1800).at(0, -2), thud(140, 0.08).at(0.01, -6), buzz(0.12).at(0.04, -14))


@effect("area4-sonarPing", rooms.HULL, level=-6)
def sonar_ping():
    """The pulse going out into the water: a bright tone that rings round the hull."""
    return mix(ping(1480).at(0), chime(1480, 1.6).at(0.01, -6), beep(0.03, 2960).at(0, -16))


@effect("area4-sonarPong", rooms.SEA, level=-12)
def sonar_pong():
    """Its echo coming back, lower, softer and smeared by the sea."""
    return mix(chime(1245, 1.2).below(2500).at(0), ping(1245).below(1800).at(0.02, -8))


@effect("area4-placeWire", rooms.CLOSE, level=-6)
def place_wire():
    """A jumper's brass pins pushed home in their clips."""
    return mix(scrape(0.05, 2400, BAR).at(0, -12), click(3200).at(0.05), click(2700).at(0.08, -3))


@effect("area4-coverDrop", level=-4)
def cover_drop():
    """The wire panel's cover sliding in its rails and knocking against its stop."""
    return mix(
        scrape(0.35, 900, PLATE).at(0, -10),
        clunk(300, 0.3).at(0.32),
        strike(PLATE, 700, 0.4).at(0.33, -10),
    )


@effect("area4-doorPowerOn", level=-2)
def door_power_on():
    """Relays close behind the inner door, a motor stirs, and the lamp's tone says it is ready."""
    return mix(
        click(1600).at(0, -2),
        click(1300).at(0.09, -4),
        hum(1.2).below(600).at(0.1, -10),
        motor(0.8, [10, 40], 260).at(0.15, -8),
        beep(0.12, 660).at(0.7, -4),
        beep(0.2, 880).at(0.85, -2),
    )


@effect("area4-doorOpen", level=-2)
def door_open():
    """A heavy hatch on stiff hinges, its dogs drawn back, swinging."""
    return mix(
        clunk(180, 0.4).at(0),
        creak(0.7, [300, 380, 340], 700).at(0.1, -6),
        scrape(0.4, 500).at(0.2, -14),
    )


@effect("area4-doorClose", level=-1)
def door_close():
    """The same hatch meeting its seal."""
    return mix(
        whoosh(0.25, 300).at(0, -16), thud(80, 0.35).at(0.22), strike(PLATE, 260, 1.1).at(0.22, -6)
    )


@effect("area4-waterFill", rooms.HULL, level=-2)
def water_fill():
    """Sea let in through the floor vents, or pumped back out through them: a long roar."""
    return mix(
        motor(5.5, [30, 60, 60, 30], 180).at(0, -12),
        pour(5.5).faded(0.6, 1.2).at(0.2),
        bubbles(5.0, 14, 200, 900).at(0.5, -8),
        rumble(5.5, 70).faded(0.8, 1.0).at(0, -6),
    )


@effect("area4-bigDoorOpen", rooms.SEA, level=-2)
def big_door_open():
    """The sea door's dogs let go under water, and the door swings out, groaning."""
    return mix(
        clunk(120, 0.6).below(900).at(0),
        clunk(110, 0.6).below(900).at(0.35, -3),
        creak(1.4, [90, 140, 110], 300).below(1500).at(0.6, -4),
        rumble(1.8, 50).at(0.6, -10),
    )


@effect("underWater", rooms.SEA, level=-10, loop_seconds=10)
def under_water():
    """A diver's ears under water: the sea's hush, the hull's groan and a few bubbles."""
    return mix(
        hiss(10, 600).below(700).at(0, -6),
        rumble(10, 45).at(0, -4),
        bubbles(10, 2, 250, 700).at(0, -14),
        hum(10).below(200).at(0, -18),
    )
