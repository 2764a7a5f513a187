"""The Wardroom: carpet, plastic and a telephone that still has a line out."""

from sound import chance, rooms
from sound.clip import mix
from sound.foley.fluids import hiss, rumble, whoosh
from sound.foley.machines import beep, buzz, hum, motor
from sound.foley.solids import BAR, PLASTIC, PLATE
from sound.foley.solids import clatter, click, clunk, creak, scrape, strike, thud
from sound.sound import ambience, bed, effect
from sound.sources import tone


@effect("area2-cameraUnplug", rooms.FURNISHED, level=-4)
def camera_unplug():
    """A stiff plug comes out of its socket, and the cable slaps the camera."""
    return mix(scrape(0.06, 1400, PLASTIC).at(0, -8), click(1900).at(0.05), thud(260, 0.06).at(0.1))


@effect("area2-cameraPlugIn", rooms.FURNISHED, level=-4)
def camera_plug_in():
    return mix(
        scrape(0.05, 1200, PLASTIC).at(0, -8), click(2300).at(0.04), click(1600).at(0.05, -6)
    )


@effect("area2-spanner")
def spanner():
    """Three pulls on a tight nut, and the camera comes away in a hand."""
    pulls = [ratchet_pull(at) for at in (0, 0.45, 0.9)]
    return mix(*pulls, clunk(300, 0.3).at(1.35), strike(BAR, 880, 0.4).at(1.37, -12))


def ratchet_pull(start):
    return mix(creak(0.22, [400, 700], 1500, ring=0.03).at(start, -4), click(2100).at(start + 0.2))


@effect("area2-hatchOpen", level=-1)
def hatch_open():
    """The seal lets go with a sigh, and the heavy lid swings up and over onto its stop."""
    return mix(
        hiss(0.5, 2500).faded(0.01, 0.4).at(0, -8),
        creak(0.9, [260, 330, 300], 700).at(0.3, -4),
        clatter(PLATE, 210, 0.6, 3, 0.1).at(1.2),
        thud(80, 0.3).at(1.2, -3),
    )


@effect("area2-phonePickup", rooms.FURNISHED, level=-5)
def phone_pickup():
    return mix(clatter(PLASTIC, 620, 0.1, 2, 0.05).at(0), click(1500).at(0.12, -6))


@effect("area2-phonePutdown", rooms.FURNISHED, level=-4)
def phone_putdown():
    return mix(clatter(PLASTIC, 540, 0.15, 3, 0.06).at(0), click(900).at(0.02, -4))


@effect("area2-phoneButtonPress", rooms.FURNISHED, level=-8)
def phone_button_press():
    """A key goes down, and the line answers with its tone."""
    return mix(click(2400).at(0), tone(0.12, 941, (1,)).faded(0.005, 0.02).at(0.01, -10))


@effect("area2-phoneRinging", rooms.FURNISHED, level=-9)
def phone_ringing():
    """A line ringing at the far end, four double rings down the earpiece, and nobody picks up."""
    rings = [
        tone(0.4, pitch, (1, 0.2)).faded(0.02, 0.03).at(start + gap, -6)
        for start in (0.3, 3.3, 6.3, 9.3)
        for gap in (0, 0.6)
        for pitch in (400, 450)
    ]
    return mix(*rings)


@effect("area2-phoneConnect", rooms.FURNISHED, level=-6)
def phone_connect():
    """Eight seconds of a modem that will not take no for an answer."""
    layers = [beep(0.5, 1170).at(time, -4) for time in (0.2, 1.8)]
    squeal = tone(5.5, [980, 2250], (1, 0.3, 0.1)).pulsed(14, 0.6).faded(0.05, 0.3)
    return mix(
        tone(1.2, 425, (1,)).faded(0.01, 0.05).at(0, -6),
        *layers,
        squeal.at(2.4, -6),
        hiss(5.4, 3200).faded(0.3, 0.4).at(2.4, -14),
    )


@effect("area2-vcrInsert", rooms.FURNISHED, level=-3)
def vcr_insert():
    """The flap takes the tape, the carriage pulls it down, and the heads spin up."""
    return mix(
        scrape(0.12, 900, PLASTIC).at(0, -8),
        clunk(420, 0.2).at(0.15),
        motor(0.9, 40, 500).faded(0.1, 0.3).at(0.3, -10),
        click(1800).at(1.1, -6),
    )


@effect("area2-vendingMachineDrop")
def vending_machine_drop():
    """A spiral turns, and two disks fall into the tray."""
    return mix(
        motor(0.7, 18, 320).faded(0.05, 0.1).at(0, -8),
        whoosh(0.2, [900, 300]).at(0.7, -12),
        clatter(PLASTIC, 700, 0.2, 3, 0.06).at(0.85),
        clatter(PLASTIC, 760, 0.2, 2, 0.05).at(0.95, -3),
        buzz(0.2).at(0.1, -20),
    )


@ambience("area2-ambience", seconds=44, room=rooms.FURNISHED)
def wardroom(seconds):
    """The carpet soaks up the hull; what is left is the machine's compressor and a lamp's buzz."""

    def compressor(length):
        return motor(length, 50, 140).below(600)

    def groan():
        return rooms.HULL.around(creak(2.2, [14, 36, 20], chance.about(95, 0.3), ring=0.3))

    return mix(
        bed(rumble, seconds).below(160).at(0, -8),
        bed(compressor, seconds).at(0, -18, pan=0.5),
        bed(hum, seconds).below(400).at(0, -22, pan=0.2),
        [
            buzz(chance.between(0.1, 0.3)).at(time, -24, pan=0.25)
            for time in chance.moments(9, 0, seconds)
        ],
        [groan().below(1000).at(time, -6, chance.between(-0.6, 0.6)) for time in (9, 31)],
        [
            click(chance.about(900, 0.2)).at(time, -26, pan=-0.3)
            for time in chance.moments(5, 0, seconds)
        ],
    )
