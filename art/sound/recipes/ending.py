"""The end of the game: the reef, the ship, Ossel's going home, the charger, and the credits."""

from sound import chance, rooms
from sound.clip import mix
from sound.foley.creatures import breath, call, heartbeat, trill
from sound.foley.fluids import bubbles, rumble, whoosh
from sound.foley.machines import chime, hum, motor
from sound.foley.solids import click, clunk, thud
from sound.score import BOWED_GLASS, CELESTA, CELLO, HARP, WARM_PAD, play
from sound.sound import ambience, bed, effect, music
from sound.sources import noise, wander


@effect("area4-dictaphonePlace", rooms.CLOSE)
def dictaphone_place():
    """Pell's dictaphone pressed into the charger's slot: plastic on steel, and the contacts."""
    return mix(clunk(420, 0.15).at(0), click(3200).at(0.09, -6), click(1800).at(0.16, -9))


@effect("area4-shipPowerUp", rooms.SEA, level=2)
def ship_power_up():
    """Out in the dark, something the size of a county wakes and draws breath."""
    return mix(
        rumble(4).at(0, -2),
        call(4.5, (41, 55, 62, 82)).at(0.2, -3),
        whoosh(3.5, [200, 900, 400]).at(0.5, -10),
        motor(4, [8, 30], 120).at(0.3, -12),
    )


@effect("area5-thud", rooms.SEA)
def thud_in_the_water():
    """The bag falls against the steps."""
    return mix(thud(70, 0.5).at(0), bubbles(0.8, 14, 300, 900).at(0.05, -12))


@effect("area5-alien", rooms.SEA, level=-6)
def ossel_free():
    """Ossel out of the bag: surprised, and then delighted."""
    return mix(
        trill(0.4, [900, 1300]).at(0),
        trill(0.8, [800, 1100, 1400, 1200]).at(0.6, -2),
        bubbles(1.2, 10, 500, 1400).at(0, -14),
    )


@effect("area5-teleport", rooms.SEA, level=1)
def teleport():
    """The flash: a rising glassy swell that bursts, and the iris's rings singing after it."""
    return mix(
        noise(1.4, 2).swept([300, 1200, 5000], 0.7).faded(1.2, 0.05).at(0, -8),
        chime(1568, 1.4).at(1.35, -2),
        chime(1175, 1.6).at(1.37, -4),
        chime(784, 2.0).at(1.4, -5),
        whoosh(1.5, [3000, 500]).at(1.35, -8),
    )


@effect("area5-heartbeat", rooms.HULL, level=-3)
def ship_heartbeat():
    """The ship's own heart, slow and enormous, felt through the floor."""
    return mix(heartbeat().below(180).at(0), rumble(0.9, 45).at(0, -10))


@effect("area5-torchOff", rooms.CLOSE, level=-4)
def torch_off():
    return mix(click(2200).at(0), click(900).at(0.004, -8))


@effect("area5-torchOn", rooms.CLOSE, level=-4)
def torch_on():
    return mix(click(2600).at(0), hum(0.12).below(1200).at(0.005, -18))


@ambience("area5-ambience", seconds=44, room=rooms.SEA)
def the_reef(seconds):
    """The open sea over the reef, which hums now and then as if in its sleep."""

    def current(length):
        return noise(length, 2).swept(wander(length, 0.2, 180, 520), 0.8)

    return mix(
        bed(rumble, seconds).at(0, -4),
        bed(current, seconds).at(0, -10),
        [
            bubbles(2.0, 8, 200, 700).at(time, -7, chance.between(-0.8, 0.8))
            for time in chance.moments(4, 0, seconds)
        ],
        call(9, (55, 62, 58, 41)).below(300).at(13, -4),
        call(7).below(300).at(33, -6),
    )


@ambience("area5-shipAmbience", seconds=36, room=rooms.HULL)
def inside_the_ship(seconds):
    """Warm and close: the breath of the walls and a very deep sleep."""
    return mix(
        bed(lambda length: hum(length).below(160), seconds).at(0, -12),
        [breath(5, [160, 220]).below(900).at(time, -6) for time in range(0, seconds, 9)],
    )


@music("credits", level=2)
def credits():
    """The four notes of the calls, no longer falling: they rise, and come home."""
    tempo = 63
    harp = """
        D3 A3 F4 D3 A3 F4 | Bb2 F3 D4 Bb2 F3 D4 | G2 D3 B3 G2 D3 B3 | A2 E3 C#4 A2 E3 C#4 |
        D2+A2+F#3:12"""
    cello = "-:6 | D3 F3 E3 A3:3 | G3 B3 D4 C#4:3 | D4:12"
    glass = "-:12 | D5:3 F#5:3 | E5:3 A5:3 | D6:12"
    pad = "-:18 | A3+C#4+E4:6 | D3+F#3+A3:12"
    return mix(
        play(HARP, tempo, harp, touch=50, hold=1.5).at(0, -4, pan=-0.2),
        play(CELLO, tempo, cello).below(3500).at(0, 0, pan=0.2),
        play(BOWED_GLASS, tempo, glass, touch=40).at(0, -8),
        play(WARM_PAD, tempo, pad, touch=40).below(2500).at(0, -12),
        play(CELESTA, tempo, "-:30 | D5 F#5 A5 D6:3", hold=1).at(0, -6),
    )
