"""The larger animals that pass the station's windows."""

import numpy as np

from kit.geometry import ORIGIN, Mesh, circle
from kit.scene import add, at
from kit.shapes import loft_mesh, rounded_path

#: From snout to tail, as shares of its length: how far along, its back, its belly, its half-width.
_SHARK_BODY = (
    (0.0, 0.004, 0.0, 0.002),
    (0.02, 0.018, -0.012, 0.016),
    (0.08, 0.042, -0.034, 0.04),
    (0.18, 0.068, -0.06, 0.058),
    (0.32, 0.082, -0.074, 0.064),
    (0.46, 0.072, -0.064, 0.052),
    (0.62, 0.046, -0.036, 0.03),
    (0.76, 0.02, -0.011, 0.014),
    (0.84, 0.022, -0.002, 0.003),
)
#: Each fin's outline (along, up), and the angles at which it stands from the upright.
_SHARK_FINS = (
    ([(0.3, 0.06), (0.35, 0.14), (0.43, 0.2), (0.42, 0.11), (0.48, 0.05)], [0]),
    ([(0.63, 0.03), (0.675, 0.075), (0.68, 0.04), (0.71, 0.02)], [0]),
    ([(0.77, 0.01), (0.85, 0.09), (1.0, 0.19), (0.91, 0.07), (0.86, 0), (0.8, -0.005)], [0]),
    ([(0.78, 0), (0.83, 0.05), (0.92, 0.11), (0.87, 0.02), (0.86, -0.02)], [180]),
    ([(0.65, 0.02), (0.7, 0.062), (0.71, 0.015)], [180]),
    ([(0.2, 0.04), (0.25, 0.14), (0.37, 0.23), (0.32, 0.12), (0.32, 0.04)], [132, -132]),
    ([(0.51, 0.04), (0.58, 0.1), (0.59, 0.03)], [150, -150]),
)


def shark(length, material, swing=0):
    """It swims to the left, centred on the origin. `swing`, -1 to 1, is its tail's stroke."""

    def add_bent(mesh):
        x, y, z = mesh.vertices.T
        sweep = swing * 0.3 * np.clip(x - 0.3, -0.08, 1) ** 2
        bent = np.column_stack([x - 0.5 - sweep**2 * 2, y + sweep, z])
        add(Mesh(bent, mesh.quads, fills=mesh.fills), material)

    with at(ORIGIN, scale=length):
        rings = [
            np.insert(
                circle(1, 20) * (width, (back - belly) / 2) + (0, (back + belly) / 2), 0, x, 1
            )
            for x, back, belly, width in rounded_path(_SHARK_BODY, 0.06)
        ]
        add_bent(loft_mesh(rings))
        for outline, angles in _SHARK_FINS:
            for angle in angles:
                add_bent(_fin(outline, np.radians(angle)))


def _fin(outline, angle):
    along, up = rounded_path(outline, 0.03).T
    edge = np.column_stack([along, up * np.sin(angle), up * np.cos(angle)])
    middle, thickness = edge.mean(0), np.array((0, np.cos(angle), -np.sin(angle))) * 0.005
    faces = [middle + (edge - middle) * 0.01 + side * thickness for side in (-1, 1)]
    return loft_mesh([faces[0], edge, faces[1]], capped=False)


#: From its head to the root of its tail, as shares of its length: how far along, its half-span,
#: and its thickness.
_MANTA_BODY = (
    (0.0, 0.14, 0.02),
    (0.05, 0.24, 0.05),
    (0.18, 0.55, 0.07),
    (0.32, 0.95, 0.05),
    (0.4, 0.8, 0.045),
    (0.52, 0.3, 0.04),
    (0.62, 0.06, 0.025),
)


def manta(length, material, swing=0):
    """A manta ray gliding to the left, its back tilted towards us. `swing` flaps its wings."""

    def ring_at(x, span, thickness):
        angles = np.linspace(0, 2 * np.pi, 24, endpoint=False)
        y, z = span * np.cos(angles), thickness * np.sin(angles)
        z = z + swing * 0.22 * y**2 * np.sign(0.5 - x + 0.01) ** 0
        return np.column_stack([np.full_like(y, x - 0.4), y, z])

    with at(ORIGIN, (-58, 0, 0), scale=length):
        rings = [ring_at(*row) for row in rounded_path(_MANTA_BODY, 0.05)]
        add(loft_mesh(rings), material)
        tail = [ring_at(0.62 + step * 0.1, 0.012 - step * 0.001, 0.012) for step in range(10)]
        add(loft_mesh(tail), material)
        for side in (-1, 1):
            horn = [
                ring_at(-0.08 + step * 0.04, 0.025, 0.02) + (0, side * 0.16, 0) for step in range(3)
            ]
            add(loft_mesh(horn), material)


def three_mantas(length, material, swing=0):
    """A little group of mantas, one ahead and two behind."""
    for (x, z), scale, phase in (
        ((-0.1, 0.05), 0.55, 1),
        ((0.35, -0.12), 0.42, -1),
        ((0.55, 0.18), 0.36, 0.5),
    ):
        with at((x * length, 0, z * length)):
            manta(length * scale, material, swing * phase)
