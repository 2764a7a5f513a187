"""The texts of the game's script, and the hands that they are written in."""

import functools
import tomllib
from pathlib import Path

from kit import fonts
from kit.drawing import BLUE_INK, INK, RED_INK

PENCIL_GREY = "#24242a"

#: Each writer's typeface and colour.
HANDS = {
    "pell": (fonts.TYPEWRITER, INK),
    "renwick": (fonts.PENCIL, PENCIL_GREY),
    "lusk": (fonts.MARKER, "#23402c"),
    "farrow": (fonts.SCREEN, RED_INK),
    "aune": (fonts.SCRAWL, BLUE_INK),
    "print": (fonts.SIGN, INK),
    "screen": (fonts.SCREEN, "#66ff99"),
}


@functools.cache
def script():
    return tomllib.loads((Path(__file__).parent.parent / "script.toml").read_text("utf-8"))


def written(name):
    """A record of `lines`, a `hand` and perhaps a `title`."""
    return script()["written"][name]
