"""Props that lie on a flat face of the model, such as a screen. They are drawn, not rendered."""

import functools
from dataclasses import dataclass

import cv2
import numpy as np
from PIL import Image

from pictures.hotspot import hotspot_around
from pictures.patch import save_picture
from pictures.props import Prop

_OVERSAMPLING = 3


@dataclass(frozen=True)
class Panel:
    """A part that holds only a `flat_face`, and that face's size in the units of its drawings.

    Nothing may stand in front of it. Positions on it are measured from its top left.
    """

    part: str
    size: tuple

    def place(self, view, points):
        """Where points of the face fall, in content units."""
        width, height = self.size
        corners = np.float32([(0, height), (width, height), (0, 0), (width, 0)])
        mapping = cv2.getPerspectiveTransform(corners, np.float32(view.outline([self.part])))
        return cv2.perspectiveTransform(np.float64([points]), mapping)[0]


class Drawn(Prop):
    """A drawing with its top left at `corner` of a panel, or a dict of them by state.

    It can be clicked, all over, if it has a `name`.
    """

    def __init__(self, id, panel, drawings, corner=(0, 0), **common):
        super().__init__(id, isScenery="name" not in common, **common)
        self._panel, self._drawings, self._corner = panel, drawings, corner

    def picture_sources(self, view):
        return repr(self._drawings), self._corners(view).round(2).tolist()

    def render(self, view, output):
        corners = self._corners(view)
        region = view.frame.region_around(corners, 0)
        quad = view.frame.to_pixels(corners) - (region.left, region.top)
        place = view.frame.placement(region)
        size = {key: place.pop(key) for key in ("width", "height")}

        def texture(drawing, path):
            pixels = (region.right - region.left, region.bottom - region.top)
            save_picture(_warped(drawing, quad, pixels), output(path))
            return {"type": "texture", "path": path, **size}

        if not isinstance(self._drawings, dict):
            return texture(self._drawings, f"{self.stem}.webp") | place
        states = {
            str(name): texture(drawing, f"{self.stem}-{name}.webp")
            for name, drawing in self._drawings.items()
        }
        return {"type": "states", "states": states, **place}

    def _visual(self, view):
        return {} if self._data["isScenery"] else {"hotspot": hotspot_around(self._corners(view))}

    def _corners(self, view):
        drawing = self._drawings
        drawing = next(iter(drawing.values())) if isinstance(drawing, dict) else drawing
        unit_square = np.array([(0, 0), (1, 0), (1, 1), (0, 1)])
        return self._panel.place(view, unit_square * (drawing.width, drawing.height) + self._corner)


class Readout(Prop):
    """A label that a script writes on, centred on a point of a panel and `size` of its units."""

    def __init__(self, id, panel, centre, size, colour, **common):
        super().__init__(id, **common)
        self._panel, self._centre, self._size, self._colour = panel, centre, size, colour

    def _visual(self, view):
        centre, below = self._panel.place(view, np.add(self._centre, [(0, 0), (0, self._size)]))
        x, y, size = np.round([*centre, np.linalg.norm(below - centre)], 1).tolist()
        look = {"font": "screen", "fontSize": size, "fillColour": self._colour}
        return {"type": "label", "text": "", "x": x, "y": y, **look}


class Dot(Prop):
    """A disc that a script shows, centred on a point of a panel and `radius` of its units."""

    def __init__(self, id, panel, centre, radius, colour, **common):
        super().__init__(id, **common)
        self._panel, self._centre, self._radius, self._colour = panel, centre, radius, colour

    def _visual(self, view):
        centre, edge = self._panel.place(view, np.add(self._centre, [(0, 0), (self._radius, 0)]))
        x, y, radius = np.round([*centre, np.linalg.norm(edge - centre)], 1).tolist()
        return {"type": "shape", "x": x, "y": y, "radius": radius, "fillColour": self._colour}


class Block(Prop):
    """A rectangle that a script moves or reads, with its top left at `corner` of a panel.

    Without a `colour` it is unseen, and marks out a place for the script.
    """

    def __init__(self, id, panel, corner, size, colour=None, **common):
        super().__init__(id, **common)
        self._panel, self._corner, self._size, self._colour = panel, corner, size, colour

    def _visual(self, view):
        corners = self._panel.place(view, np.add(self._corner, [(0, 0), self._size]))
        (x, y), (width, height) = corners.mean(axis=0), np.abs(np.ptp(corners, axis=0))
        place = dict(
            zip(("x", "y", "width", "height"), np.round([x, y, width, height], 1).tolist())
        )
        look = {"alpha": 0} if self._colour is None else {"fillColour": self._colour}
        return {"type": "shape", **place, **look}


@functools.lru_cache(maxsize=16)
def _painted(drawing):
    return drawing.paint().convert("RGBa")


def _warped(drawing, quad, pixels):
    width, height = np.ceil(np.ptp(quad, axis=0) * _OVERSAMPLING).astype(int).tolist()
    source = np.asarray(_painted(drawing).resize((width, height), Image.LANCZOS))
    corners = np.float32([(0, 0), (width, 0), (width, height), (0, height)])
    mapping = cv2.getPerspectiveTransform(corners, np.float32(quad * _OVERSAMPLING))
    large = cv2.warpPerspective(source, mapping, tuple(side * _OVERSAMPLING for side in pixels))
    small = cv2.resize(large, pixels, interpolation=cv2.INTER_AREA)
    return Image.fromarray(small, "RGBa").convert("RGBA")
