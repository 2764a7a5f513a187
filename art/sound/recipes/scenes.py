"""What the script's `scene` notes describe. Each is given the time at which its last word ends."""

from sound import chance, rooms
from sound.clip import mix
from sound.foley.creatures import breath, call, grunt, heartbeat, snore, step_on_carpet, trill
from sound.foley.creatures import walk, wet_step
from sound.foley.fluids import bubbles, hiss, pour, splash, whoosh
from sound.foley.machines import chime, motor, spark
from sound.foley.solids import BAR, BELL, PLATE, WOOD
from sound.foley.solids import clatter, click, cloth, clunk, creak, paper, ratchet, scrape
from sound.foley.solids import strike, thud
from sound.score import pitch_of
from sound.sources import pulses, tone
from sound.speech import scene


def flash():
    """How the reef takes someone."""
    gathering = mix(chime(pitch_of(note), 0.7) for note in ("D5", "A5", "E6")).reversed()
    return mix(
        gathering.at(0, -3),
        spark(0.2).at(0.68),
        whoosh(0.8, [3000, 300]).at(0.6),
        thud(70, 0.6).at(0.7),
    )


@scene("tamsel-tamselArea0")
def bell_leaves(_):
    winch = mix(motor(3.2, [14, 30, 33], 150).at(0), ratchet(3.2, [5, 9], 420).at(0, -2))
    leaving = mix(
        clunk(110, 1.2).at(0.2, 1),
        strike(BELL, 170, 2).at(0.2, -5),
        hiss(0.8, 2800).at(0.5, -8),
        winch.shaped([1, 0.7, 0.3, 0]).below(1800).at(1, -5),
        bubbles(2.6, 30, 160, 700).faded(0.3, 1.8).at(1.1, -8),
    )
    return rooms.STEEL.around(leaving)


@scene("tamsel-tamselKeepOut")
def board_falls(_):
    falling = mix(
        strike(BAR, 260, 0.12).at(0, -7),
        scrape(0.25, 380, WOOD).at(0.05, -11),
        clatter(WOOD, 210, 0.16, 7, 0.24).at(0.42, 1),
        clunk(130, 0.5).at(0.42, -5),
    )
    return rooms.STEEL.around(falling)


@scene("tamsel-tamselArea2")
def footsteps_stop(_):
    return mix(walk(step_on_carpet, 4, 0.72).at(0.2, -6), breath(0.4, [900, 1400]).at(3.3, -14))


@scene("tamsel-tamselAlien")
def hopeful_trill(_):
    ossel = mix(trill(0.5, [700, 900, 820]).at(0.4), trill(0.8, [760, 800, 1250]).at(1.3))
    return mix(ossel.below(1600).at(0, -4), bubbles(1.5, 6).at(0.6, -17))


@scene("tamsel-tamselArea5")
def helmet_off(_):
    return mix(
        [clunk(420, 0.15).at(time, -5) for time in (0.2, 0.6)],
        hiss(0.8).at(0.7, -8),
        scrape(0.5, 480, BELL).at(1.2, -10),
        breath(0.9, [800, 1300]).at(2.1, -11),
        breath(1.0, [1100, 650]).at(3.1, -12),
    )


@scene("recordings-recording1")
def testing_the_microphone(_):
    return mix(
        [thud(210, 0.12).at(time, -1) for time in (0.3, 0.6)],
        grunt(0.16, [125, 105]).at(1.1, -5),
        grunt(0.3, [135, 120, 90]).at(1.32, -3),
    )


@scene("recordings-recording2")
def tea(_):
    spoon = strike(BELL, 2150, 0.2)
    return mix(
        pour(1.4).at(0.1, -6),
        [spoon.at(t, chance.between(-13, -8)) for t in chance.moments(6, 1.7, 2.8)],
    )


@scene("recordings-recording3")
def something_in_a_bucket(_):
    return mix(
        walk(wet_step, 6, 0.3).shaped([0.4, 1, 0.4]).at(0.1, -3),
        strike(PLATE, 390, 0.4).at(2, -6),
        splash(0.7).at(2.05, -5),
        trill(0.7, [950, 800, 680]).at(3, -5),
    )


