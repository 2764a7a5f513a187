"""Meshes and the matrices that place them."""

import math
from dataclasses import dataclass, field, replace

import numpy as np

ORIGIN = (0, 0, 0)
#: Turns something that faces -Y to face up, as a paper on a desk does.
FACE_UP = (-90, 0, 0)
FACE_DOWN = (90, 0, 0)
FACE_LEFT = (0, 0, -90)
FACE_RIGHT = (0, 0, 90)


@dataclass(frozen=True)
class Mesh:
    vertices: np.ndarray
    #: Four vertex indices a row.
    quads: np.ndarray = field(default_factory=lambda: np.zeros((0, 4), int))
    #: For each quad, how exposed it is to knocks: 0 on a flat, 1 on a corner.
    exposure: np.ndarray | float = 0.0
    #: For each quad, whether its shading blends into its neighbours'.
    smooth: np.ndarray | bool = True
    #: Flat faces of any shape. Each is a list of loops of vertex indices: outlines and holes.
    fills: tuple = ()
    #: Picture coordinates of each vertex, for printed materials.
    uv: np.ndarray | None = None

    def transformed(self, matrix):
        return replace(self, vertices=apply(matrix, self.vertices))

    def repeated(self, offsets):
        """One mesh of many copies, which is much cheaper than as many meshes."""
        offsets = np.asarray(offsets, float)
        starts = np.arange(len(offsets)) * len(self.vertices)
        return Mesh(
            (offsets[:, None] + self.vertices).reshape(-1, 3),
            (starts[:, None, None] + self.quads).reshape(-1, 4),
            np.tile(np.broadcast_to(self.exposure, len(self.quads)), len(offsets)),
            np.tile(np.broadcast_to(self.smooth, len(self.quads)), len(offsets)),
            tuple(
                [np.add(loop, start) for loop in fill] for start in starts for fill in self.fills
            ),
        )


def grid_quads(rows, columns, closed=False):
    """Quads over vertices that are listed row by row; `closed` joins each row's two ends."""
    row, column = np.mgrid[: rows - 1, : columns if closed else columns - 1]
    start, following = row * columns, (column + 1) % columns
    corners = (column, following, columns + following, columns + column)
    return np.stack([start + corner for corner in corners], -1).reshape(-1, 4)


def transform(position=ORIGIN, turn=ORIGIN, scale=1):
    """Scales, turns about X, then Y, then Z, and moves."""
    matrix = np.diag([*np.broadcast_to(scale, 3), 1.0])
    for axis, degrees in enumerate(turn):
        if degrees:
            cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
            first, second = (axis + 1) % 3, (axis + 2) % 3
            rotation = np.eye(4)
            rotation[first, first] = rotation[second, second] = cos
            rotation[first, second], rotation[second, first] = -sin, sin
            matrix = rotation @ matrix
    matrix[:3, 3] = position
    return matrix


def apply(matrix, points):
    return np.asarray(points, float) @ matrix[:3, :3].T + matrix[:3, 3]


def normalised(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def facing(direction):
    """The turn that makes something that faces -Y face `direction`."""
    x, y, z = normalised(direction)
    return (-math.degrees(math.asin(z)), 0, math.degrees(math.atan2(x, -y)))


def looking(position, target):
    """The matrix of a camera or lamp, which looks along its own -Z with its Y up."""
    back = normalised(np.subtract(position, target))
    right = normalised(np.cross((0, 0, 1) if abs(back[2]) < 0.9999 else (0, 1, 0), back))
    matrix = transform(position)
    matrix[:3, :3] = np.column_stack([right, np.cross(back, right), back])
    return matrix


def circle(radius, count=48, stretch=(0, 0)):
    """Points (x, z) round a circle. `stretch` pulls its quarters apart into a rounded rectangle."""
    angles = (np.arange(count) + 0.5) * 2 * math.pi / count
    unit = np.column_stack([np.cos(angles), np.sin(angles)])
    return unit * radius + np.sign(unit.round(9)) * stretch


def rectangle(width, height, centre=(0, 0)):
    """The corners (x, z) of a rectangle."""
    return np.array([(-1, -1), (1, -1), (1, 1), (-1, 1)]) * (width / 2, height / 2) + centre


def on_wall(outline, y=0):
    """Points (x, z) as points in space."""
    return np.insert(np.asarray(outline, float), 1, y, axis=1)


def spread(count, pitch):
    """Positions of `count` things `pitch` apart, centred on zero."""
    return [(index - (count - 1) / 2) * pitch for index in range(count)]


def quantised(values):
    """Bytes to hash. The odd offset keeps round numbers away from the rounding's boundaries."""
    return np.floor(np.asarray(values, float) * 20000 + 0.3719).astype("<i4").tobytes()
