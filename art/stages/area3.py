"""Area 3, the quarters: the mess, the galley, the corridor, the bathroom and the bunk room."""

from pictures.haze import DAMP_AIR
from pictures.pose import dim, hide, move, show, turn
from pictures.props import UNLIT, Animation, Cutout, Hotspot, Overlay, Prop
from pictures.stage import OWN_SCRIPT, Stage, close_up_script, shared_script
from pictures.stills import Location, Solution
from rooms.quarters.cupboard import FOODS
from rooms.quarters.pool import CUSHIONS, FACE_DIAMONDS, FACES, SHAPES, slide_of
from rooms.quarters.room import SWITCH_THROW_DEGREES, SWITCHES, quarters
from rooms.quarters.window_f import PASSING, PLAN, lit_columns
from stages.common import (
    CLOSE_UP_SAMPLES,
    Area,
    TAMSEL,
    dictaphone_props,
    dictaphone_stage,
    thing,
    tube_station_props,
    tube_station_stage,
)

BUNK_DOOR_OPEN = [turn("bunk door", z=-70)]
BATH_DOOR_OPEN = [turn("bath door", z=-70)]


_AREA = Area("area3", quarters)
way_to, close_up = _AREA.way_to, _AREA.close_up


def to_take(id, part, item, name, changes=(), reach=6, **options):
    """Something lying where it can be picked up, hidden in the model until then."""
    return Overlay(
        id,
        [show(part), *changes],
        on=part,
        reach=reach,
        name=name,
        verb="pickUp",
        inventoryID=item,
        **options,
    )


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
        # In front of the table, whose hotspot takes in its chairs.
        thing("book chair", "books", "Farrow's crosswords, stacked on the sixth chair."),
        thing(
            "monitor",
            "monitor",
            "A little television, turned to face the room, showing the wardroom from up in its "
            "ceiling. Nobody's watching it.",
        ),
        way_to("poolTable", ["pool table", "pool box"], "pool table", "lookAt", "poolTable"),
        way_to("windowF", "window F", "window F", "lookAt", "pneumaticTubeF"),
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
        Hotspot("cabinet", ["cupboard", "cupboard door"], name="cupboard", verb="lookAt"),
        way_to("dictaphone", "galley dictaphone", "dictaphone", "lookAt", "kitchen-dictaphone"),
    ],
)

POOL_CLOSE_UP = [*CLOSE_UP, dim("corridor light", 0), show("pool close light")]
DRAWER_OUT = [move("pool drawer", y=-0.12)]

pool_table = close_up(
    "poolTable",
    "pool table",
    POOL_CLOSE_UP,
    [
        Overlay("boxOpen", DRAWER_OUT, reach=10),
        way_to("balls", "pool balls", "pool balls", "lookAt", "poolTable-balls"),
        way_to("box", "pool box", "box", "lookAt", "poolTable-puzzle"),
    ],
)

balls = close_up(
    "poolTable-balls",
    "balls",
    POOL_CLOSE_UP,
    [
        thing(
            "pool balls",
            "pool balls",
            "Nobody pots a ball down here. They're all lined up against the cushions.",
        ),
    ],
    [close_up_script("area3-poolTable")],
)


def _wanted(face):
    """The shapes that a face wants on: the balls on the cushion with as many diamonds."""
    return next(balls for count, balls in CUSHIONS.values() if count == FACE_DIAMONDS[face])


def _solved_shapes():
    """The stems of the overview's shapes as the solved box shows them."""
    index = 0
    for face in FACES:
        for shape in SHAPES:
            index += 2
            yield f"shape{index if shape in _wanted(face) else index - 1}"


def _face_shapes():
    """Each face's shapes as the box stands. The background has them all at rest; one that is on
    is lifted from its place and shown slid out and lit, so the one at rest is only a marker."""
    index = 0
    for face in FACES:
        for shape in SHAPES:
            dx, dy = slide_of(shape)
            rest, lit = f"{face} {shape}", f"{face} {shape} lit"
            keys = {"cylinder": face, "shape": shape}
            yield Prop("shape", visual=_MARKER, index=index + 1, state="off", **keys)
            changes = [hide(rest), show(lit), move(lit, x=dx, y=dy)]
            yield Overlay("shape", changes, reach=4, index=index + 2, state="on", **keys)
            index += 2


#: An invisible stand-in for a shape that the background already shows.
_MARKER = {"type": "shape", "width": 1, "height": 1, "alpha": 0}
#: Enough for the box, whose many small pictures each cost a render.
_FINE_SAMPLES = 10

pool_box = Stage(
    "area3-poolTable-puzzle",
    quarters,
    "pool box",
    setting=[*POOL_CLOSE_UP, show("pool box light")],
    samples=_FINE_SAMPLES,
    scripts=[OWN_SCRIPT],
    props=[
        Hotspot(
            "closedBox",
            "pool box",
            name="box",
            description="Four round faces, and a drawer with no handle to speak of.",
        ),
        Overlay("boxOpen", DRAWER_OUT, reach=10),
        *_face_shapes(),
        *(
            Hotspot(
                "side",
                f"{face} face",
                name=f"{face} face",
                verb="lookAt",
                stage=f"area3-poolTable-puzzle-{face}",
                side=face,
            )
            for face in FACES
        ),
        to_take("key", "pool key", "key3", "key", [move("pool key", y=-0.12)], over=DRAWER_OUT),
    ],
)


