"""The backdrops of the main menu. Their left side is left calm for the title and the buttons."""

from pictures.haze import DEEP_WATER
from pictures.pose import dim, show
from pictures.props import Overlay
from pictures.stage import Stage
from rooms.exterior.reef import reef

_FLOODLIGHTS_LOW = 0.125

still = Stage("frontend-mainMenu", reef, "menu", haze=DEEP_WATER)

pulsing = Stage(
    "frontend-mainMenu2",
    reef,
    "menu",
    setting=[show("bell"), dim("floodlights", _FLOODLIGHTS_LOW)],
    haze=DEEP_WATER,
    props=[Overlay("back2", [dim("floodlights", 1 / _FLOODLIGHTS_LOW)], reach=400, opaque=True)],
)

PICTURES = [still, pulsing]