@scene("recordings-recording4")
def bath_time(end):
    duck = tone(0.22, [1100, 1650, 1500], (1, 0.7, 0.5)).faded(0.03, 0.06)
    return mix(
        [splash(0.7).at(time, -5) for time in (0.2, 0.9, 2.7)],
        [duck.at(time, -7) for time in (1.8, 2.15)],
        trill(1.1, [750, 1200, 950, 1450]).at(3.4, -4),
        [splash(0.5).at(time, -17) for time in chance.moments(5, 5, end)],
    )


@scene("recordings-recording5")
def the_lid(end):
    return mix(
        clunk(240, 0.4).at(0.2, -3),
        [scrape(0.5, 520, BELL).at(time, -7) for time in (0.8, 1.5, 2.2)],
        creak(0.4, [300, 120], 700).at(2.7, -6),
        call(5).at(3, -7),
        call(end - 7).at(8, -13),
    )


@scene("recordings-recording6")
def rattling_cup(end):
    cup = pulses(2.4, 19, 0.6).through(strike(BELL, 1900, 0.08)).faded(0.6, 0.9)
    return mix(call(4.5).at(0, -3), cup.at(0.4, -9), call(end - 4).at(5, -11), cup.at(13.8, -17))


@scene("recordings-recording7")
def chopping(_):
    def chop():
        return mix(paper(0.06).at(0, -6), strike(WOOD, chance.about(260), 0.08).at(0.05))

    return mix(
        [chop().at(time, -4) for time in (0.2, 0.8, 1.45, 2.3)],
        clatter(BAR, 1300, 0.2, 3, 0.06).at(3.2, -12),
    )


@scene("recordings-recording8")
def taken_in_bed(end):
    return mix(
        [creak(0.45, [90, 240, 130], 520, BAR, 0.25).at(time, -7) for time in (0.2, 0.9)],
        cloth(0.9).at(0.5, -12),
        paper(0.6).at(2.5, -7),
        flash().at(end - 0.65, 2),
        call(4).at(end, -6),
    )


@scene("recordings-recording9")
def straining(_):
    return mix(
        grunt(1.2, [115, 135, 150, 140]).at(0.2, -5),
        creak(0.9, [25, 60], 600, BELL).at(0.5, -11),
        breath(0.9, [1000, 550]).at(1.6, -8),
    )


@scene("recordings-recording10")
def ripping_wires(end):
    def rip():
        return mix(scrape(0.2, 900).at(0, -3), click(1300).at(0.18), spark(0.18).at(0.19))

    return mix(
        [rip().at(time, -4) for time in (0.1, 0.7, 1.2)],
        call(5).at(end - 3.5, -10),
        flash().at(end + 0.1),
    )


@scene("recordings-recording11")
def one_chair(_):
    return mix(
        creak(0.9, [22, 70, 35], 290, WOOD, 0.05).at(1, -7),
        cloth(0.6).at(1.5, -15),
        breath(1.1, [900, 550]).at(2.5, -12),
    )


@scene("recordings-recording12")
def sleepers(_):
    seconds = 30
    snorers = ((170, 3.9), (230, 4.7), (310, 5.3), (420, 6.1))
    return mix(
        [heartbeat().at(2.2 * n, -8) for n in range(round(seconds / 2.2) + 1)],
        [
            snore(pitch).at(time, -17)
            for pitch, period in snorers
            for time in chance.moments(round(seconds / period), 0, seconds)
        ],
    )


@scene("bigOrange")
def jingle(end):
    def tune(*notes):
        return mix(
            chime(pitch_of(note), 0.5).driven(3).at(0.16 * n) for n, note in enumerate(notes)
        )

    return mix(
        tune("C5", "E5", "G5", "C6").at(3.65, -6),
        tune("G5", "E5", "G5", "A5", "G5", "C6").at(end + 0.2, -4),
    )
