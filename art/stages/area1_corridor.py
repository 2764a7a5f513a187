"""Area 1's corridor, from Operations to the wardroom door, and its close-ups."""

from kit.creatures import shark
from kit.runes import KEYPAD
from pictures.haze import DAMP_AIR
from pictures.pose import dim, hide, move, show, turn
from pictures.props import UNLIT, Cutout, Hotspot, Overlay
from pictures.stage import OWN_SCRIPT, Stage, close_up_script, shared_script
from pictures.stills import Location, Solution
from pictures.swimmer import Swimmer
from rooms.corridor.card_window import SLOTS
from rooms.corridor.door import SLIDE
from rooms.corridor.key_box import RINGS, WEEKDAYS, hook_position
from rooms.corridor.room import corridor
from rooms.corridor.stores_panel import LAMPS, OPEN_DEGREES
from stages.common import (
    CLOSE_UP_SAMPLES,
    Area,
    TAMSEL,
    battery_light,
    dictaphone_props,
    thing,
    tube_station_stage,
)

#: Lights that a close-up cannot see still take their share of its samples.
CLOSE_UP = [dim("near lamp", 0), dim("fill light", 0), dim("operations light", 0)]
AT_FAR_END = [*CLOSE_UP, dim("sea light", 0), dim("sparks", 0.3)]
ON_LEFT_WALL = [*CLOSE_UP, dim("door light", 0), dim("window glow", 0)]
ON_RIGHT_WALL = [*CLOSE_UP, dim("door light", 0)]
DOOR_OPEN = [move("door leaf", x=-SLIDE), show("door open lamp"), show("niche light")]
DOOR_LOCKED = [show("door locked lamp")]
#: The diver through the open door, as the wardroom's own view shows him.
WARDROOM_BEYOND = [show("diver"), hide("sprawled diver")]
KEY_BOX_OPEN = [turn("key box door", z=-118)]
STORES_OPEN = [turn("stores door", z=OPEN_DEGREES), show("stores shelf light")]
#: The keypad's runes that the punched card bares on the window.
RIGHT_RUNES = (2, 5, 6, 9, 13, 14)
#: The stores panel's lamps, seen the right way round.
RIGHT_LAMPS = (1, 4, 8, 10, 12, 15, 16, 19, 21, 24)


_AREA = Area("area1", corridor, (OWN_SCRIPT, TAMSEL))
close_up = _AREA.close_up
way_to = _AREA.way_to


def lit_while_on(id, part, name, index):
    """A key that a press switches on or off, whose script shows it lit while it is on."""
    return Overlay(
        id,
        [show(f"{part} lit")],
        reach=6,
        visual=UNLIT,
        on=part,
        name=name,
        verb="press",
        index=index,
    )


def walls():
    """What both views have: the things on the walls, which the scripts lead to."""
    return [
        Overlay("chain", [show("chain")], reach=10),
        Overlay("cabinetOpen", KEY_BOX_OPEN, reach=14),
        Overlay("panelOpen", STORES_OPEN, reach=14),
        Overlay("capsule", [show("station b capsule")], reach=8),
        Overlay("glowsticks", [show("station b capsule"), show("station b glowsticks")], reach=8),
        Overlay("glow", [show("station b lamp")], reach=12),
        battery_light("ledge dictaphone"),
        thing("mirror", "mirror", "Flat, and square on to the stores panel. Not for vanity, then."),
        thing(
            "security camera",
            "security camera",
            "It watches the stores panel, and the mirror shows it the panel's face.",
        ),
        thing("porthole", "porthole", "Two inches of glass between me and an awful lot of sea."),
        thing("air gauge", "gauge", "Thirty-one. Of what, it keeps to itself."),
        way_to("tube", "station b", "tube station B", "lookAt", "corridor-tubeB"),
        way_to("window", "card window", "card window", "lookAt", "corridor-window"),
        way_to("dictaphone", "ledge dictaphone", "dictaphone", "lookAt", "corridor-dictaphone3"),
        Hotspot("cabinet", "key box", name="key box", verb="lookAt"),
        Hotspot("panel", "stores door", name="stores panel", verb="lookAt"),
        Hotspot("sparks", "sparks", name="loose cable", verb="touch"),
    ]


room = Stage(
    "area1-corridor",
    corridor,
    "corridor",
    setting=[dim("operations light", 0), *WARDROOM_BEYOND],
    haze=DAMP_AIR,
    samples=24,
    scripts=[OWN_SCRIPT, TAMSEL, shared_script("capsule"), shared_script("shark")],
    props=[
        Swimmer("shark", shark, "porthole pane", length=0.95, heading=-1),
        Overlay("openDoor", DOOR_OPEN, reach=30, on="door frame", name="door", verb="walkThrough"),
        Overlay("frontDoorClosed", DOOR_LOCKED, reach=10),
        Overlay(
            "open",
            [show("niche light")],
            over=DOOR_OPEN,
            reach=10,
            on="niche tape",
            name="niche",
            verb="lookIn",
            stage="area1-corridor-open",
        ),
        Overlay("nicheTape", [show("niche tape")], over=DOOR_OPEN, reach=4),
        *(
            Overlay("rune", [show(f"wall rune {n} lit")], reach=6, visual=UNLIT, index=n)
            for n in range(1, 16)
        ),
        Overlay("card", [show("window card")], reach=4),
        *(Overlay("piece", [show(f"piece {slot}")], reach=2, index=slot) for slot in SLOTS),
        *walls(),
        thing("wall runes", "runes", "Fifteen runes. Somebody here took the sagas too seriously."),
        # The leaf runs behind the keypad, so the keypad goes in front to take its clicks.
        Hotspot("door", "door leaf", name="door", verb="open"),
        way_to("keypad", "keypad", "rune keypad", "use", "corridor-keypad"),
    ],
)

