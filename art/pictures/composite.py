"""Puts a built stage together from its files, as the game would."""

import json
from pathlib import PurePosixPath

from PIL import Image

from pictures.frame import Frame
from pictures.stage import stage_folder
from pipeline.job import built_file


class BuiltStage:
    def __init__(self, name, draft):
        self._folder, self._draft = stage_folder(name), draft
        self.props = json.loads(self._file("stage.cfg").read_text())["props"]

    def picture(self, shown=None):
        """The background with the props whose files are named in `shown`, or with all of them."""
        frame = Frame()
        picture = Image.new("RGBA", frame.pixel_size)
        for prop in self.props:
            visual = prop["visual"]
            look = next(iter(visual["states"].values())) if "states" in visual else visual
            if look["type"] not in ("texture", "animation", "sprite"):
                continue
            stem = PurePosixPath(look["path"].split("/")[0]).stem
            if shown is None or stem in ("background", *shown):
                size = [round(look[side] * frame.pixels_per_unit) for side in ("width", "height")]
                x, y = frame.to_pixels((visual.get("x", 0), visual.get("y", 0)))
                layer = Image.new("RGBA", picture.size)
                corner = (round(x - size[0] / 2), round(y - size[1] / 2))
                layer.paste(self._image(look).resize(size, Image.LANCZOS), corner)
                picture.alpha_composite(layer)
        return picture.convert("RGB")

    def _image(self, visual):
        image = Image.open(self._file(visual["path"])).convert("RGBA")
        if visual["type"] != "sprite":
            return image
        table = json.loads(self._file(visual["path"]).with_suffix(".json").read_text())
        x, y, width, height = table["sheet"]["frames"][0].values()
        return image.crop((x, y, x + width, y + height))

    def _file(self, name):
        return built_file(f"{self._folder}/{name}", self._draft)
