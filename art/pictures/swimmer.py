"""A creature that passes a window. It is so deep in the murk that it is shaded, not rendered."""

import math
from functools import partial

import cv2
import numpy as np

from kit.geometry import apply, normalised, transform
from kit.scene import STRUCTURE, build_scene
from pictures.patch import save_picture
from pictures.props import Prop

_OVERSAMPLING = 2
_FRAMES_A_STROKE = 32
#: Towards the light, which comes from the surface.
_LIGHT = normalised((0.2, -0.45, 1))
_SHADE, _LIT = np.float32([(4, 22, 38), (44, 112, 142)])
_OPACITY = 0.94


class Swimmer(Prop):
    """An animation of `creature(length, material, swing)` crossing the part `pane`.

    Its first and last frames are empty. `length` is a share of the pane's width, and `heading` is
    -1 for leftwards and 1 for rightwards.
    """

    def __init__(self, id, creature, pane, length=0.9, heading=-1, frames=80, ticks=3, **common):
        super().__init__(id, visual={"time": ticks}, **common)
        self._creature, self._pane = creature, pane
        self._length, self._heading, self._frames = length, heading, frames

    def picture_sources(self, view):
        shape = [piece.digest for piece in self._pieces(0)]
        outline = view.outline([self._pane]).round(1).tolist()
        return shape, outline, self._length, self._heading, self._frames

    def render(self, view, output):
        outline = view.outline([self._pane])
        region = view.frame.region_around(outline, 0)
        size = (region.right - region.left, region.bottom - region.top)
        pane = (view.frame.to_pixels(outline) - (region.left, region.top)) * _OVERSAMPLING
        glass = np.zeros((size[1] * _OVERSAMPLING, size[0] * _OVERSAMPLING), "f4")
        cv2.fillConvexPoly(glass, cv2.convexHull(pane.astype("i4")), 1)
        for number in range(self._frames):
            colour, alpha = self._picture(number, pane, glass.shape)
            pixels = cv2.resize(np.dstack([colour, alpha * glass * _OPACITY * 255]), size)
            save_picture(pixels.round().astype("u1"), output(f"{self.stem}/{number + 1}.webp"))
        frames = {"type": "animation", "path": f"{self.stem}/1.webp", "count": self._frames}
        return frames | view.frame.placement(region)

    def _pieces(self, swing):
        return build_scene(partial(self._creature, 1, None, swing)).parts[STRUCTURE].pieces

    def _picture(self, number, pane, shape):
        progress, stroke = number / (self._frames - 1), number / _FRAMES_A_STROKE * 2 * math.pi
        pose = transform(turn=(14, 4 - 8 * progress, 12 + 4 * math.cos(stroke)))
        pieces = self._pieces(math.sin(stroke))
        quads = np.vstack([apply(pose, each.mesh.vertices)[each.mesh.quads] for each in pieces])
        quads = quads[np.argsort(-quads[..., 1].mean(1))]
        normals = normalised(np.cross(quads[:, 2] - quads[:, 0], quads[:, 3] - quads[:, 1]))
        light = (normals * -np.sign(normals[:, 1:2]) @ _LIGHT).clip(0, 1) ** 2

        width = np.ptp(pane[:, 0])
        travel = (progress - 0.5) * width * (1 + self._length * 1.1) * self._heading
        middle = (pane.min(0) + pane.max(0)) / 2 + (travel, 0.03 * width * math.sin(progress * 3))
        corners = quads[..., ::2] * (-self._heading, -1) * width * self._length + middle
        brightness, alpha = np.zeros(shape, "f4"), np.zeros(shape, "f4")
        for quad, share in zip(corners.round().astype("i4"), light.tolist()):
            cv2.fillConvexPoly(brightness, quad, share)
            cv2.fillConvexPoly(alpha, quad, 1)
        brightness = cv2.GaussianBlur(brightness, (0, 0), 3)[..., None]
        return _SHADE + brightness * (_LIT - _SHADE), cv2.GaussianBlur(alpha, (0, 0), 1.6)