reverse = Stage(
    "area1-corridorReverse",
    corridor,
    "reverse",
    setting=[show("operations light"), dim("door light", 0.3)],
    haze=DAMP_AIR,
    samples=24,
    scripts=[OWN_SCRIPT, TAMSEL, shared_script("capsule")],
    props=[
        *walls(),
        Hotspot("door", "bulkhead", name="Operations", verb="walkThrough", stage="area1"),
    ],
)

window = close_up(
    "corridor-window",
    "window",
    [*ON_RIGHT_WALL, show("window light")],
    [
        thing("card window", "card window", "Twenty-one runes, and room for a card over them."),
        Overlay(
            "card",
            [show("window card")],
            reach=4,
            on="window card",
            name="punch card",
            verb="pickUp",
        ),
        # Cut out, because a piece is so close in colour to the lit glass behind it that a
        # picture of the difference would let the runes show through.
        *(Cutout("piece", f"piece {slot}", index=slot) for slot in SLOTS),
    ],
)

keypad = close_up(
    "corridor-keypad",
    "keypad",
    [*AT_FAR_END, show("keypad light")],
    [
        thing(
            "keypad plate", "plate", "A punched card, and a window. Same as the plate on the punch."
        ),
        *(lit_while_on("rune", f"rune key {n}", "rune key", n) for n in range(1, 16)),
    ],
)

niche = close_up(
    "corridor-open",
    "niche",
    [*AT_FAR_END, *DOOR_OPEN, show("niche fill"), dim("niche fill", 6), dim("niche light", 3)],
    [
        Overlay(
            "vhsTape",
            [show("niche tape"), turn("niche tape", x=-25)],
            reach=6,
            on="niche tape",
            name="video tape",
            verb="pickUp",
            inventoryID="vhsTape",
        ),
    ],
    [close_up_script("area1-corridor")],
    extra={},
)

_CABINET = [*ON_LEFT_WALL, show("key box light")]


def key_ring_prop(count):
    return Cutout(
        "keys",
        f"ring {count}",
        turns=True,
        on=f"ring {count}",
        name="ring of keys",
        verb="takeOff",
        count=count,
        index=count,
    )


locked_box = close_up(
    "corridor-keyBox-locked",
    "key box",
    _CABINET,
    [
        thing(
            "key box", "key box", "Renwick's key box. Chained, which is a bit much for a key box."
        ),
        Overlay("chain", [show("chain")], reach=12, on="chain", name="chain", verb="pull"),
    ],
)

open_box = close_up(
    "corridor-keyBox",
    "key box",
    [*_CABINET, *KEY_BOX_OPEN],
    [
        thing(
            "key box plate",
            "plate",
            "Each day's keys under its day, and the rounds in the wardroom.",
        ),
        *(
            Hotspot("sign", f"sign {day}", name=day.title(), description="Keys for the day.")
            for day in WEEKDAYS
        ),
        Overlay("hatch", [hide("disk hatch shut"), show("disk hatch open")], reach=8),
        Overlay(
            "disks",
            [show("key box disks")],
            over=[hide("disk hatch shut"), show("disk hatch open")],
            reach=6,
            on="key box disks",
            name="disks",
            verb="pickUp",
        ),
        *(Hotspot("hook", f"hook {n}", visual=UNLIT, name="hook", index=n) for n in range(1, 11)),
        *(key_ring_prop(count) for count in RINGS),
    ],
)

_PANEL = [*ON_LEFT_WALL, show("stores panel light")]

grid = close_up(
    "corridor-gridPuzzle",
    "stores panel",
    _PANEL,
    [
        thing(
            "stores door",
            "stores panel",
            "Twenty-five lamps and no handle. The lamps are the handle.",
        ),
        *(lit_while_on("glow", f"lamp {n}", "lamp", n) for n in LAMPS),
    ],
)

open_grid = close_up(
    "corridor-gridPuzzle-open",
    "stores panel",
    [*_PANEL, *STORES_OPEN],
    [
        thing("stores door", "stores panel", "Stores, it says. Two disks. They had small needs."),
        Overlay(
            "disks", [show("stores disks")], reach=6, on="stores disks", name="disks", verb="pickUp"
        ),
    ],
)

PICTURES = [
    room,
    reverse,
    window,
    keypad,
    niche,
    locked_box,
    open_box,
    grid,
    open_grid,
    tube_station_stage("area1-corridor-tubeB", corridor, "station b", ON_RIGHT_WALL),
    Stage(
        "area1-corridor-dictaphone3",
        corridor,
        "ledge dictaphone",
        dictaphone_props("ledge dictaphone"),
        [OWN_SCRIPT, shared_script("dictaphone", recording=3)],
        [*ON_LEFT_WALL, show("ledge dictaphone light")],
        samples=CLOSE_UP_SAMPLES,
    ),
    Location("area1-corridor", "Corridor", room, shown=["frontDoorClosed"]),
    Solution(
        "area1-corridor-keypad",
        keypad,
        shown=[f"rune{n}" for n in RIGHT_RUNES],
        badges={f"rune key {n}": "" for n in RIGHT_RUNES},
    ),
    Solution(
        "area1-corridor-gridPuzzle",
        grid,
        shown=[f"glow{n}" for n in RIGHT_LAMPS],
        badges={f"lamp {n}": "" for n in RIGHT_LAMPS},
    ),
]
