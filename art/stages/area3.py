"""Area 3, the quarters: the mess, the galley, the corridor, the bathroom and the bunk room."""

from pictures.haze import DAMP_AIR
from pictures.pose import dim, show, turn
from pictures.props import UNLIT, Hotspot, Overlay
from pictures.stage import OWN_SCRIPT, Stage, close_up_script, shared_script
from pictures.stills import Location
from rooms.quarters.room import SWITCH_THROW_DEGREES, SWITCHES, quarters
from stages.common import CLOSE_UP_SAMPLES, Area, TAMSEL, dictaphone_props, thing

BUNK_DOOR_OPEN = [turn("bunk door", z=-70)]
BATH_DOOR_OPEN = [turn("bath door", z=-70)]


_AREA = Area("area3", quarters)
way_to = _AREA.way_to


def station_props(id, station):
    capsule = [show(f"{station} capsule")]
    return [
        Overlay(f"{id}Capsule", capsule, reach=8),
        Overlay(f"{id}Glowsticks", [*capsule, show(f"{station} glowsticks")], reach=8),
        Overlay(f"{id}Glow", [show(f"{station} lamp")], reach=12),
    ]


def switch_props():
    """The galley cupboard's switches, thrown as the cupboard's own stand."""
    return [
        Overlay(
            "switch",
            [turn(f"galley switch {n}", x=-SWITCH_THROW_DEGREES)],
            reach=6,
            visual=UNLIT,
            index=n,
        )
        for n in range(1, SWITCHES + 1)
    ]


room = Stage(
    "area3",
    quarters,
    "room",
    haze=DAMP_AIR,
    samples=24,
    scripts=[OWN_SCRIPT, TAMSEL, shared_script("capsule")],
    props=[
        Overlay("leftDoorOpen", BUNK_DOOR_OPEN, reach=20),
        Overlay("rightDoorOpen", BATH_DOOR_OPEN, reach=20),
        *station_props("tubeE", "station e"),
        *station_props("tubeF", "station f"),
        *switch_props(),
        Overlay("off", [show("monitor dead")], reach=4),
        Overlay("perspectiveClue", [show("monitor mobile")], reach=4),
        Overlay("insertCoin", [show("insert coin")], reach=6),
        Overlay("tapToBegin", [show("tap to begin")], reach=6),
        Overlay("arcadeHatchLit", [show("arcade hatch lamp")], reach=14),
        thing("bunting", "bulbs", "Lusk's bulbs. Someone tried to make it feel like Christmas."),
        thing("book chair", "books", "Farrow's crosswords, stacked on the sixth chair."),
        thing(
            "dartboard",
            "dartboard",
            "Three darts, near the bull. Somebody here had a lot of evenings.",
        ),
        thing("pool shade", "lamp", "The only green thing down here that isn't growing."),
        way_to("tubeE", "station e", "tube station E", "lookAt", "pneumaticTubeE"),
        way_to("tubeF", "station f", "tube station F", "lookAt", "pneumaticTubeF"),
        way_to("kitchen", "galley doorway", "galley", "walkThrough", "kitchen"),
        way_to("corridor", "corridor mouth", "corridor", "walkThrough", "corridor"),
        way_to("arcadeCabinet", "cabinet", "arcade cabinet", "lookAt", "arcadeCabinet"),
        way_to("table", "dining table", "dining table", "lookAt", "table"),
        thing(
            "monitor",
            "monitor",
            "A little television, turned to face the room. Nobody's watching it.",
        ),
        way_to("poolTable", "pool table", "pool table", "lookAt", "poolTable"),
        Hotspot("ladder", "ladder", name="ladder", verb="climbUp", stage="area1"),
    ],
)

CLOSE_UP = [dim("room lights", 0), dim("fill light", 0), dim("galley light", 0)]

arcade = Stage(
    "area3-arcadeCabinet",
    quarters,
    "arcade",
    setting=[*CLOSE_UP, dim("corridor light", 0), show("arcade light")],
    samples=CLOSE_UP_SAMPLES,
    scripts=[OWN_SCRIPT],
    props=[
        Overlay("hatchLight", [show("arcade hatch lamp")], reach=14),
        Overlay("insertCoin", [show("insert coin")], reach=6),
        Overlay("tapToBegin", [show("tap to begin")], reach=6),
        Hotspot("cabinet", "cabinet", name="arcade cabinet", verb="use"),
        Hotspot("screen", "arcade attract", name="screen", verb="lookAt"),
        Overlay(
            "key",
            [show("arcade key")],
            on="arcade key",
            name="key",
            verb="pickUp",
            inventoryID="key2",
        ),
    ],
)

table = Stage(
    "area3-table",
    quarters,
    "table",
    setting=[
        *CLOSE_UP,
        dim("corridor light", 0),
        show("table light"),
        show("table dictaphone light"),
    ],
    samples=CLOSE_UP_SAMPLES,
    scripts=[OWN_SCRIPT, shared_script("dictaphone", recording=6), TAMSEL],
    props=[
        Overlay("off", [show("monitor dead")], reach=4),
        Overlay("perspectiveClue", [show("monitor mobile")], reach=4),
        Hotspot("cctvMonitor", "monitor", name="monitor", verb="lookAt"),
        thing("book chair", "books", "Crosswords, all finished, all in red biro."),
        *dictaphone_props("table dictaphone"),
        way_to(
            "dietaryPreferences", "diet sheet", "diet sheet", "read", "table-dietaryPreferences"
        ),
    ],
)

ON_TABLE = [*CLOSE_UP, dim("corridor light", 0), show("table light")]

diets = Stage(
    "area3-table-dietaryPreferences",
    quarters,
    "diets",
    setting=ON_TABLE,
    samples=12,
    scripts=[close_up_script("area3-table")],
    props=[
        thing(
            "diet sheet",
            "diet sheet",
            "Lusk's list of who won't eat what. One pot has to please everyone.",
        ),
        way_to("postIt", "diet note", "note", "read", "table-dietaryPreferences-postIt"),
    ],
)

diets_note = Stage(
    "area3-table-dietaryPreferences-postIt",
    quarters,
    "diets note",
    setting=ON_TABLE,
    samples=12,
    scripts=[close_up_script("area3-table-dietaryPreferences")],
    props=[thing("diet note", "note", "Second thoughts, in the same green pen.")],
)

kitchen = Stage(
    "area3-kitchen",
    quarters,
    "galley",
    setting=[*CLOSE_UP, show("galley close light"), dim("bunting light", 0)],
    samples=CLOSE_UP_SAMPLES,
    scripts=[OWN_SCRIPT],
    props=[
        *switch_props(),
        thing(
            "chopping board",
            "carrot",
            "Half a carrot, chopped mid-stroke. The knife's still by it.",
        ),
        Hotspot("cabinet", "cupboard", name="cupboard", verb="lookAt"),
        way_to("dictaphone", "galley dictaphone", "dictaphone", "lookAt", "kitchen-dictaphone"),
    ],
)

PICTURES = [
    room,
    arcade,
    table,
    diets,
    diets_note,
    kitchen,
    Location("area3", "Quarters", room, shown=["insertCoin"]),
]
