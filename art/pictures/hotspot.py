"""Hit shapes, from the outlines that the models make in the picture."""

import cv2
import numpy as np

from pictures.frame import Frame, placement

_SMALLEST_UNITS = 14
#: An outline that fills more of its box than this is given the box.
_BOXY = 0.85
_TOLERANCE_UNITS = 0.8


def hotspot_around(points):
    """A hotspot record, placed from the centre of the picture, that holds all the points."""
    if not len(points):
        raise ValueError("what it points at has no shape, or is behind the camera")
    corner = np.array((Frame.width, Frame.height)) / 2
    hull = cv2.convexHull(np.clip(points, -corner, corner).round(2).astype("f4"))
    hull = cv2.approxPolyDP(hull, _TOLERANCE_UNITS, closed=True)[:, 0]
    low, high = hull.min(0).astype(float), hull.max(0).astype(float)
    if min(high - low) < _SMALLEST_UNITS or cv2.contourArea(hull) > _BOXY * np.prod(high - low):
        growth = np.maximum(_SMALLEST_UNITS - (high - low), 0) / 2
        return placement((low - growth).round(1), (high + growth).round(1))
    box = placement(low, high)
    vertices = [round(float(number), 1) for number in (hull - low).flat]
    return {"x": round(box["x"], 1), "y": round(box["y"], 1), "vertices": vertices}


def hotspot_size(hotspot):
    if "vertices" in hotspot:
        return np.ptp(np.reshape(hotspot["vertices"], (-1, 2)), axis=0).round(1).tolist()
    return hotspot["width"], hotspot["height"]


def hotspot_corners(hotspot):
    """The points of a hotspot's outline, placed as the game places them."""
    size = np.array(hotspot_size(hotspot))
    corners = hotspot.get("vertices") or np.array([(0, 0), (1, 0), (1, 1), (0, 1)]) * size
    return np.reshape(corners, (-1, 2)) - size / 2 + (hotspot["x"], hotspot["y"])
