"""The music. All of it grows from four notes, D F E A, falling at the last as if calling someone."""

from sound.clip import mix
from sound.score import BOWED_GLASS, CELESTA, CELLO, CLARINET, HARP, PIANO, PIZZICATO, STRINGS
from sound.score import VIBRAPHONE, WARM_PAD, play
from sound.sound import music


@music("menu-theme", level=3)
def theme():
    """A slow waltz: the piano has the tune, and then the cello takes it somewhere warmer."""
    tempo = 66
    rocking = """
        D3 A3 F4 | D3 A3 E4 |
        D3 A3 F4 | A2 E3 C4 | Bb2 F3 D4 | F2 C3 A3 | G2 D3 Bb3 | D3 A3 F4 | E3 Bb3 D4 | A2 E3 C#4 |
        D3 A3 F4 | A2 E3 C4 | Bb2 F3 D4 | F2 C3 A3 | G2 D3 Bb3 | A2 E3 G3 | D3 A3 F4 | C3 G3 E4 |
        F2 C3 A3 | C3 G3 E4 | Bb2 F3 D4 | F2 C3 A3 | G2 D3 Bb3 | D3 A3 F4 | Bb2 F3 D4 | A2 E3 C#4 |
        D3 A3 F4 | A2 E3 C4 | Bb2 F3 D4 | D2+A2+F3:6"""
    tune = """
        -:6 |
        D5 F5 E5 | A4:3 | D5 F5 G5 | A5:2 C5 | Bb4 D5 G5 | F5:1.5 E5:0.5 D5 | G5:2 F5 | E5:3 |
        D5 F5 E5 | A4:3 | D5 F5 G5 | A5:2 C6 | Bb5 A5 G5 | E5:2 C#5 | D5:6"""
    answer = """
        -:54 |
        F3 A3 G3 | C3:2 E3 | F3 Bb3 D4 | C4:3 | Bb3 A3 G3 | A3:2 F3 | G3:2 F3 | E3:3 | D3:3"""
    chords = """
        -:30 |
        F3+A3:3 | E3+A3:3 | F3+Bb3:3 | F3+A3:3 | G3+Bb3:3 | E3+A3:3 | F3+A3:3 | E3+G3:3 |
        A3+F4:3 | G3+E4:3 | Bb3+F4:3 | A3+F4:3 | Bb3+G4:3 | A3+F4:3 | D4+F4:3 | C#4+E4:3 |
        D4+F4:3 | C4+E4:3 | D4+F4:3 | A3+E4:6"""
    return mix(
        play(HARP, tempo, rocking, touch=52, hold=1.5).at(0, -5, pan=-0.25),
        play(PIANO, tempo, tune, touch=48, hold=0.5).at(0, 0, pan=0.15),
        play(CELLO, tempo, answer).below(3500).at(0, -2, pan=0.25),
        play(STRINGS, tempo, chords, touch=45).below(3000).at(0, -9),
        play(CELESTA, tempo, "-:78 | D5 F5 E5 | A4:3 | D5 F5 E5 | A5:6", hold=1).at(0, -3),
    )


@music("introCutscene-crawl", level=2)
def crawl():
    """Grave for four lines; the plucked strings raise an eyebrow at the two that close it."""
    tempo = 60
    low = "D2+A2:9 | Bb1+F2+D3:4.5 | A1+E2+C#3:6"
    return mix(
        play(STRINGS, tempo, low, touch=50).at(0.3, -4),
        play(PIANO, tempo, "D4+D5:4.5 | F4+F5:4.5 | E4+E5:4.5 | A3+A4:6", touch=42).at(0.6),
        play(PIZZICATO, tempo, "D3:0.5 F3:0.5 E3:0.5 A2:1.5 | Bb2:0.5 A2:0.5 D2:2").at(20.2, -1),
        play(VIBRAPHONE, tempo, "F4+A4+E5:3", touch=45).at(24.2, -5),
    )


@music("area0-coldStart")
def cold_start():
    """Mostly waiting, so that it can be thought over."""
    tempo = 52
    drift = """
        D3+A3:8 | D3+Bb3:8 | C3+A3:8 | A2+E3:8 | -:4 |
        Bb2+F3:8 | G2+D3+Bb3:8 | D3+A3:8 | A2+E3+G3:8 | D3+A3:8"""
    drops = """
        -:3 D5 F5 E5:3 | A4:8 | -:2 C5 E5 D5:4 | E4:8 | -:4 |
        -:2 D5 F5 A5:4 | G5:3 D5:5 | -:2 F5 E5 D5:4 | C#5:3 E5:5 | A4+D5:8"""
    return mix(
        play(WARM_PAD, tempo, drift, touch=50).below(1800).at(0, -4),
        play(VIBRAPHONE, tempo, drops, touch=46, hold=2).at(0, 0, pan=0.2),
        play(BOWED_GLASS, tempo, "-:18 E5:8 -:20 D5:8 -:8 E5:6").at(0, -13, pan=-0.4),
        play(PIANO, tempo, "D2:16 F2:8 A1:12 Bb1:8 G1:8 D2:8 A1:8 D2:8 -:6", touch=38).at(0, -5),
    )


