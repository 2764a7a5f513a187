"""Where things fall in a picture. Content units are measured from its centre, with y down."""

import math
from dataclasses import dataclass

import numpy as np

from kit.geometry import apply

#: The denoiser gives a crop the same result as the whole picture only if it starts on this grid.
_GRID_PIXELS = 16
_NEAREST_METRES = 0.02


@dataclass(frozen=True)
class Region:
    """A rectangle of pixels."""

    left: int
    top: int
    right: int
    bottom: int

    @property
    def slices(self):
        return np.s_[self.top : self.bottom, self.left : self.right]


@dataclass(frozen=True)
class Frame:
    """A picture's size in content units, and its resolution."""

    width: float = 700
    height: float = 360
    pixels_per_unit: float = 3

    @property
    def pixel_size(self):
        return round(self.width * self.pixels_per_unit), round(self.height * self.pixels_per_unit)

    @property
    def whole(self):
        return Region(0, 0, *self.pixel_size)

    def to_pixels(self, units):
        return (np.asarray(units) + (self.width / 2, self.height / 2)) * self.pixels_per_unit

    def to_units(self, pixels):
        return np.asarray(pixels) / self.pixels_per_unit - (self.width / 2, self.height / 2)

    def region_around(self, points, margin):
        """The region to render for points in content units, with a margin round them."""
        low = self.to_pixels(np.min(points, 0) - margin) / _GRID_PIXELS
        high = self.to_pixels(np.max(points, 0) + margin) / _GRID_PIXELS
        left, top = (max(0, math.floor(cell) * _GRID_PIXELS) for cell in low)
        right, bottom = (
            min(limit, math.ceil(cell) * _GRID_PIXELS) for cell, limit in zip(high, self.pixel_size)
        )
        if left >= right or top >= bottom:
            raise ValueError("it lies outside the picture")
        return Region(left, top, right, bottom)

    def placement(self, region):
        """A region as the keys of a prop's visual."""
        low = self.to_units((region.left, region.top))
        high = self.to_units((region.right, region.bottom))
        return placement(low, high)


def placement(low, high):
    numbers = (*(low + high) / 2, *(high - low))
    return {key: round(float(n), 3) for key, n in zip(("x", "y", "width", "height"), numbers)}


def project(camera, points):
    """Points of the room in content units. Those behind the camera are left out."""
    seen = apply(np.linalg.inv(camera.matrix), np.reshape(points, (-1, 3)))
    seen = seen[seen[:, 2] < -_NEAREST_METRES]
    return seen[:, :2] / -seen[:, 2:] * (1, -1) / camera.slope_per_unit


def in_view(camera, frame, spheres):
    """For each row of x, y, z and radius, whether that sphere may show in the picture."""
    seen = apply(np.linalg.inv(camera.matrix), spheres[:, :3])
    slopes = np.array((frame.width, frame.height)) / 2 * camera.slope_per_unit
    outside_by = (np.abs(seen[:, :2]) + seen[:, 2:] * slopes) / np.hypot(1, slopes)
    return (outside_by < spheres[:, 3:]).all(1)


def view_rays(camera, frame, region, size):
    """Unit vectors from the camera through a region, sampled on a grid of `size`."""
    across = region.left + (np.arange(size[0]) + 0.5) * (region.right - region.left) / size[0]
    down = region.top + (np.arange(size[1]) + 0.5) * (region.bottom - region.top) / size[1]
    slopes = frame.to_units(np.dstack(np.meshgrid(across, down))) * camera.slope_per_unit
    rays = np.dstack([slopes * (1, -1), -np.ones(slopes.shape[:2])]) @ camera.matrix[:3, :3].T
    return (rays / np.linalg.norm(rays, axis=2, keepdims=True)).astype("f4")
