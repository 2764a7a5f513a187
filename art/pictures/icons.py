"""Inventory items: a large picture of each, and the sheet of their icons."""

import math
from dataclasses import dataclass
from typing import Callable, Sequence

import numpy as np
from PIL import Image, ImageFilter

from kit.geometry import ORIGIN
from kit.materials import SEA_LIGHT, WARM_WHITE
from kit.scene import ambient_light, area_light, at, build_scene, camera, part
from pictures.frame import Frame
from pictures.grade import grade
from pictures.patch import save_picture
from pictures.pose import Pose
from pictures.shot import Shot
from pictures.view import shared_studio
from pipeline.job import Job, Lazy

_FRAME = Frame(200, 200, 3)
_SAMPLES = 48
#: The share of the picture's width that the item fills.
_FILL = 0.84
_CAMERA_DISTANCE_IN_SIZES = 4
ICON_PIXELS = 160
SHEET_COLUMNS = 8


@dataclass(frozen=True)
class Item:
    """`model` builds it near the origin, at its true size; `turn` shows it to best advantage."""

    id: str
    model: Callable[[], None]
    turn: tuple = ORIGIN

    @property
    def file(self):
        return f"game/images/inventory/items/{self.id}.png"

    def job(self):
        return Job(f"items/{self.id}", self._make, Lazy(lambda: self._shot().key))

    def _posed_model(self):
        with at(turn=self.turn), part("item"):
            self.model()

    def _lit_model(self):
        vertices = Pose(build_scene(self._posed_model), []).vertices(["item"])
        size = np.ptp(vertices, axis=0)[[0, 2]].max()
        self._posed_model()
        with at((vertices.min(0) + vertices.max(0)) / 2, scale=size):
            view_height = size / _FILL * 320 / _FRAME.height
            camera("icon", (0, -_CAMERA_DISTANCE_IN_SIZES, 0), ORIGIN, view_height)
            area_light((-1.6, -2.2, 2.2), ORIGIN, WARM_WHITE, 95 * size**2, size * 2)
            area_light((2.4, 0.4, 0.9), ORIGIN, SEA_LIGHT, 70 * size**2, size * 1.5)
        ambient_light((0.12, 0.15, 0.17), (0.5, 0.5, 0.48))

    def _shot(self):
        scene = build_scene(self._lit_model)
        return Shot(
            Pose(scene, []), scene.cameras["icon"], _FRAME, _FRAME.whole, _SAMPLES, ("item",)
        )

    def _make(self, workshop):
        exposure = shared_studio().take(self._shot())
        alpha = exposure.alpha[..., None]
        colour = grade(np.where(alpha > 0, exposure.colour, 0), vignette=0)
        item = Image.fromarray(np.dstack([colour, (alpha * 255 + 0.5).astype("u1")]))
        save_picture(Image.alpha_composite(_halo(item), item), workshop.output(self.file))


def _halo(item):
    """A pale glow, by which a dark item still shows against a dark room."""
    halo = Image.new("RGBA", item.size, "#cfe8e4")
    halo.putalpha(item.getchannel("A").filter(ImageFilter.GaussianBlur(9)).point(lambda a: a * 0.5))
    return halo


@dataclass(frozen=True)
class ItemSheet:
    """An item's frame number is its place in the list, from 1, so add new items at the end."""

    items: Sequence[Item]

    def jobs(self):
        jobs = [item.job() for item in self.items]
        yield from jobs
        needs = tuple(job.name for job in jobs)
        yield Job("items/sheet", self._make, (ICON_PIXELS, SHEET_COLUMNS), needs)

    def _make(self, workshop):
        rows = math.ceil(len(self.items) / SHEET_COLUMNS)
        sheet = Image.new("RGBA", (SHEET_COLUMNS * ICON_PIXELS, rows * ICON_PIXELS))
        for place, item in enumerate(self.items):
            icon = Image.open(workshop.input(item.file)).resize((ICON_PIXELS,) * 2, Image.LANCZOS)
            row, column = divmod(place, SHEET_COLUMNS)
            sheet.paste(icon, (column * ICON_PIXELS, row * ICON_PIXELS))
        save_picture(sheet, workshop.output("game/images/inventory/items.png"))
