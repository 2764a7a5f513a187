"""The basic solids. Their corners are bevelled and marked as exposed: there the paint wears."""

import functools
import math

import numpy as np

from kit.geometry import ORIGIN, Mesh, circle, grid_quads, normalised, on_wall
from kit.scene import add


@functools.cache
def _rounded_cube(steps):
    """A cube's corner signs, the direction that rounds each, its quads, and which are flats."""
    bulges = [math.tan(math.pi / 4 * step / steps) for step in range(steps + 1)]
    signs = np.array([-1] * (steps + 1) + [1] * (steps + 1))
    offsets = np.array(bulges[::-1] + bulges) * signs
    count = len(signs)
    across = np.mgrid[:count, :count].reshape(2, -1).T
    face = grid_quads(count, count)
    points, quads = [], []
    for axis in range(3):
        for end in (0, count - 1):
            quads.append((face[:, ::-1] if end else face) + len(points) * count * count)
            points.append(np.roll(np.insert(across, 0, end, axis=1), axis, axis=1))
    points, merged = np.unique(np.concatenate(points), axis=0, return_inverse=True)
    flat = np.arange(len(face)) == len(face) // 2
    return signs[points], normalised(offsets[points]), merged[np.vstack(quads)], np.tile(flat, 6)


def box_mesh(size, bevel=0.005):
    bevel = min(bevel, min(size) * 0.45)
    signs, rounding, quads, flat = _rounded_cube(1 if bevel < 0.008 else 3)
    return Mesh(signs * (np.divide(size, 2) - bevel) + rounding * bevel, quads, ~flat * 0.9, ~flat)


def box(centre, size, material, bevel=0.005, turn=ORIGIN):
    add(box_mesh(size, bevel), material, centre, turn)


def loft_mesh(rings, exposure=0.0, capped=True):
    """A skin over rings of equally many points. `exposure` may be given for each band."""
    rings = np.asarray(rings, float)
    count, points = rings.shape[:2]
    last_ring = np.arange((count - 1) * points, count * points)
    return Mesh(
        rings.reshape(-1, 3),
        grid_quads(count, points, closed=True),
        np.repeat(np.broadcast_to(exposure, count - 1), points),
        fills=([last_ring],) if capped else (),
    )


def _chamfered(profile, bevel, capped):
    """A profile with its sharp corners cut off, and the exposure of each band of it."""
    points = [np.array(point, float) for point in profile]
    if capped:
        points.append(np.array((0, points[-1][1])))
    cut, exposure = [points[0]], []
    for before, corner, after in zip(points, points[1:], points[2:]):
        back, on = before - corner, after - corner
        if bevel and normalised(back) @ normalised(on) > -0.76:
            reach = min(bevel, np.linalg.norm(back) / 3, np.linalg.norm(on) / 3)
            cut += [corner + normalised(back) * reach, corner + normalised(on) * reach]
            exposure += [0, 1]
        else:
            cut.append(corner)
            exposure.append(0)
    return (cut, exposure) if capped else (cut + points[-1:], exposure + [0])


def lathe_mesh(profile, sides=40, stretch=(0, 0), capped=True, bevel=0.004):
    profile, exposure = _chamfered(profile, bevel, capped)
    rings = [on_wall(circle(radius, sides, stretch), -height) for radius, height in profile]
    return loft_mesh(rings, exposure, capped)


def lathe(base, profile, material, turn=ORIGIN, **shape):
    """Spins a profile of (radius, height) about an axis that points out of the wall.

    `stretch=(x, z)` makes it a rounded rectangle, `sides=6` a nut, `capped=False` a collar.
    """
    add(lathe_mesh(profile, **shape), material, base, turn)


def cylinder(base, radius, height, material, turn=ORIGIN, **shape):
    lathe(base, [(radius * 0.01, 0), (radius, 0), (radius, height)], material, turn, **shape)


def dome(base, radius, height, material, turn=ORIGIN, **shape):
    angles = np.linspace(0, math.pi / 2 - 0.05, 10)
    profile = np.column_stack([radius * np.cos(angles), height * np.sin(angles)])
    lathe(base, profile, material, turn, bevel=0, **shape)


def ball(centre, radius, material, turn=ORIGIN, length=None, sides=32):
    """A sphere, or with `length`, the half-length along its axis, an egg."""
    angles = np.linspace(-math.pi / 2 + 0.02, math.pi / 2 - 0.02, sides // 2 + 1)
    profile = np.column_stack([radius * np.cos(angles), (length or radius) * np.sin(angles)])
    lathe(centre, profile, material, turn, bevel=0, sides=sides)


def ring(centre, radius, thickness, material, turn=ORIGIN, **shape):
    angles = np.linspace(0, 2 * math.pi, 13)
    profile = np.column_stack([radius + thickness * np.cos(angles), thickness * np.sin(angles)])
    lathe(centre, profile, material, turn, capped=False, bevel=0, **shape)


def rounded_path(points, bend):
    """A path whose corners are replaced by curves that start up to `bend` before them."""
    points = np.asarray(points, float)
    if not bend:
        return points
    along = np.linspace(0, 1, 8)[:, None]
    path = [points[:1]]
    for before, corner, after in zip(points, points[1:], points[2:]):
        start, end = (
            corner + normalised(leg) * min(bend, np.linalg.norm(leg) * 0.49)
            for leg in (before - corner, after - corner)
        )
        path.append((1 - along) ** 2 * start + 2 * along * (1 - along) * corner + along**2 * end)
    return np.concatenate(path + [points[-1:]])


def tube(points, radius, material, bend=0.1, sides=12):
    """A rod along a path. With `bend=0`, `radius` may be given for each point."""
    path = rounded_path(points, bend)
    legs = normalised(np.diff(path, axis=0))
    tangents = normalised(np.vstack([legs[:1], legs[:-1] + legs[1:], legs[-1:]]))
    across = np.cross(tangents[0], (0.31, 0.57, 0.76))
    section, rings = circle(1, sides), []
    for point, tangent, size in zip(path, tangents, np.broadcast_to(radius, len(path))):
        across = normalised(across - tangent * (across @ tangent))
        rings.append(point + size * section @ np.array([across, np.cross(tangent, across)]))
    add(loft_mesh(rings), material)


def slab(base, outline, depth, material, holes=(), turn=ORIGIN):
    """An outline of points (x, z), standing `depth` out of the wall, with holes through it."""
    vertices, quads, front, back, start = [], [], [], [], 0
    for loop in (outline, *holes):
        count = len(loop)
        vertices += [on_wall(loop), on_wall(loop, -depth)]
        quads.append(grid_quads(2, count, closed=True) + start)
        back.append(np.arange(count) + start)
        front.append(back[-1] + count)
        start += 2 * count
    add(Mesh(np.vstack(vertices), np.vstack(quads), 0.8, fills=(front, back)), material, base, turn)


def surface(centre, shape, material, turn=ORIGIN, steps=24):
    """A sheet that carries a picture. `shape(u, v)` gives x, y, z for arrays from 0 to 1."""
    v, u = np.mgrid[0 : 1 : (steps + 1) * 1j, 0 : 1 : (steps + 1) * 1j].reshape(2, -1)
    vertices = np.column_stack(np.broadcast_arrays(*shape(u, v)))
    mesh = Mesh(vertices, grid_quads(steps + 1, steps + 1), uv=np.column_stack([u, v]))
    add(mesh, material, centre, turn)
