"""The workbench under the porthole, and Renwick's handbook on it."""

import numpy as np

from kit.furniture import crate, desk_lamp, mug, workbench
from kit.geometry import FACE_UP, ORIGIN
from kit.materials import (
    BAKELITE,
    CREAM_PAINT,
    LEATHER,
    RED_PAINT,
    WARM_WHITE,
    WOOD,
    YELLOW_PAINT,
    Plain,
    Printed,
)
from kit.paper import book_leaves, book_page
from kit.scene import area_light, at, camera, part
from kit.shapes import box, lathe, surface, tube
from rooms.lobby import papers
from rooms.lobby.palette import MACHINE_GREEN

_TOP = 0.82
_PAGE = _PAGE_WIDTH, _PAGE_HEIGHT = 0.23, 0.28


def bench():
    with part("bench"):
        workbench((1.25, 0.62, _TOP), MACHINE_GREEN)
    with at((-0.2, -0.33, 0.215), (0, 0, -4)), part("spares"):
        crate((0.52, 0.36, 0.3), RED_PAINT, "SPARES")
    with at((-0.2, -0.43, _TOP), (0, 0, -14)):
        box((0, 0.06, 0.05), (0.3, 0.08, 0.1), WOOD)
        box((0, -0.125, 0.012), (0.44, 0.02, 0.024), WOOD)
        with at((0, 0, 0.105), (-52, 0, 0)), part("handbook"):
            _handbook()
    with at((0.36, -0.2, _TOP)), part("desk lamp"):
        desk_lamp((-0.13, -0.24, 0.44), (-0.45, -0.27, 0), YELLOW_PAINT, 9)
    with at((0.24, -0.44, _TOP)), part("flask"):
        _flask()
    with at((0.13, -0.56, _TOP), (0, 0, -25)), part("mug"):
        mug(CREAM_PAINT)
    with part("pencil"):
        tube([(-0.56, -0.42, _TOP + 0.004), (-0.5, -0.56, _TOP + 0.004)], 0.004, RED_PAINT, sides=6)


def _handbook():
    box((0, 0.004, 0), (2 * _PAGE_WIDTH + 0.024, 0.006, _PAGE_HEIGHT + 0.018), LEATHER, 0.002)
    with at((-_PAGE_WIDTH / 2, 0, 0)), part("remarks"):
        book_leaves(-1, _PAGE)
        book_page(-1, _PAGE, Printed(papers.cold_start()), 1)
    with at((_PAGE_WIDTH / 2, 0, 0)):
        book_leaves(1, _PAGE)
        book_page(1, _PAGE, Printed(papers.flyleaf()), 0.9)
        with part("whole page"):
            book_page(1, _PAGE, Printed(papers.mask_page(cut=False)), 1)
        with part("cut page", hidden=True):
            book_page(1, _PAGE, Printed(papers.mask_page(cut=True)), 1)
    tube([(0, -0.004, 0.14), (0, -0.005, -0.13), (0.015, -0.012, -0.175)], 0.0025, RED_PAINT, 0.02)
    camera("book", (0.0, -0.85, -0.06), (0, -0.01, -0.008), view_height=0.345)
    with part("book light", hidden=True):
        area_light((-0.35, -0.7, 0.2), ORIGIN, WARM_WHITE, 2.2, size=0.5)


def _flask():
    def shape(u, v):
        return 0.048 * np.sin(u * 2 * np.pi), 0.048 * np.cos(u * 2 * np.pi), 0.015 + v * 0.2

    surface(ORIGIN, shape, Printed(papers.tartan(), 0.3), steps=32)
    lathe(ORIGIN, [(0.049, 0), (0.049, 0.018)], BAKELITE, FACE_UP)
    cup = [(0.049, 0.213), (0.049, 0.228), (0.043, 0.232), (0.037, 0.29)]
    lathe(ORIGIN, cup, Plain((0.6, 0.55, 0.42), 0.3), FACE_UP)