def pool_face(face):
    """One face, from straight above: each shape at rest, and lit above it, for its script to
    slide out."""
    props = []
    for number, shape in enumerate(SHAPES):
        props.append(
            Cutout("shape", f"{face} {shape}", index=2 * number + 1, shape=shape, state="off")
        )
        props.append(
            Cutout(
                "shape",
                f"{face} {shape} lit",
                on=f"{face} {shape} lit",
                index=2 * number + 2,
                name=shape,
                verb="press",
                shape=shape,
                state="on",
            )
        )
    return Stage(
        f"area3-poolTable-puzzle-{face}",
        quarters,
        f"pool face {face}",
        setting=[*POOL_CLOSE_UP, show("pool box light")],
        samples=_FINE_SAMPLES,
        scripts=[OWN_SCRIPT, TAMSEL],
        props=props,
    )


monitor = Stage(
    "area3-table-perspectiveClue",
    quarters,
    "monitor",
    setting=[*ON_TABLE, show("monitor mobile"), show("monitor light")],
    samples=12,
    scripts=[close_up_script("area3-table")],
    props=[
        thing(
            "monitor mobile",
            "monitor",
            "The camera's view through the gap. From there, the mobile falls into six frames.",
        ),
    ],
)

#: What nobody refuses, once Lusk's note has had its say.
_ONE_POT = ("BREAD", "CARROT", "POTATO", "ONION")

GALLEY_CLOSE_UP = [*CLOSE_UP, dim("corridor light", 0), dim("bunting light", 0)]

cupboard = close_up(
    "kitchen-cupboard",
    "cupboard",
    [*GALLEY_CLOSE_UP, show("cupboard light")],
    [
        *(
            Overlay(
                "switch",
                [turn(f"galley switch {n}", x=-SWITCH_THROW_DEGREES)],
                on=[f"galley switch {n}", f"switch plate {n}"],
                reach=6,
                visual=UNLIT,
                index=n,
                name=f"{FOODS[n - 1].lower()} switch",
                verb="press",
            )
            for n in range(1, SWITCHES + 1)
        ),
    ],
    [OWN_SCRIPT, TAMSEL],
)

OPEN_DOOR = [turn("cupboard door", z=-105)]

cupboard_open = close_up(
    "kitchen-cupboard-open",
    "cupboard open",
    [*GALLEY_CLOSE_UP, show("cupboard light"), *OPEN_DOOR],
    [
        thing("cupboard", "cupboard", "Tinned peaches and powdered egg. Lusk's emergency rations."),
        to_take("key", "galley key", "key4", "key"),
        to_take("glowsticks", "glowsticks", "glowsticks", "glowsticks", reach=10),
        to_take("wire", "pink wire", "wire3", "wire"),
    ],
    [close_up_script("area3-kitchen"), shared_script("wires")],
)

tube_e = tube_station_stage("area3-pneumaticTubeE", quarters, "station e", GALLEY_CLOSE_UP)


def _passing(*contents, lights_plan=False):
    """The capsule going by window F, right to left: the first and last frames are the empty
    window, so that a station built afresh shows nothing passing. Glowsticks leave the paint
    glowing behind them, and the whole plan once they have gone."""
    frames = [[]]
    for x in PASSING:
        lit = [show(f"plan column {n}") for n in lit_columns(x)] if lights_plan else []
        if lights_plan and x < 0:
            lit.append(show("plan frame"))
        frames.append([show("window capsule"), *contents, move("window capsule", x=x), *lit])
    everything = [show("plan frame"), *(show(f"plan column {n}") for n in range(1, 7))]
    frames.append(everything if lights_plan else [])
    return frames


tube_f = Stage(
    "area3-pneumaticTubeF",
    quarters,
    "station f window",
    setting=[*CLOSE_UP, dim("corridor light", 0), show("station f light")],
    scripts=[OWN_SCRIPT, shared_script("capsule")],
    samples=CLOSE_UP_SAMPLES,
    props=[
        way_to("corridor", "corridor mouth", "corridor", "walkThrough", "corridor"),
        thing(
            "window F",
            "window F",
            "A window onto the tube to E, and a black plate beyond it. Dark as a pocket.",
            id="windowF",
        ),
        *tube_station_props("station f"),
        Animation("windowAnimCapsule", _passing(), ticks=5, reach=10),
        Animation(
            "windowAnimGlowsticks",
            _passing(show("window glowsticks"), lights_plan=True),
            ticks=5,
            reach=10,
            plan=["-".join(row) for row in PLAN],
        ),
    ],
)

galley_tape = dictaphone_stage(
    "area3-kitchen-dictaphone",
    quarters,
    "galley dictaphone",
    7,
    "area3-kitchen",
    [*GALLEY_CLOSE_UP, show("galley close light")],
)

PICTURES = [
    room,
    arcade,
    table,
    diets,
    diets_note,
    kitchen,
    pool_table,
    balls,
    pool_box,
    *(pool_face(face) for face in FACES),
    cupboard,
    cupboard_open,
    tube_e,
    tube_f,
    galley_tape,
    monitor,
    Location("area3", "Quarters", room, shown=["insertCoin"]),
    Location("area3-kitchen", "Galley", kitchen),
    Solution("area3-poolTable-puzzle", pool_box, shown=list(_solved_shapes())),
    Solution(
        "area3-kitchen-cupboard",
        cupboard,
        shown=[f"switch{n}" for n, food in enumerate(FOODS, 1) if food in _ONE_POT],
        badges={f"galley switch {n}": "" for n, food in enumerate(FOODS, 1) if food in _ONE_POT},
    ),
]
