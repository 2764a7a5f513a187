"""The lab's console under the bay windows: lamps, the sonar with its six echo buttons, the beep
switch and the tape charger."""

import math

import numpy as np

from kit import fonts
from kit.fittings import bolts, gauge, indicator, sign
from kit.geometry import ORIGIN, rectangle, spread
from kit.lettering import lettering
from kit.materials import (
    ALARM_RED,
    BLACK_PAINT,
    IRON,
    RED_PLASTIC,
    SIGNAL_AMBER,
    SIGNAL_GREEN,
    STEEL,
    Plain,
    Worn,
)
from kit.scene import camera, at, part, point_light, shadowless
from kit.shapes import box, cylinder, ring, slab, tube
from rooms.lab.palette import CONSOLE, ENAMEL

#: How many lamps the console has, in two rows.
PANEL_LAMPS = 14
PANEL_BUTTONS = 6
#: The sonar's echo buttons, one per picture.
SONAR_BUTTONS = 6
SONAR_X, CHARGER_X = -1.2, 1.25
_SONAR_Z = 0.5
_RING_STEP = 0.04
_LAMP_COLOURS = (SIGNAL_GREEN, SIGNAL_AMBER, ALARM_RED, (0.2, 0.5, 1))
_TRACE = (0.1, 0.8, 0.4)
_ECHO = Plain((0.5, 1, 0.65), glow=9)
#: The bearing, in degrees clockwise from north, and the rings of each button's echoes.
ECHOES = {1: (180, (5,)), 3: (270, (1, 2, 4)), 4: (0, (1, 3)), 6: (90, (2, 4, 5))}


def control_panels():
    """Seen from the room; the close-ups look at the sonar and at the whole console."""
    with part("control panels"):
        body = [(-2.1, 0), (2.1, 0), (2.1, 0.8), (1.9, 1.05), (-1.9, 1.05), (-2.1, 0.8)]
        slab((0, 0.5, 0), body, 0.5, CONSOLE)
        with at((0, -0.15, 0.92), (-30, 0, 0)):
            box(ORIGIN, (3.8, 0.03, 0.28), CONSOLE, 0.01)
        for x in spread(4, 0.9):
            box((x, -0.005, 0.4), (0.8, 0.01, 0.6), ENAMEL, 0.01)
            bolts(rectangle(0.74, 0.54, (x, 0.4)), 0.006, -0.012)
    _lamps()
    for number, x in enumerate(spread(PANEL_BUTTONS, 0.12), 1):
        with at((x + 0.2, -0.02, 0.62)):
            with part(f"panel button {number}"):
                cylinder((0, -0.01, 0), 0.03, 0.03, RED_PLASTIC if number == 1 else STEEL)
            with part(f"panel button {number} lit", hidden=True):
                cylinder((0, -0.011, 0), 0.031, 0.031, Plain((1, 0.5, 0.2), glow=4))
    with at((SONAR_X, -0.02, _SONAR_Z)):
        _sonar()
    with at((-0.35, -0.02, 0.3)):
        _beep_switch()
    # Whatever they measure, it is below the floor.
    with part("probe gauges"):
        for x, reading in ((0.25, 69), (0.45, 70), (0.65, 71)):
            gauge((x, -0.012, 0.34), 0.07, reading, unit="FIELD")
        sign("PROBE", (0.45, -0.012, 0.47), (0.14, 0.035), 0.02)
    with at((CHARGER_X, -0.02, 0.55)):
        _charger()
    camera("control panels", (0, -3.0, 1.2), (0, -0.2, 0.92), view_height=1.85)
    camera("radar", (SONAR_X, -1.2, 0.44), (SONAR_X, -0.05, 0.42), view_height=0.95)


