"""Furniture, and the things that the crew left on it. Each stands on its origin."""

import numpy as np

from kit import fonts
from kit.fittings import grab_handle, louvres
from kit.geometry import FACE_UP, ORIGIN, circle, facing, on_wall, rectangle
from kit.lettering import lettering
from kit.materials import (
    BLACK_PAINT,
    BRASS,
    CHROME,
    IRON,
    STEEL,
    WARM_WHITE,
    WHITE_PAINT,
    WOOD,
    Plain,
)
from kit.scene import at, part, shadowless, spot_light
from kit.shapes import ball, box, cylinder, lathe, ring, slab, tube

_SHEET_STEEL = 0.014


def locker(size, material, lining, shelves, door, label, hinge_side):
    """A steel locker whose front is at y = 0. Its part `door` opens by turning about Z.

    `hinge_side` is -1 for the left and 1 for the right.
    """
    width, depth, height = size
    for side in (-1, 1):
        x = side * (width - _SHEET_STEEL) / 2
        box((x, depth / 2, height / 2), (_SHEET_STEEL, depth, height), material)
        box(
            (x - side * 0.008, depth / 2 + 0.01, height / 2),
            (0.004, depth - 0.03, height - 0.04),
            lining,
        )
    box((0, depth - 0.01, height / 2), (width - 0.02, _SHEET_STEEL, height - 0.01), lining)
    box((0, depth / 2 - 0.002, height), (width + 0.004, depth + 0.008, 0.04), material)
    box((0, depth / 2 - 0.002, 0.06), (width - 0.004, depth, 0.12), IRON)
    for z in shelves:
        box((0, depth / 2 + 0.012, z - 0.018), (width - 0.03, depth - 0.03, 0.036), material)
    with at((hinge_side * (width / 2 - 0.012), -0.012, 0)), part(door):
        for z in (0.35, height / 2, height - 0.3):
            cylinder((0, -0.004, z), 0.009, 0.08, STEEL, FACE_UP, sides=12)
        with at((-hinge_side * (width / 2 - 0.012), 0, 0)):
            _locker_door(width - 0.03, height, material, label, -hinge_side)


def _locker_door(width, height, material, label, handle_side):
    middle, tall = height / 2 + 0.05, height - 0.16
    box((0, 0, middle), (width, _SHEET_STEEL, tall), material)
    stiffener = rectangle(width - 0.06, tall - 0.06)
    slab((0, 0.018, middle), rectangle(width - 0.01, tall - 0.01), 0.012, material, [stiffener])
    for z in (0.36, height - 0.2):
        louvres((0, -0.007, z), width * 0.6, 5, material)
        with at((0, 0.007, z), (0, 0, 180)):
            louvres(ORIGIN, width * 0.6, 5, material)
    lettering(label, (0, -0.007, height - 0.43), 0.085, font=fonts.STENCIL)
    box((handle_side * (width / 2 - 0.055), -0.008, 1.05), (0.05, 0.006, 0.19), IRON)
    grab_handle((handle_side * (width / 2 - 0.055), -0.01, 1.05), 0.13, CHROME)


def workbench(size, frame):
    """Its back edge is at y = 0."""
    width, depth, height = size
    for plank in range(3):
        y = -depth * (plank + 0.5) / 3
        box((0, y, height - 0.025), (width, depth / 3 - 0.003, 0.05), WOOD, 0.006)
    for x, y in rectangle(width - 0.12, depth - 0.1, (0, -depth / 2)):
        box((x, y, (height - 0.05) / 2), (0.05, 0.05, height - 0.05), frame)
    box((0, -depth / 2, height - 0.13), (width - 0.14, depth - 0.09, 0.16), frame)
    box((0, -depth / 2, 0.2), (width - 0.1, depth - 0.08, 0.03), frame)
    for x in (-width / 4.6, width / 4.6):
        box((x, 0.04 - depth, height - 0.13), (width * 0.38, 0.025, 0.12), frame)
        grab_handle((x, 0.03 - depth, height - 0.13), 0.12, BRASS, (0, 90, 0))


