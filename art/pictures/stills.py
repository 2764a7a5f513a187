"""Pictures made from built stages: the map's thumbnails and the hints' solutions."""

from dataclasses import dataclass, field
from typing import Sequence

from PIL import Image, ImageDraw, ImageFont, ImageOps

from interface import svg
from interface.emblems import location_name
from kit import fonts
from pictures.composite import BuiltStage
from pictures.frame import Frame
from pictures.patch import save_picture
from pictures.stage import Stage
from pictures.view import View
from pipeline.job import Job, Lazy

_THUMBNAIL_PIXELS = (459, 264)
#: A row of the map, 360 by 72 units, less its margin of 3.
_MAP_ROW_PIXELS = (1062, 198)
_BADGE_RADIUS_UNITS = 15
_BRASS, _NIGHT, _CREAM = "#E3B04B", "#061116", "#F3EBD6"


@dataclass(frozen=True)
class Location:
    """A place on the map: its thumbnail, and the two pictures that announce it."""

    id: str
    name: str
    stage: Stage
    #: The props to draw, by the stems of their files.
    shown: Sequence = ()

    def jobs(self):
        sources = (self.name, self.shown, _MAP_ROW_PIXELS, _map_row)
        yield Job(f"locations/{self.id}", self._make, sources, needs=(self.stage.data_job,))

    def _make(self, workshop):
        picture = BuiltStage(self.stage.name, workshop.draft).picture(self.shown)
        thumbnail = ImageOps.fit(picture, _THUMBNAIL_PIXELS, Image.LANCZOS, bleed=0.06)
        popup = "game/images/frontend/newLocationPopup"
        save_picture(_map_row(picture), workshop.output(f"game/images/locations/{self.id}.jpg"))
        save_picture(thumbnail, workshop.output(f"{popup}/{self.id}.png"))
        svg.save(
            location_name(self.name).document(), workshop.output(f"{popup}/text_{self.id}.png")
        )


def _map_row(picture):
    """The picture on the left, fading into a ground for the text on the right."""
    width, height = _MAP_ROW_PIXELS
    row = Image.new("RGB", _MAP_ROW_PIXELS, _NIGHT)
    view = ImageOps.fit(picture, (round(width * 0.56), height), Image.LANCZOS, centering=(0.5, 0.4))
    fade = Image.linear_gradient("L").rotate(-90).resize(view.size).point(lambda a: min(255, a * 5))
    row.paste(view, mask=fade)
    return row


@dataclass(frozen=True)
class Solution:
    """A hint's picture: a stage as it looks when solved, with badges that explain it."""

    name: str
    stage: Stage
    #: The props to draw, by the stems of their files.
    shown: Sequence = ()
    #: By the name of a part, a few characters to put on its pivot, or "" for just a ring round it.
    badges: dict = field(default_factory=dict)

    def jobs(self):
        sources = Lazy(lambda: (self.shown, self._badges()))
        yield Job(f"hints/{self.name}", self._make, sources, needs=(self.stage.data_job,))

    def _badges(self):
        view = View(self.stage)
        return [(view.pivot(part).round(1).tolist(), text) for part, text in self.badges.items()]

    def _make(self, workshop):
        frame = Frame()
        picture = BuiltStage(self.stage.name, workshop.draft).picture(self.shown)
        pen, radius = ImageDraw.Draw(picture), _BADGE_RADIUS_UNITS * frame.pixels_per_unit
        font = ImageFont.truetype(fonts.SIGN, round(radius * 1.4))
        for position, text in self._badges():
            centre = frame.to_pixels(position)
            if text:
                pen.ellipse([*centre - radius, *centre + radius], _BRASS, _NIGHT, 5)
                pen.text(centre, text, _NIGHT, font, "mm")
            else:
                pen.ellipse([*centre - radius * 1.4, *centre + radius * 1.4], None, _CREAM, 9)
        for suffix, scale in (("", 1), ("@2x", 2)):
            scaled = picture.resize((frame.width * scale, frame.height * scale), Image.LANCZOS)
            save_picture(scaled, workshop.output(f"game/images/hints/{self.name}{suffix}.jpg"))
