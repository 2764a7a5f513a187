"""The charger on the lab's panels, where the last tape is played and the game ends."""

from pictures.haze import DAMP_AIR
from pictures.pose import dim, hide, move, show
from pictures.props import Hotspot, Overlay, Prop
from pictures.stage import OWN_SCRIPT, Stage, shared_script
from rooms.lab.charger import STATUS_LAMPS, lab_at_charger
from stages.common import CLOSE_UP_SAMPLES, TAMSEL, dictaphone_props

#: The player's dictaphone, which is not in its cradle until it is put there.
_LEFT_TAPE = [show("left tape"), show("left tape play key")]
#: Over the whole screen, and clear until the last moment.
_BLACK = {"type": "shape", "width": 1400, "height": 800, "fillColour": "#000000", "alpha": 0}

charger = Stage(
    "area4-controlPanels-chargingStation",
    lab_at_charger,
    "charger",
    setting=[
        hide("charger"),
        hide("charger dictaphone"),
        hide("left tape"),
        hide("left tape play key"),
        dim("desk lamp", 0),
        dim("flicker lamp", 0),
    ],
    haze=DAMP_AIR,
    samples=CLOSE_UP_SAMPLES,
    scripts=[
        OWN_SCRIPT,
        TAMSEL,
        shared_script("dictaphone", recording=11),
        shared_script("divingSuit"),
    ],
    props=[
        Hotspot(
            "charger",
            "charger close",
            name="charger",
            description="Six volts, two cradles, and a very patient green lamp.",
        ),
        Hotspot(
            "emptySlot",
            "left cradle",
            name="empty cradle",
            description="The left cradle is empty. It takes the same dictaphones as the right.",
        ),
        Overlay("lightsOn", [show("reef rings")], opaque=True, reach=60),
        *(
            Overlay("control", [show(f"status lamp {n}")], reach=4, index=n, isControl=True)
            for n in range(1, STATUS_LAMPS + 1)
        ),
        Overlay("leftChargingLight", [show("left charging lamp")], reach=6),
        Overlay("rightChargingLight", [show("right charging lamp")], reach=6),
        Overlay(
            "dictaphoneImage",
            _LEFT_TAPE,
            on="left tape",
            name="Pell's dictaphone",
            verb="play",
            reach=10,
        ),
        Overlay("leftBatteryLight", [show("left tape battery")], over=_LEFT_TAPE, reach=8),
        Overlay("leftPlayLight", [show("left tape play lamp")], over=_LEFT_TAPE, reach=8),
        Overlay("leftPlayButton", [move("left tape play key", y=0.007)], over=_LEFT_TAPE, reach=8),
        Overlay("rightPlayLight", [show("right tape play lamp")], reach=8),
        Overlay("rightPlayButton", [move("right tape play key", y=0.007)], reach=8),
        *dictaphone_props("right tape"),
        Prop("black", visual=_BLACK, isScenery=True),
    ],
)

PICTURES = [charger]