def crate(size, material, label):
    width, depth, height = size
    box((0, 0, height / 2), size, material, 0.018)
    box((0, 0, height * 0.8), (width + 0.02, depth + 0.02, 0.03), IRON)
    lettering(label, (0, -depth / 2, height * 0.42), height * 0.26, font=fonts.STENCIL)
    for x in (-width * 0.38, width * 0.38):
        box((x, 0, height / 2), (0.04, depth + 0.026, height + 0.016), IRON)
        box((x, -depth / 2 - 0.016, height * 0.76), (0.05, 0.018, 0.075), STEEL)


def desk_lamp(head, target, material, watts):
    """A jointed lamp whose shade is at `head`."""
    elbow = (-head[0] * 0.25, 0.03, head[2] * 0.72)
    lathe(ORIGIN, [(0.07, 0), (0.07, 0.015), (0.02, 0.035)], material, FACE_UP)
    for offset in (-0.009, 0.009):
        tube(np.add([ORIGIN, elbow, head], (0, offset, 0.03)), 0.005, STEEL, 0.005)
    ball(np.add(elbow, (0, 0, 0.03)), 0.017, IRON, sides=12)
    with at(head, facing(np.subtract(target, head))):
        shade = [(0.002, -0.06), (0.03, -0.055), (0.034, 0), (0.065, 0.035), (0.088, 0.1)]
        lathe(ORIGIN, shade, material, capped=False, bevel=0)
        with shadowless():
            lining = [(0.002, 0.003), (0.031, 0.003), (0.062, 0.037), (0.085, 0.099)]
            lathe(ORIGIN, lining, Plain(WARM_WHITE, glow=5), capped=False, bevel=0)
        spot_light((0, -0.09, 0), (0, -1, 0), WARM_WHITE, watts, cone=135, radius=0.03)


def mug(material):
    cup = [(0.036, 0), (0.041, 0.006), (0.042, 0.095), (0.037, 0.095), (0.036, 0.07)]
    lathe(ORIGIN, cup, material, FACE_UP, bevel=0.002)
    cylinder((0, 0, 0.06), 0.036, 0.014, Plain((0.12, 0.05, 0.015), 0.08), FACE_UP, bevel=0)
    handle = [(0.04, 0, 0.078), (0.075, 0, 0.08), (0.07, 0, 0.025), (0.04, 0, 0.022)]
    tube(handle, 0.006, material, 0.025)


def padlock(width, material=BRASS):
    """It hangs from the top of its shackle."""
    with at(scale=width):
        shackle = [(-0.3, 0, -0.75), (-0.3, 0, 0), (0.3, 0, 0), (0.3, 0, -0.75)]
        tube(shackle, 0.075, CHROME, 0.3)
        box((0, 0, -1.05), (1, 0.38, 0.85), material, 0.09)
        cylinder((0, -0.18, -0.98), 0.1, 0.02, BLACK_PAINT, sides=14)
        box((0, -0.19, -1.14), (0.07, 0.02, 0.24), BLACK_PAINT)


def lifebelt(name, material):
    """It hangs flat on a wall, centred on the origin."""
    radius, girth = 0.24, 0.062
    with at((0, -girth, 0)):
        ring(ORIGIN, radius, girth, material)
        for x, z in circle(radius, 4):
            ring((x, 0, z), girth * 0.62, 0.03, WHITE_PAINT, facing((-z, 0, x)))
        line = circle(1, 64)
        slack = 1.26 + 0.1 * np.abs(np.cos(2 * np.arctan2(line[:, 1], line[:, 0])))
        tube(on_wall(np.vstack([line * slack[:, None]] * 2)[:66] * radius), 0.007, WHITE_PAINT, 0)
        for place, letter in enumerate(name):
            with at(turn=(0, (place - (len(name) - 1) / 2) * 9.5, 0)):
                lettering(letter, (0, -girth, radius), 0.052, BLACK_PAINT, fonts.STENCIL)
