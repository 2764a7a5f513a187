"""Pipes, cables and gas bottles."""

import math

import numpy as np

from kit.fittings import bolts, handwheel
from kit.geometry import FACE_UP, ORIGIN, circle, facing
from kit.lettering import lettering
from kit.materials import BLACK_PAINT, BRASS, IRON, RUBBER
from kit.scene import at
from kit.shapes import cylinder, lathe, tube


def flange(centre, direction, radius, material):
    """The bolted joint of two lengths of pipe."""
    profile = [(radius * 1.5, 0.002), (radius * 1.5, 0.022), (radius * 1.12, 0.022)]
    for way in (direction, np.negative(direction)):
        with at(centre, facing(way)):
            lathe(ORIGIN, [*profile, (radius * 1.12, 0.055)], material, sides=24)
            bolts(circle(radius * 1.31, 8), radius * 0.11, -0.022)


def pipe(points, radius, material, joints_every=1.2):
    tube(points, radius, material, bend=radius * 2.6, sides=20)
    points = np.asarray(points, float)
    for start, leg in zip(points, np.diff(points, axis=0)):
        length = np.linalg.norm(leg)
        joints = math.ceil(length / joints_every) if length > radius * 8 else 0
        for joint in range(joints):
            flange(start + leg * (joint + 0.5) / joints, leg, radius, material)


def hanging_cable(points, sag, radius=0.011, material=RUBBER):
    """A cable that droops by `sag` between each point and the next."""
    along = np.linspace(0, 1, 16, endpoint=False)[:, None]
    droop = 4 * sag * along * (1 - along) * np.array((0, 0, 1))
    spans = [
        start + along * np.subtract(end, start) - droop for start, end in zip(points, points[1:])
    ]
    tube(np.vstack([*spans, points[-1]]), radius, material, bend=0, sides=8)


def gas_bottle(base, material, label="", height=1.25):
    radius = 0.125
    shoulder = [
        (radius * math.cos(angle), height - 0.2 + radius * math.sin(angle))
        for angle in np.linspace(0, 1.4, 8)
    ]
    with at(base):
        lathe(ORIGIN, [(radius, 0), *shoulder, (0.022, height)], material, FACE_UP, bevel=0)
        for band in (0.25, 0.7):
            cylinder((0, 0, height * band), radius + 0.005, 0.04, IRON, FACE_UP)
        with at((0, 0, height + 0.03), FACE_UP):
            handwheel(ORIGIN, 0.05, BRASS)
        for row, letter in enumerate(label):
            lettering(letter, (0, -radius, height * 0.62 - row * 0.085), 0.06, BLACK_PAINT)


def coil(centre, radius, turns, thickness, material):
    """Rope or hose, hung in loops on a peg above `centre`."""
    angles = np.linspace(0, turns * 2 * math.pi, turns * 28)
    slack = 1 + 0.1 * np.sin(angles * 0.37) + 0.06 * np.sin(angles * 0.83)
    x = radius * 0.62 * slack * np.sin(angles)
    y = -thickness * (2.5 + 1.8 * np.sin(angles * 0.29))
    z = radius * (1 - slack * (1 - np.cos(angles)))
    tube(np.column_stack([x, y, z]) + centre, thickness, material, bend=0, sides=8)
