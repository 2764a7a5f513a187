"""Sheets to judge stages by: each one bare, and with every overlay and hotspot drawn on it."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from kit import fonts
from pictures.composite import BuiltStage
from pictures.frame import Frame
from pictures.hotspot import hotspot_corners
from pictures.jobs import descriptions
from pictures.stage import Stage
from pipeline.paths import CACHE

_STAGES_PER_SHEET = 4
#: What every screen shows, and what of that is clear of the HUD's corners and the back zone.
_GUIDES = {(-240, -160, 240, 160): "#ffffff90", (-204, -160, 204, 128): "#ffffff40"}


def make_contact_sheets(area, draft):
    """Makes the sheets of the stages whose names start with `area`, and returns their files."""
    names = [
        stage.name
        for stage in descriptions()
        if isinstance(stage, Stage) and f"{stage.name}-".startswith(f"{area}-")
    ]
    if not names:
        raise SystemExit(f"art/build: no stage is called {area}")
    folder = CACHE / "sheets"
    folder.mkdir(parents=True, exist_ok=True)
    width, height = (side // 2 for side in Frame().pixel_size)
    files = []
    for start in range(0, len(names), _STAGES_PER_SHEET):
        batch = names[start : start + _STAGES_PER_SHEET]
        sheet = Image.new("RGB", (2 * width, len(batch) * height))
        for row, name in enumerate(batch):
            stage = BuiltStage(name, draft)
            everything = stage.picture()
            everything.save(folder / f"{name}.jpg", quality=92)
            for column, picture in enumerate((stage.picture(()), _marked(everything, stage, name))):
                sheet.paste(picture.reduce(2), (column * width, row * height))
        files.append(folder / f"{area}-sheet{len(files) + 1}.jpg")
        sheet.save(files[-1], quality=92)
    return files


def _marked(picture, stage, name):
    frame, pen = Frame(), ImageDraw.Draw(picture, "RGBA")
    font = ImageFont.truetype(fonts.SIGN, 22)
    for box, colour in _GUIDES.items():
        pen.rectangle(list(frame.to_pixels(np.reshape(box, (2, 2))).flat), outline=colour, width=2)
    for prop in stage.props:
        visual = prop["visual"]
        if "hotspot" in visual:
            corners = hotspot_corners(visual["hotspot"]) + (visual.get("x", 0), visual.get("y", 0))
            corners = frame.to_pixels(corners)
            pen.line([*corners.flat, *corners[0]], "#ff40ff", 2)
            pen.text(
                corners.min(0) + 4, prop["id"], "yellow", font, stroke_width=2, stroke_fill="black"
            )
    pen.text(
        (16, 12), name, "white", font.font_variant(size=40), stroke_width=3, stroke_fill="black"
    )
    return picture
