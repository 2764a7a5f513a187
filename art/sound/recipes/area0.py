"""The Dock Lobby: wet, cold, and on emergency power."""

from sound import chance, rooms
from sound.clip import mix
from sound.foley.fluids import bubbles, drip, hiss, rumble
from sound.foley.machines import beep, buzz, hum, motor, spark
from sound.foley.solids import BAR, BELL, PLATE
from sound.foley.solids import clatter, click, clunk, creak, paper, ratchet, scrape, strike, thud
from sound.sound import ambience, bed, effect
from sound.sources import grains, noise, tone


@effect("area0-pullLever")
def pull_lever():
    return mix(
        scrape(0.13, 640).at(0, -7),
        clunk(230, 0.3).at(0.11),
        strike(BAR, 610, 0.7).at(0.11, -10),
        spark(0.06).at(0.13, -15),
    )


@effect("area0-releaseLever")
def release_levers():
    """A relay drops out, and the springs throw the whole row back."""
    row = enumerate(chance.moments(5, 0.06, 0.24))
    return mix(
        click(1100).at(0, -5),
        [clunk(chance.about(330, 0.2), 0.2).at(time, -3, pan=n / 5 - 0.4) for n, time in row],
        strike(BAR, 190, 0.7).pulsed(21, 0.7).at(0.2, -8),
        tone(0.5, [100, 45], (1, 0.5, 0.3)).faded(0.02, 0.4).at(0.02, -9),
    )


@effect("area0-screenFlicker")
def screen_flicker():
    return mix(click(2000).at(0, -5), spark(0.11).at(0), tone(0.1, [3000, 4200]).faded().at(0, -17))


@effect("area0-screenOn", level=2)
def screen_on():
    """A picture tube: the thump of its coil, static on the glass, and the self-test's beep."""
    return mix(
        click(1000).at(0, -5),
        thud(70, 0.4).at(0.01, -2),
        mix(hum(1.1).at(0), buzz(1.1).at(0, -7)).dying().at(0.01),
        grains(0.9, [900, 200, 10]).band(2500, 10000).at(0.05, -12),
        tone(1.0, [900, 5000, 7400, 7800]).faded(0.1, 0.7).at(0.05, -22),
        beep(0.14, 1175).at(0.8, -5),
    )


@effect("area0-doorOpening", level=2)
def door_opening():
    """The door starts to rise at 1.5 seconds, and stops at 6."""
    return mix(
        clunk(170, 0.5).at(0, -3, pan=-0.3),
        clunk(150, 0.5).at(0.38, -3, pan=0.3),
        hiss(1.1, 3500).at(0.55, -7),
        motor(5.1, [8, 30, 36, 37, 36, 38, 37, 36, 20], casing=170).at(1.0, -5),
        clunk(95, 0.8).at(1.48, -2),
        ratchet(4.4, [7, 12, 12, 12, 9], 520).at(1.55, -12),
        scrape(4.5, 150).below(2200).at(1.5, -9),
        creak(1.0, [40, 95, 60], 210).at(2.9, -10),
        [drip(chance.about(1300, 0.3)).at(time, -18) for time in chance.moments(7, 2, 6.8)],
        clunk(80, 1.3).at(6),
    )


@effect("area0-scissorsCut", rooms.FURNISHED, level=-2)
def scissors_cut():
    def snip():
        fibres = grains(0.13, [800, 4000]).band(1500, 8000)
        return mix(scrape(0.14, 2300, BAR).at(0, -4), fibres.at(0.01), click(2800).at(0.14, -1))

    return mix([snip().at(0.27 * n, -(n % 2)) for n in range(3)], paper(0.35).at(0.8, -3))


@effect("area0-alarm", level=-9)
def alarm():
    """It sounds every second for as long as the player stays, so it is a tired one."""
    horn = tone(0.42, [330, 392, 392, 385], (1, 0.5, 0.35, 0.12, 0.06)).band(250, 1800)
    return mix(click(900).at(0, -13), horn.faded(0.06, 0.2).at(0.01), buzz(0.3).at(0.02, -19))


@effect("area0-lockerOpen", level=-2)
def locker_open():
    return mix(
        strike(PLATE, 560, 0.12).at(0, -4),
        creak(0.42, [210, 480, 390], 640).at(0.05, -3),
        clatter(PLATE, 140, 0.5, 3, 0.08).at(0.45),
    )


@ambience("area0-ambience", seconds=48)
def lobby(seconds):
    def fan(length):
        return noise(length).band(180, 1500, order=1).below(3000).pulsed(11, 0.3)

    def groan():
        return rooms.HULL.around(creak(2.6, [16, 42, 55, 24], chance.about(85, 0.3), ring=0.3))

    return mix(
        bed(rumble, seconds).below(200).at(0, -4),
        bed(fan, seconds).at(0, -16),
        hum(seconds).at(0, -14, pan=0.3),
        [
            drip(chance.about(1250, 0.25)).at(time, chance.between(-10, -4), pan=-0.6)
            for time in chance.moments(13, 0, seconds)
        ],
        [groan().below(1200).at(time, 0, chance.between(-0.7, 0.7)) for time in (7, 24, 39)],
        [bubbles(1.8, 14, 180, 600).below(900).at(time, -8, pan=0.7) for time in (2, 17, 33)],
        rooms.HULL.around(clatter(BELL, 210, 0.5, 3, 0.5).below(1500)).at(29, -10, pan=-0.4),
    )
