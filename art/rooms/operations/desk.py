"""Farrow's desk: the computer and its drives, the cabinet, the dive log and a dictaphone."""

from kit.cloth import hanging_coat
from kit.dictaphone import dictaphone
from kit.fittings import grab_handle, indicator, louvres, sign
from kit.furniture import desk_lamp, mug
from kit.geometry import FACE_UP, ORIGIN, circle, rectangle, spread
from kit.lettering import lettering
from kit.materials import (
    BLACK_PAINT,
    CHROME,
    CREAM_PAINT,
    IRON,
    LEATHER,
    PAPER,
    RED_PAINT,
    RED_PLASTIC,
    SIGNAL_GREEN,
    STEEL,
    WARM_WHITE,
    Grained,
    Plain,
    Printed,
)
from kit.paper import book_leaves, book_page, flat_face, sheet
from kit.scene import area_light, at, camera, part
from kit.shapes import ball, box, cylinder, dome, lathe, slab, tube
from rooms.operations import papers
from rooms.operations.palette import BEIGE, CHARCOAL, IVORY, OFFICE_GREEN, TEAK

DRIVES = range(1, 7)
_TOP = 0.76
_SCREEN_SIZE = (0.44, 0.33)
_LOG_PAGE = (0.165, 0.2)
_LOG_CLOTH = Grained((0.03, 0.09, 0.3), (0.015, 0.04, 0.15), (0.1, 0.1, 0.1), 0.7, 0.0003)
_WOOL = Grained((0.5, 0.12, 0.08), (0.28, 0.06, 0.04), (0.04, 0.04, 0.12), 0.95)


def desk():
    """Its back edge is at y = 0."""
    with part("desk"):
        box((0, -0.39, _TOP - 0.02), (1.56, 0.78, 0.04), TEAK, 0.008)
        for y in (-0.06, -0.7):
            box((-0.72, y, _TOP / 2 - 0.02), (0.045, 0.045, _TOP - 0.04), OFFICE_GREEN)
        box((-0.26, -0.7, _TOP - 0.085), (0.9, 0.03, 0.085), OFFICE_GREEN)
        box((-0.26, -0.05, 0.45), (0.9, 0.015, 0.5), OFFICE_GREEN)
        with at((0.47, -0.72, 0)):
            _cabinet()
        with at((0, -0.4, _TOP)):
            _drives()
        with at((0, -0.39, _TOP + 0.375)):
            _monitor()
        with at((0.06, -0.64, _TOP + 0.022), (-82, 0, -2)), part("keyboard"):
            _keyboard()
        with at((-0.48, -0.63, _TOP + 0.008), (-90, 0, 9)), part("dive log"):
            _dive_log()
        with at((0.54, -0.64, _TOP), (-90, 0, -14)):
            dictaphone("desk dictaphone", "DAY 9. RENWICK", "renwick")
        with at((0.62, -0.38, _TOP), (0, 0, -30)), part("mug"):
            mug(RED_PAINT)
    with at((-0.64, -0.2, _TOP)), part("desk lamp"):
        desk_lamp((0.03, -0.24, 0.5), (0.25, -0.45, 0), OFFICE_GREEN, 10)
    with at((-0.3, -1.22, 0), (0, 0, -28)), part("chair"):
        _chair()
    camera("desk", (0.06, -2.6, 1.75), (0, -0.5, 0.87), view_height=1.32)
    with part("desk light", hidden=True):
        area_light((0.7, -2.0, 1.5), (0.2, -0.5, 0.7), WARM_WHITE, 17, size=0.9)


def _drives():
    box((0, 0.18, 0.068), (0.98, 0.36, 0.135), BEIGE, 0.012)
    for number, x in zip(DRIVES, spread(len(DRIVES), 0.155)):
        with at((x, 0, 0.07)), part(f"drive {number}"):
            box(ORIGIN, (0.145, 0.012, 0.108), CHARCOAL)
            box((0, -0.006, 0.022), (0.118, 0.004, 0.026), IRON)
            box((0, -0.008, 0.022), (0.104, 0.002, 0.009), BLACK_PAINT)
            lettering(str(number), (0, -0.006, -0.024), 0.034, IVORY)
            box((0.048, -0.009, -0.024), (0.024, 0.01, 0.012), IVORY, 0.002)
            indicator((-0.048, -0.006, -0.024), 0.007, SIGNAL_GREEN, f"drive lamp {number}")
            with at((0, -0.012, 0.022), FACE_UP, 1.1), part(f"floppy {number}", hidden=True):
                with at(turn=(0, 180, 0)):
                    box((0, 0, 0.02), (0.09, 0.005, 0.06), Plain((0.03, 0.1, 0.4)), 0.001)
                    box((0, -0.001, 0.026), (0.072, 0.005, 0.05), IVORY, 0.001)


