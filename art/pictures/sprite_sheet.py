"""Sprite sheets at the four scales that displays ask for, each with its table of frames."""

import math

from PIL import Image

from pictures.data_file import write_json
from pictures.patch import save_picture

_SCALES = {"": 1, "@2x": 2, "@3x": 2.75, "@4x": 4}


def write_sprite_sheets(pictures, cell, columns, numbers, output):
    """Lays the pictures out in rows on square sheets, with a margin of one round each.

    The game reads only the smallest table and scales it to whichever image it loads, so that is
    where the frames are drawn on every image.
    """
    base = _table(len(pictures), cell, columns)
    frame_index = {f"{number}@4x": place + 1 for place, number in enumerate(numbers)}
    for suffix, scale in _SCALES.items():
        table = _table(len(pictures), [round(side * scale) for side in cell], columns)
        side = table["sheetContentWidth"]
        save_picture(_sheet(pictures, base, side), output(f"anim{suffix}.png"))
        write_json({"sheet": table, "frameIndex": frame_index}, output(f"anim{suffix}.json"))


def _table(count, cell, columns):
    width, height = cell
    side = max(columns * (width + 2), math.ceil(count / columns) * (height + 2))
    frames = [
        {
            "x": 1 + place % columns * (width + 2),
            "y": 1 + place // columns * (height + 2),
            "width": width,
            "height": height,
        }
        for place in range(count)
    ]
    return {"frames": frames, "sheetContentWidth": side, "sheetContentHeight": side}


def _sheet(pictures, table, side):
    oversampling = 8
    sheet = Image.new("RGBA", (table["sheetContentWidth"] * oversampling,) * 2)
    for pixels, frame in zip(pictures, table["frames"]):
        x, y, width, height = (number * oversampling for number in frame.values())
        sheet.paste(Image.fromarray(pixels).resize((width, height), Image.LANCZOS), (x, y))
    return sheet.resize((side, side), Image.LANCZOS)
