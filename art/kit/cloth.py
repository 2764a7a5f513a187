"""Clothes and boots."""

import numpy as np

from kit.geometry import FACE_UP, ORIGIN, circle
from kit.materials import BRASS, CHROME, RUBBER, WOOD
from kit.noise import undulation
from kit.scene import add, at
from kit.shapes import ball, box, dome, lathe, loft_mesh, ring, rounded_path, slab, tube


def drape(sections, material, seed, folds=0.012):
    """A hanging tube of cloth. Each section, from the top, is (x, y, z, half width, half depth)."""
    sections = np.asarray(sections, float)
    along = np.linspace(0, len(sections) - 1, 40)
    smooth = np.column_stack([np.interp(along, range(len(sections)), each) for each in sections.T])
    smooth[1:-1] = (smooth[:-2] + smooth[1:-1] + smooth[2:]) / 3
    around = np.insert(circle(1, 56), 2, 0, axis=1)
    rings = smooth[:, None, :3] + around * np.insert(smooth[:, 3:], 2, 0, axis=1)[:, None]
    ripples = undulation(rings * (1, 1, 0.16), seed, 0.09, 2) + 0.4 * undulation(
        rings, seed, 0.12, 2
    )
    looseness = np.linspace(0.25, 1, len(rings))[:, None]
    add(loft_mesh(rings + around * (folds * ripples * looseness)[..., None]), material)


def hanging_coat(material, length, seed, buttons=BRASS, folds=0.012):
    """A coat that hangs from its collar at the origin, 0.5 across the sleeves."""
    body = [(0, 0.05, 0.03), (-0.04, 0.12, 0.04), (-0.08, 0.19, 0.05), (-0.3, 0.17, 0.06)]
    body += [(-length * 0.75, 0.18, 0.06), (-length, 0.195, 0.06)]
    drape([(0, 0, z, width, depth) for z, width, depth in body], material, seed, folds)
    for side in (-1, 1):
        sleeve = [(0.16, 0, -0.06, 0.02), (0.195, 0, -0.12, 0.048), (0.205, -0.02, -0.38, 0.046)]
        sleeve += [(0.185, -0.045, -0.64, 0.04)]
        drape([(side * x, y, z, r, r) for x, y, z, r in sleeve], material, seed + side, folds * 0.7)
        lapel = [
            (0.045, 0),
            (0.1, -0.06),
            (0.07, -0.085),
            (0.09, -0.11),
            (0.004, -0.3),
            (0.02, -0.1),
        ]
        slab((0, -0.042, 0), np.multiply(lapel, (side, 1)), 0.008, material, turn=(-6, 0, 0))
        box((side * 0.105, -0.058, -0.5), (0.1, 0.012, 0.035), material, turn=(0, 0, side * 14))
    box((0, -0.064, -0.14 - length / 2), (0.025, 0.012, length - 0.3), material)
    for z in np.arange(-0.33, 0.15 - length, -0.11):
        dome((0, -0.07, z), 0.011, 0.006, buttons, sides=14)


def coat_hanger():
    """Its hook is just above the origin."""
    tube([(-0.18, 0, -0.085), ORIGIN, (0.18, 0, -0.085)], 0.008, WOOD, 0.05)
    tube(
        [ORIGIN, (0, 0, 0.04), (0, 0.025, 0.06), (0, 0, 0.09), (0, -0.025, 0.06)],
        0.002,
        CHROME,
        0.02,
    )


def sock(material, cuff, seed):
    """A sock folded over a rail that runs along X through the origin."""
    path = [(0, 0.014, -0.07), (0, 0.016, 0.016), (0, -0.016, 0.016), (0, -0.016, -0.135)]
    path = rounded_path(path + [(0.045, -0.018, -0.19)], 0.03)
    path = np.column_stack(
        [np.interp(np.linspace(0, len(path) - 1, 60), range(len(path)), axis) for axis in path.T]
    )
    forward = np.gradient(path, axis=0)
    forward /= np.linalg.norm(forward, axis=1, keepdims=True)
    outward = np.cross(forward, (1, 0, 0))
    across = np.cross(outward, forward)
    section = circle(1, 20)
    rings = path[:, None] + section[:, :1] * across[:, None] * 0.034
    rings += section[:, 1:] * outward[:, None] * 0.007
    rings += 0.002 * undulation(rings, seed, 0.05, 2)[..., None]
    add(loft_mesh(rings), material)
    with at(path[-1], (0, -40, 0), (1, 0.26, 0.9)):
        ball(ORIGIN, 0.027, cuff, sides=20)
    with at((-0.012, -0.017, -0.135), scale=(1, 0.36, 1.1)):
        ball(ORIGIN, 0.026, cuff, sides=20)


def wellington(base, material, turn=ORIGIN):
    with at(base, turn):
        leg = [(0.055, 0.03), (0.05, 0.13), (0.06, 0.27), (0.066, 0.38), (0.061, 0.38), (0.05, 0.2)]
        lathe(ORIGIN, leg, material, FACE_UP, sides=24)
        ring((0, 0, 0.37), 0.066, 0.005, RUBBER, FACE_UP)
        ball((0, -0.07, 0.045), 0.052, material, length=0.135, sides=24)
        lathe((0, -0.07, 0), [(0.056, 0), (0.056, 0.03)], RUBBER, FACE_UP, stretch=(0, 0.08))