def _monitor():
    """Its screen is centred on the origin."""
    with part("monitor"):
        box((0, 0.185, -0.012), (0.55, 0.35, 0.44), BEIGE, 0.025)
        box((0, 0.18, -0.23), (0.4, 0.28, 0.03), CHARCOAL)
        aperture = circle(0.012, 24, (0.211, 0.156))
        outside = circle(0.025, 24, (0.255, 0.2)) + (0, -0.012)
        slab((0, 0.02, 0), outside, 0.024, BEIGE, [circle(0.02, 24, (0.215, 0.16))])
        slab((0, 0.009, 0), rectangle(0.48, 0.37), 0.007, CHARCOAL, [aperture])
        box((0, 0.0085, 0), (0.46, 0.002, 0.35), BLACK_PAINT)
        with at((0, 0.003, 0)), part("screen"):
            flat_face(_SCREEN_SIZE, Plain((0.004, 0.03, 0.012), 0.2, glow=0.4))
        with at((0, -0.004, -0.207)):
            sign("HALCYON 80", (-0.16, 0, 0), (0.13, 0.024), 0.011)
            louvres(ORIGIN, 0.14, 3, BEIGE, 0.009)
            for x in (0.14, 0.175):
                cylinder((x, 0, 0), 0.01, 0.012, CHARCOAL, bevel=0.002)
            dome((0.215, 0, 0), 0.005, 0.004, Plain(SIGNAL_GREEN, glow=7))
    with at((0.286, -0.006, 0.03), (0, 4, 0)), part("taped card"):
        sheet(ORIGIN, papers.computer_card(), 0.1, curl=0.02)
        camera("card", (0.0, -0.5, 0.015), (-0.004, 0, -0.004), view_height=0.1)
    camera("computer", (0, -1.4, -0.022), (0, 0, -0.022), view_height=0.46)
    with part("monitor light", hidden=True):
        area_light((0.7, -0.9, 0.5), ORIGIN, WARM_WHITE, 7, size=0.6)


def _keyboard():
    box(ORIGIN, (0.48, 0.035, 0.17), BEIGE, 0.01)
    box((0, -0.015, 0), (0.45, 0.008, 0.14), BLACK_PAINT)
    for row, z in enumerate(spread(4, -0.027)):
        for column, x in enumerate(spread(15 - row % 2, 0.029)):
            colour = RED_PLASTIC if (row, column) == (1, 13) else IVORY if column else CHARCOAL
            box((x, -0.024, z + 0.014), (0.024, 0.014, 0.022), colour, 0.004)
    box((0, -0.024, -0.055), (0.22, 0.014, 0.02), IVORY, 0.004)


def _cabinet():
    """Its front is at y = 0."""
    for x in (-0.26, 0.26):
        box((x, 0.35, 0.36), (0.02, 0.7, 0.718), OFFICE_GREEN)
    box((0, 0.3, 0.36), (0.5, 0.02, 0.71), CREAM_PAINT)
    box((0, 0.34, 0.16), (0.505, 0.69, 0.32), OFFICE_GREEN)
    louvres((0, -0.005, 0.16), 0.36, 6, OFFICE_GREEN)
    with at((0.26, -0.012, 0.52)), part("cabinet door"), at((-0.26, 0, 0)):
        box(ORIGIN, (0.53, 0.018, 0.385), OFFICE_GREEN)
        sign("LOGS", (0, -0.009, 0.1), (0.17, 0.06), 0.034, CREAM_PAINT, BLACK_PAINT)
        grab_handle((-0.2, -0.009, 0.04), 0.12, CHROME)
    with part("fanfold"):
        for fold in range(12):
            size = (0.44, 0.22, 0.004)
            box((fold % 3 * 0.003, 0.14, 0.324 + fold * 0.0045), size, PAPER, 0.001)
    with at((0, 0.035, 0.535)):
        with part("printout"):
            sheet(ORIGIN, papers.failed_logins(), 0.44)
        tube([(-0.25, 0, 0.15), (0.25, 0, 0.15)], 0.004, STEEL)
        for x in (-0.17, 0.17):
            box((x, -0.006, 0.142), (0.04, 0.012, 0.026), CHROME, 0.003)
        camera("printout", (-0.02, -1.1, 0.08), (0, 0, -0.012), view_height=0.37)
        with part("cabinet light", hidden=True):
            area_light((-0.35, -0.8, 0.15), ORIGIN, WARM_WHITE, 5, size=0.5)


def _dive_log():
    width, height = _LOG_PAGE
    box((0, 0.004, 0), (2 * width + 0.026, 0.006, height + 0.02), _LOG_CLOTH, 0.002)
    for side, name, page in ((-1, "shelf", papers.shelf_page()), (1, "deep", papers.deep_page())):
        with at((side * width / 2, 0, 0)), part(f"{name} page"):
            book_leaves(side, _LOG_PAGE)
            book_page(side, _LOG_PAGE, Printed(page))
    with part("bookmark"):
        sheet((-0.197, 0, 0.02), papers.bookmark(), 0.05, (0, -4, 0))
    camera("log", (-0.015, -0.7, -0.14), (-0.018, -0.01, -0.008), view_height=0.285)
    with part("log light", hidden=True):
        area_light((0.3, -0.6, -0.3), ORIGIN, WARM_WHITE, 2, size=0.5)


def _chair():
    """It faces the wall."""
    for x, y in circle(0.27, 5):
        tube([(0, 0, 0.14), (x, y, 0.07)], 0.014, CHROME)
        ball((x, y, 0.03), 0.03, CHARCOAL, sides=12)
    lathe(ORIGIN, [(0.03, 0.1), (0.03, 0.28), (0.018, 0.28), (0.018, 0.44)], CHROME, FACE_UP)
    box((0, 0, 0.46), (0.44, 0.42, 0.07), LEATHER, 0.03)
    tube([(0, 0, 0.42), (0, -0.24, 0.42), (0, -0.24, 0.7)], 0.014, CHROME)
    box((0, -0.21, 0.72), (0.34, 0.05, 0.22), LEATHER, 0.024)
    with at((0, -0.25, 0.89), scale=(1, 1, 0.8)):
        hanging_coat(_WOOL, 0.66, seed=9, buttons=IVORY, folds=0.014)
