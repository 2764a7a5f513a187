"""Area 4's main room, the Observation Lab, and its close-ups."""

from kit.creatures import manta, shark, three_mantas
from pictures.haze import DAMP_AIR
from pictures.pose import dim, hide, move, show, turn
from pictures.props import UNLIT, Animation, Hotspot, Overlay
from pictures.stage import OWN_SCRIPT, Stage, shared_script
from pictures.stills import Location
from pictures.swimmer import Swimmer
from rooms.lab.room import DOOR_OPEN_DEGREES, LID_OPEN_DEGREES, PANEL_BUTTONS, PANEL_LAMPS, lab
from rooms.lab.jar import RINGS
from stages.common import Area, TAMSEL, battery_light, dictaphone_props, thing

#: Ossel's frames in his jar: he bobs, and leans towards the window.
_OSSEL_BOB = (0, 0.004, 0.009, 0.012, 0.012, 0.009, 0.004, 0)


_AREA = Area("area4", lab, (OWN_SCRIPT, TAMSEL))
close_up = _AREA.close_up
way_to = _AREA.way_to


def _ossel_frames():
    return [
        [show("ossel"), move("ossel", z=height), turn("ossel", z=-6 + 12 * height / 0.012)]
        for height in _OSSEL_BOB
    ]


_HATCH_OPEN = [turn("hatch lid", x=LID_OPEN_DEGREES)]
_CAPSULE = [show("station capsule")]

room = Stage(
    "area4",
    lab,
    "room",
    haze=DAMP_AIR,
    samples=24,
    scripts=[OWN_SCRIPT, TAMSEL, shared_script("capsule")],
    props=[
        Swimmer("sharkAnim1", shark, "pane 1", length=0.8, heading=1),
        Swimmer("sharkAnim2", shark, "pane 3", length=0.9),
        Swimmer("mantaRaysAnim2", three_mantas, "pane 2", length=0.7, heading=1),
        Swimmer("mantaRayAnim1", manta, "pane 2", length=0.6),
        Swimmer("mantaRayAnim2", manta, "pane 3", length=0.55, heading=1),
        Overlay("capsule", _CAPSULE, reach=8),
        Overlay("glowsticks", [*_CAPSULE, show("station glowsticks")], reach=8),
        Overlay("glow", [show("station lamp")], reach=12),
        Overlay("cupboardOpen", [turn("cabinet door", z=110), show("cabinet inside")], reach=16),
        Overlay("doorOnline", [show("door lamp online")], reach=20),
        Overlay("doorOfflineGlow", [show("door lamp glow")], reach=24),
        Overlay("doorOpen", [turn("inner door", z=DOOR_OPEN_DEGREES)], reach=20),
        Overlay("hatchOpen", _HATCH_OPEN, reach=14),
        Overlay("hatchOpenGlowsticks", [*_HATCH_OPEN, show("hatch glowsticks")], reach=20),
        *(
            Overlay("control", [show(f"panel lamp {n}")], reach=4, index=n, isControl=True)
            for n in range(1, PANEL_LAMPS + 1)
        ),
        *(
            Overlay("button", [show(f"panel button {n} lit")], reach=4, index=n, visual=UNLIT)
            for n in range(1, PANEL_BUTTONS + 1)
        ),
        Animation("alien", _ossel_frames(), ticks=6, reach=10),
        Overlay("dictaphone", [show("charger dictaphone")], reach=8),
        Overlay("lightFlicker", [show("flicker light")], reach=40, visual=UNLIT),
        battery_light("stool dictaphone"),
        Hotspot("ladder", name="ladder", verb="climbUp", stage="area2"),
        thing("window 1", "window", "The reef. Those ridges are far too smooth to be rock."),
        thing("window 2", "window", "Two anchor chains go down into the dark. Both are slack."),
        thing(
            "window 3", "window", "Sharks on the left, mantas on the right. Pell had a good seat."
        ),
        thing("stool", "stool", "For sitting by the door and wondering whether to go through it."),
        thing("poster", "poster", "A happy capsule, and a question mark. Useful."),
        way_to("tube", "station", "tube station G", "lookAt", "tube"),
        way_to("letterPuzzle", "cabinet", "cabinet", "lookAt", "letterPuzzle"),
        Hotspot("sliderPuzzle", "sea chest", name="sea chest", verb="lookAt"),
        way_to("controlPanels", "control panels", "control panels", "lookAt", "controlPanels"),
        way_to("door", ["doorway", "inner door"], "inner door", "lookAt", "door"),
        way_to("wirePuzzle", "wire panel", "wire panel", "lookAt", "wirePuzzle"),
        way_to(
            "dictaphoneNearDoor", "stool dictaphone", "dictaphone", "lookAt", "dictaphoneNearDoor"
        ),
        way_to("book", "lab book", "lab book", "read", "book"),
        way_to("alien", ["jar", "plinth"], "jar", "lookAt", "alien"),
        way_to(
            "floorHatch", ["floor hatch", "hatch button"], "floor hatch", "lookAt", "floorHatch"
        ),
        way_to(
            "crosswordPuzzle",
            ["desk", "crossword", "question screen"],
            "desk",
            "lookAt",
            "crosswordPuzzle-desk",
        ),
    ],
)

#: Lights that a close-up at the jar cannot see.
AT_JAR = [dim("room lights", 0), dim("desk lamp", 0), dim("flicker lamp", 0), show("jar light")]

jar = close_up(
    "alien",
    "jar",
    [*AT_JAR, hide("jar lid")],
    scripts=[OWN_SCRIPT, TAMSEL, shared_script("dictaphone", recording=9)],
    props=[
        Overlay("lid", [show("jar lid")], reach=10),
        Overlay("open", [show("jar lid open")], reach=10),
        Animation(
            "alien",
            _ossel_frames(),
            ticks=6,
            reach=10,
            on="ossel",
            name="Ossel",
            description="He's watching me. He's been watching the window, and now he's watching me.",
        ),
        thing("lab book", "lab book", "Pell's. Open at two pages about a sound."),
        way_to("puzzle", "jar lid", "lid", "lookAt", "alien-puzzle"),
        *dictaphone_props("jar dictaphone"),
    ],
)

lid = close_up(
    "alien-puzzle",
    "lid",
    [*AT_JAR, show("lid light")],
    props=[
        *(
            Overlay(
                "ring", [show(f"lid ring {n}")], reach=6, on=f"lid ring {n}", index=n, name="ring"
            )
            for n in range(RINGS, 0, -1)
        ),
    ],
)

PICTURES = [
    room,
    jar,
    lid,
    Location("area4", "Observation Lab", room, shown=["alien"]),
]
