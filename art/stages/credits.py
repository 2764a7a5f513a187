"""The credits that roll at the end of the game. The names are in game/config/credits.cfg."""

from pictures.props import translatable
from pictures.stage import OWN_SCRIPT, BareStage

#: Above the middle of the screen; the roll starts under it and carries it away.
_TITLE = {
    "type": "label",
    "text": translatable("Kelvane"),
    "font": "title",
    "fontSize": 44,
    "width": 600,
    "align": "center",
    "y": -40,
    "fillColour": "#F3EBD6",
}

stage = BareStage("credits", [{"id": "title", "isScenery": True, "visual": _TITLE}], [OWN_SCRIPT])

PICTURES = [stage]
