"""What lives and lies outside: kelp, fish and rocks."""

import math

import numpy as np

from kit.geometry import Mesh, circle, grid_quads, transform
from kit.materials import OpenWater, Plain
from kit.noise import undulation
from kit.scene import add, at, shadowless
from kit.shapes import box, box_mesh, loft_mesh, slab, tube


def _frond():
    along = np.linspace(0, 1, 9)
    spine = np.column_stack([0.25 * along**2, 0.05 * np.sin(along * 7), along])
    half_width = np.outer(0.085 * np.sin(math.pi * along**0.75) + 0.004, (1, 0, 0))
    edges = np.stack([spine - half_width, spine + half_width], 1)
    return Mesh(edges.reshape(-1, 3), grid_quads(len(along), 2))


def kelp(base, height, material, random, frond_length=0.3):
    """`random` is a numpy generator."""
    phase, lean = random.uniform(0, 6), random.uniform(-0.03, 0.1)

    def stalk(z):
        return (lean * z + frond_length * 0.25 * math.sin(z / frond_length + phase), 0, z)

    with at(base):
        tube([stalk(z) for z in np.linspace(0, height, 20)], frond_length * 0.025, material, 0, 5)
        for number, z in enumerate(np.arange(height * 0.15, height, frond_length * 0.3)):
            turn = (0, random.uniform(12, 48), 180 * number + random.uniform(-40, 40))
            size = frond_length * random.uniform(0.65, 1.2)
            add(_frond().transformed(transform(stalk(z), turn, size)), material)


def fish(centre, length, material, turn=(0, 0, 0)):
    """It swims to the left."""
    body = [(-1, 0.01), (-0.85, 0.12), (-0.55, 0.23), (-0.15, 0.26), (0.35, 0.17), (0.75, 0.04)]
    rings = [np.insert(circle(girth, 8) * (0.45, 1), 0, x, axis=1) for x, girth in body]
    with at(centre, turn, length / 2):
        add(loft_mesh(rings), material)
        slab((0, 0, 0), [(0.68, 0), (1.1, 0.3), (0.98, 0), (1.1, -0.3)], 0.01, material)
        slab((0, 0, 0), [(-0.35, 0.2), (-0.05, 0.42), (0.25, 0.15)], 0.01, material)


def shoal(centre, extent, count, length, material, random):
    for _ in range(count):
        turn = (0, random.normal(8, 7), random.normal(0, 20))
        fish(random.normal(centre, extent), length * random.uniform(0.7, 1.2), material, turn)


def rock(centre, size, material, seed, roughness=0.25):
    """A boulder with half-sizes `size`."""
    latitudes = np.linspace(-1.55, 1.55, 28)
    rings = [np.insert(circle(math.cos(a), 40), 2, math.sin(a), axis=1) for a in latitudes]
    lumps = 1 + roughness * undulation(np.array(rings), seed, 1.8, octaves=5)
    add(loft_mesh(np.array(rings) * lumps[..., None] * size), material, centre)


def sea_view(seed, drift=0.0, water=OpenWater()):
    """What a window at the origin looks out on. `drift` is the x gained in each metre of view."""
    random = np.random.default_rng(seed)

    def place(nearest, farthest, sideways, z):
        y = random.uniform(nearest, farthest)
        return (y * drift + sideways * (0.8 + y * 0.2), y, z)

    with shadowless():
        box((12 * drift, 12, 0), (9, 0.1, 12), water)
        for _ in range(26):
            base = place(1.5, 8, random.choice((-1, 1)) * random.uniform(0.22, 0.7), -1.7)
            kelp(base, random.uniform(1.3, 2.2) + base[1] * 0.09, water, random, 0.24)
        for number in range(14):
            size = np.array((1.2, 1, 1.1)) * random.uniform(0.4, 0.8)
            rock(place(4, 8, random.uniform(-1, 1), -1.15), size, water, seed + number)
        shoal((4.5 * drift, 4.5, 0.45), (0.4, 1.0, 0.18), 24, 0.17, water, random)
        motes = [
            place(0.3, 2, random.uniform(-0.6, 0.6), random.uniform(-0.7, 0.8)) for _ in range(160)
        ]
        add(box_mesh((0.004,) * 3).repeated(motes), Plain((0.3, 0.8, 0.8), glow=0.9))
