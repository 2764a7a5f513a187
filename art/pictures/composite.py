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
            look = self._look(visual, shown)
            if look["type"] not in ("texture", "animation", "sprite"):
                continue
            if shown is None or self._stem(look) in ("background", *shown):
                size = [round(look[side] * frame.pixels_per_unit) for side in ("width", "height")]
                x, y = frame.to_pixels((visual.get("x", 0), visual.get("y", 0)))
                layer = Image.new("RGBA", picture.size)
                corner = (round(x - size[0] / 2), round(y - size[1] / 2))
                layer.paste(self._image(look).resize(size, Image.LANCZOS), corner)
                picture.alpha_composite(layer)
        return picture.convert("RGB")

    @staticmethod
    def _stem(look):
        return PurePosixPath(look["path"].split("/")[0]).stem

    def _look(self, visual, shown):
        """For a prop of several states, the one named in `shown`, or else its first."""
        if "states" not in visual:
            return visual
        looks = list(visual["states"].values())
        named = [look for look in looks if shown and "path" in look and self._stem(look) in shown]
        return (named or looks)[0]

    def _image(self, visual):
        image = Image.open(self._file(visual["path"])).convert("RGBA")
        if visual["type"] != "sprite":
            return image
        table = json.loads(self._file(visual["path"]).with_suffix(".json").read_text())
        x, y, width, height = table["sheet"]["frames"][0].values()
        return image.crop((x, y, x + width, y + height))

    def _file(self, name):
        return built_file(f"{self._folder}/{name}", self._draft)