def _lamps():
    lamps = spread(PANEL_LAMPS // 2, 0.16)
    for row, z in enumerate((0.97, 0.9)):
        for column, x in enumerate(lamps):
            number = row * len(lamps) + column + 1
            colour = _LAMP_COLOURS[(column + row * 2) % len(_LAMP_COLOURS)]
            with at((x - 0.1, -0.18 - row * 0.04, z), (-30, 0, 0)):
                indicator(ORIGIN, 0.016, colour, f"panel lamp {number}")


def _on_screen(radius, degrees):
    """A point on the sonar's face, `degrees` clockwise from north."""
    angle = math.radians(degrees)
    return (radius * math.sin(angle), -0.047, radius * math.cos(angle))


def _arc(ring_number, bearing):
    """A quarter of a range ring, centred on a bearing."""
    radius = ring_number * _RING_STEP
    return [_on_screen(radius, bearing + step) for step in np.linspace(-45, 45, 13)]


def _outline(points, scale, centre, width=0.003):
    """A traced shape on the screen, from points in a box of one unit."""
    path = [(centre[0] + x * scale, -0.047, centre[1] + z * scale) for x, z in points]
    tube(path, width, _ECHO, bend=0.02, sides=6)


_SHARK = [
    (-0.5, 0.0), (-0.2, 0.12), (-0.05, 0.14), (0.02, 0.34), (0.1, 0.13), (0.32, 0.08),
    (0.42, 0.2), (0.5, 0.24), (0.44, 0.02), (0.5, -0.2), (0.4, -0.14), (0.3, -0.05),
    (0.05, -0.1), (-0.05, -0.22), (-0.12, -0.1), (-0.4, -0.07), (-0.5, 0.0),
]  # fmt: skip
_MANTA = [
    (0.0, 0.25), (0.18, 0.12), (0.5, 0.05), (0.2, -0.08), (0.04, -0.16), (0.0, -0.5),
    (-0.04, -0.16), (-0.2, -0.08), (-0.5, 0.05), (-0.18, 0.12), (0.0, 0.25),
]  # fmt: skip


def _sonar():
    with part("sonar"):
        cylinder(ORIGIN, 0.25, 0.04, STEEL)
        cylinder((0, -0.04, 0), 0.22, 0.004, Plain((0.01, 0.06, 0.04), glow=0.4))
        with shadowless():
            for number in range(1, 6):
                ring((0, -0.045, 0), number * _RING_STEP, 0.0015, Plain(_TRACE, glow=2))
            for x in (-1, 1):
                tube([(x * 0.215, -0.045, 0), (0, -0.045, 0)], 0.0008, Plain(_TRACE, glow=1))
                tube([(0, -0.045, x * 0.215), (0, -0.045, 0)], 0.0008, Plain(_TRACE, glow=1))
        for letter, degrees in zip("NESW", (0, 90, 180, 270)):
            x, _, z = _on_screen(0.237, degrees)
            lettering(letter, (x, -0.045, z - 0.012), 0.026, Plain((0.85, 0.9, 0.85)), fonts.SIGN)
        sign("SONAR", (0, -0.045, 0.29), (0.16, 0.04), 0.022)
        box((0, -0.01, -0.33), (0.5, 0.02, 0.12), IRON, 0.006)
    with part("sonar pulse", hidden=True), shadowless():
        ring((0, -0.048, 0), 0.212, 0.004, Plain(_TRACE, glow=12))
    for number in range(1, SONAR_BUTTONS + 1):
        with part(f"sonar echo {number}", hidden=True), shadowless():
            if number in ECHOES:
                bearing, rings = ECHOES[number]
                for ring_number in rings:
                    tube(_arc(ring_number, bearing), 0.006, _ECHO, bend=0, sides=8)
            elif number == 2:
                _outline(_SHARK, 0.3, (-0.02, 0.05), 0.004)
            else:
                for centre in ((-0.1, 0.07), (0.08, 0.09), (0.0, -0.09)):
                    _outline(_MANTA, 0.11, centre, 0.003)
    for number, x in enumerate(spread(SONAR_BUTTONS, 0.075), 1):
        with at((x, -0.025, -0.345)):
            lettering(str(number), (0, 0, 0.04), 0.024, Plain((0.85, 0.88, 0.8)), fonts.SIGN)
            with part(f"sonar button {number}"):
                cylinder((0, 0, 0), 0.026, 0.015, Worn((0.12, 0.3, 0.2), roughness=0.3))
            with part(f"sonar button {number} lit", hidden=True):
                cylinder((0, -0.001, 0), 0.027, 0.016, Plain((0.4, 1, 0.6), glow=5))


def _beep_switch():
    with part("beep switch"):
        box((0, 0, 0), (0.2, 0.012, 0.16), BLACK_PAINT, 0.004)
        sign("PANEL BEEPS", (0, -0.008, 0.05), (0.17, 0.035), 0.018)
        cylinder((0, -0.006, -0.02), 0.036, 0.02, Worn((0.7, 0.38, 0.05), roughness=0.3))
    with part("beep switch lit", hidden=True):
        cylinder((0, -0.007, -0.02), 0.037, 0.021, Plain((1, 0.6, 0.15), glow=6))
        point_light((0, -0.08, -0.02), SIGNAL_AMBER, 0.6, radius=0.02)


def _charger():
    with part("charger"):
        box(ORIGIN, (0.4, 0.1, 0.3), BLACK_PAINT, 0.015)
        box((0, -0.05, 0.04), (0.3, 0.02, 0.12), IRON, 0.005)
        sign("CHARGER", (0, -0.055, -0.1), (0.2, 0.04), 0.022)
        indicator((0.15, -0.05, 0.1), 0.01, SIGNAL_GREEN, "charger lamp")
    with at((0, -0.07, 0.05)), part("charger dictaphone", hidden=True):
        box(ORIGIN, (0.21, 0.04, 0.12), Worn((0.05, 0.05, 0.05)), 0.008)
