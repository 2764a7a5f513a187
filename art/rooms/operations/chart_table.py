"""The chart table, with Aune's chart box and Pell's dictaphone on it."""

import numpy as np

from kit.dictaphone import dictaphone
from kit.fittings import rivets
from kit.furniture import desk_lamp, workbench
from kit.geometry import FACE_RIGHT, FACE_UP, ORIGIN, rectangle
from kit.lettering import lettering
from kit import fonts
from kit.materials import (
    BLACK_PAINT,
    BRASS,
    CHROME,
    PAPER,
    WARM_WHITE,
    Grained,
    Printed,
)
from kit.paper import sheet
from kit.scene import area_light, at, camera, part
from kit.shapes import box, cylinder, lathe, ring, slab, surface
from rooms.items.operations import punch_card
from rooms.operations import charts, papers
from rooms.operations.palette import OFFICE_GREEN, TEAK

#: The lid is laid out in the content units of its close-up, from the middle of the screen.
_METRES_PER_UNIT = 0.00125
#: Each slider's axis and its place at position 1.
SLIDERS = {1: ("y", (-207, -135)), 2: ("y", (207, -135)), 3: ("x", (35, 37)), 4: ("x", (-175, 37))}
SLIDER_TRAVEL = 140
_TOP = 0.8
_BAIZE = Grained((0.02, 0.06, 0.12), (0.01, 0.03, 0.07), (0.02, 0.02, 0.02), 0.95, 0.0003)


def chart_table():
    """Its back edge is at y = 0."""
    with part("chart table"):
        workbench((1.3, 0.8, _TOP), OFFICE_GREEN)
        sheet((-0.08, -0.44, _TOP), charts.table_chart(), 1.0, (-90, 0, 2), curl=0.0005)
    with part("rolled charts"):
        for roll, (y, z) in enumerate(((-0.7, 0), (-0.61, 0), (-0.52, 0), (-0.655, 0.075))):
            base = (-0.5 + roll * 0.05, y, 0.26 + z)
            cylinder(base, 0.043, 0.8, PAPER, FACE_RIGHT, sides=20)
    with at((-0.27, -0.42, _TOP + 0.19), (-48, 0, 0)), part("chart box"):
        _chart_box()
    box((-0.27, -0.3, _TOP + 0.09), (0.5, 0.12, 0.18), TEAK)
    with at((0.085, -0.5, _TOP), (0, 0, 10)), part("can"):
        _can()
    with at((0.36, -0.58, _TOP), (0, 0, -12)), part("orders"):
        _standing_orders()
    with at((0.5, -0.16, _TOP)), part("chart lamp"):
        desk_lamp((-0.14, -0.22, 0.56), (-0.55, -0.35, 0), OFFICE_GREEN, 15)


def _on_lid(x, y, height=0.0):
    return (x * _METRES_PER_UNIT, -height, -y * _METRES_PER_UNIT)


def _size(width, height):
    return width * _METRES_PER_UNIT, height * _METRES_PER_UNIT


def _chart_box():
    width, height = _size(450, 292)
    box(_on_lid(0, -17, -0.035), (width, 0.07, height), TEAK, 0.008)
    for x, y in rectangle(424, 266, (0, -17)):
        if y > 0:
            box(_on_lid(x, y, -0.011), (0.036, 0.025, 0.036), BRASS, 0.003)
    for side, chart in ((-1, charts.SHELF), (1, charts.DEEP)):
        with at(_on_lid(side * 105, -65)), part(f"chart {side}"):
            sheet(ORIGIN, charts.chart(chart), 175 * _METRES_PER_UNIT, curl=0)
            slab(ORIGIN, rectangle(*_size(181, 181)), 0.002, BRASS, [rectangle(*_size(175, 175))])
        with at(_on_lid(side * 136, 87)), part(f"rose {side}"):
            sheet(ORIGIN, charts.legend(chart), 104 * _METRES_PER_UNIT, curl=0)
            slab(ORIGIN, rectangle(*_size(108, 78)), 0.002, BRASS, [rectangle(*_size(104, 74))])
    for number, (axis, start) in SLIDERS.items():
        with at(_on_lid(*start), (0, 90 * (axis == "y"), 0)):
            _slider(number)
    with at(_on_lid(0, 88)):
        _compartment()
    camera("chart box", (0, -1.7, 0), ORIGIN, view_height=320 * _METRES_PER_UNIT)
    with part("chart box light", hidden=True):
        area_light((-0.6, -0.9, -0.1), ORIGIN, WARM_WHITE, 6.5, size=0.7)


def _slider(number):
    """It runs to the right from the origin."""
    travel = SLIDER_TRAVEL * _METRES_PER_UNIT
    box((travel / 2, 0, 0), (travel + 0.034, 0.003, 0.017), BRASS, 0.001)
    box((travel / 2, -0.001, 0), (travel + 0.02, 0.002, 0.005), BLACK_PAINT)
    for stop in np.linspace(0, travel, 5):
        box((stop, -0.001, 0), (0.002, 0.0018, 0.013), BLACK_PAINT)
    with part(f"slider {number}"):
        box((0, -0.005, 0), (0.024, 0.007, 0.027), BRASS, 0.002)
        lathe(ORIGIN, [(0.006, 0.008), (0.0105, 0.012), (0.0105, 0.016), (0.004, 0.019)], CHROME)


def _compartment():
    width, height = _size(144, 74)
    box(ORIGIN, (width, 0.002, height), _BAIZE)
    slab(ORIGIN, rectangle(width + 0.006, height + 0.006), 0.005, BRASS, [rectangle(width, height)])
    with at((0, -0.0015, 0), (0, 87, 0)), part("card in box", hidden=True):
        punch_card(0.078)
    with at((0, -0.007, -height / 2)), part("flap"), at((0, 0, height / 2)):
        box(ORIGIN, (width, 0.005, height), TEAK, 0.002)
        box((0, -0.003, 0), (0.11, 0.002, 0.036), BRASS, 0.001)
        lettering("M. AUNE", (0, -0.004, 0), 0.013, BLACK_PAINT, fonts.BOOK_BOLD)
        rivets(rectangle(width - 0.016, height - 0.016), BRASS, 0.003, -0.0025)


def _can():
    def shape(u, v):
        return -0.034 * np.sin(u * 2 * np.pi), 0.034 * np.cos(u * 2 * np.pi), 0.008 + v * 0.105

    surface(ORIGIN, shape, Printed(papers.can_label(), 0.25), steps=32)
    top = [(0.0335, 0), (0.0335, 0.113), (0.028, 0.124), (0.026, 0.124), (0.025, 0.119)]
    lathe(ORIGIN, top, CHROME, FACE_UP, bevel=0.001)
    ring((0, 0.006, 0.121), 0.007, 0.0015, CHROME, FACE_UP, sides=16)
    cylinder((0, -0.013, 0.119), 0.007, 0.0005, BLACK_PAINT, FACE_UP, bevel=0)


def _standing_orders():
    random = np.random.default_rng(2)
    for ream in range(12):
        turn = (0, 0, random.uniform(-5, 5))
        box((0, 0, 0.005 + ream * 0.009), (0.3, 0.22, 0.008), PAPER, 0.001, turn)
    sheet((0, 0, 0.108), papers.standing_orders(), 0.3, FACE_UP, curl=0.002)
    with at((0, -0.022, 0.11), (-90, 0, 5)):
        dictaphone("table dictaphone", "DAY 1. Dr C. PELL", "pell")