@music("area0-inspection")
def inspection():
    """Tamsel, going round with her clipboard."""
    tempo = 72
    tiptoe = """
        D3:2 A2:2 | D3:2 A2 C3 | D3:2 A2:2 | Bb2:2 A2:2 | G2:2 D3:2 | F2:2 C3:2 | E2:2 Bb2:2 | A2:4 |
        -:4 | Bb2:2 F3:2 | A2:2 F3:2 | G2:2 E3:2 | A2:2 E3:2 | D3:2 A2:2 | Bb2:2 A2:2 | D2:4"""
    musing = """
        -:8 | D4 F4 E4:2 | -:2 A3:2 | Bb3 D4 G4:1.5 F4:0.5 | A4:3 - | G4 F4 D4:2 | E4:3 - |
        -:4 | -:16 | D4 F4 E4:2 | D4:2 C#4:2 | D4:3"""
    echo = "-:36 | D5 F5 E5:2 | C5:4 | Bb4 D5 E5:2 | A4:4"
    return mix(
        play(PIZZICATO, tempo, tiptoe, touch=50).at(0, -2, pan=-0.2),
        play(CLARINET, tempo, musing, touch=45).below(2800).at(0, -1, pan=0.2),
        play(VIBRAPHONE, tempo, echo, touch=44, hold=1).at(0, -2),
        play(WARM_PAD, tempo, "D3+A3:16 D3+G3:12 E3+A3:8 D3+F3:8 E3+G3:8 D3+A3:12").at(0, -11),
    )


@music("area1-operations")
def operations():
    """Farrow's room: a patient figure on the celesta, like a program waiting for its input."""
    tempo = 60
    loop = """
        D4 A4 F4 A4 | E4 A4 D4 A4 | D4 A4 F4 A4 | C#4 A4 E4 A4 |
        Bb3 F4 D4 F4 | A3 E4 C#4 E4 | D4 A4 F4 A4 | D4:4"""
    thought = """
        -:16 | D5:2 F5:2 | E5:3 A4 | -:4 | -:4 |
        -:4 | F5:2 E5 D5 | C#5:3 E5 | D5:4"""
    return mix(
        play(CELESTA, tempo, loop + loop, touch=40, hold=1).at(0, -4, pan=-0.2),
        play(CLARINET, tempo, "-:32 " + thought, touch=42).below(2600).at(0, -3, pan=0.25),
        play(WARM_PAD, tempo, "D3+A3:16 Bb2+F3:8 A2+E3:8 D3+A3:16 Bb2+F3:8 A2+E3:8").at(0, -12),
        play(CELLO, tempo, "D2:8 A1:8 Bb1:8 A1:8 D2:8 A1:8 Bb1:8 A1:4 D2:4", touch=36).at(0, -9),
    )


@music("area2-wardroom")
def wardroom():
    """The wardroom: a lounge record left playing, the vibraphone a little behind the bass."""
    tempo = 76
    walk = """
        D2:1.5 A2:0.5 D3 A2 | E2:1.5 A2:0.5 E3 A2 | F2:1.5 C3:0.5 F3 C3 | A1:1.5 E2:0.5 A2 C#3 |
        Bb1:1.5 F2:0.5 Bb2 F2 | A1:1.5 E2:0.5 G2 E2 | D2:1.5 A2:0.5 F2 A2 | D2:4"""
    lounge = """
        -:1 D5:0.5 F5:1 E5:1.5 | A4:4 | -:1 C5:0.5 E5:1 D5:1.5 | C#5:4 |
        -:1 D5:0.5 F5:1 G5:1.5 | E5:2 C#5:2 | -:1 F5:0.5 E5:1 D5:1.5 | A4+D5:4"""
    comping = """
        F3+A3+D4:4 | E3+G3+C#4:4 | F3+A3+C4:4 | E3+G3+C#4:4 |
        F3+Bb3+D4:4 | E3+G3+C#4:4 | F3+A3+D4:4 | F3+A3+D4:4"""
    return mix(
        play(PIZZICATO, tempo, walk + walk, touch=48).at(0, -2, pan=-0.2),
        play(VIBRAPHONE, tempo, "-:32 " + lounge, touch=44, hold=1.5).at(0.06, -2, pan=0.2),
        play(PIANO, tempo, comping + comping, touch=34, hold=0.5).below(2400).at(0, -8),
        play(WARM_PAD, tempo, "D3+A3:16 Bb2+F3:8 A2+E3:8 D3+A3:16 Bb2+F3:8 A2+E3:8").at(0, -13),
    )


@music("area3-quarters")
def quarters():
    """Lusk's mess: the four notes in a major key, as a slow waltz for the washing up."""
    tempo = 80
    oompah = """
        D2 A2 F#3 | D2 A2 F#3 | A1 E2 C#3 | A1 E2 C#3 | G1 D2 B2 | G1 D2 B2 | A1 E2 G2 | A1 E2 C#3 |
        D2 A2 F#3 | B1 F#2 D3 | G1 D2 B2 | E2 B2 G3 | A1 E2 C#3 | A1 E2 G2 | D2 A2 F#3 | D2:3"""
    tune = """
        D4 F#4 E4 | A4:3 | E4 G4 F#4 | B4:2 A4 | D5:1.5 C#5:0.5 B4 | A4:2 G4 | F#4 E4 D4 | E4:3 |
        D4 F#4 E4 | A4:2 D5 | B4 A4 G4 | G4:2 B4 | A4 C#5 E5 | D5:1.5 C#5:0.5 B4 | A4 E4 C#4 | D4:3"""
    humming = "-:24 | A3:3 | B3:3 | B3:2 C#4 | C#4:3 | E4:3 | D4:2 E4 | C#4:3 | A3:3"
    return mix(
        play(PIZZICATO, tempo, oompah + oompah, touch=44).at(0, -5, pan=-0.2),
        play(VIBRAPHONE, tempo, tune + " | -:48", touch=42, hold=1).at(0, -1, pan=0.15),
        play(CLARINET, tempo, "-:48 " + tune, touch=40).below(2600).at(0, -3, pan=0.2),
        play(CELLO, tempo, humming + " | " + humming, touch=34).below(2400).at(0, -10),
        play(WARM_PAD, tempo, "D3+F#3+A3:24 G2+B2+D3:12 A2+C#3+E3:12 " * 2).at(0, -14),
    )
