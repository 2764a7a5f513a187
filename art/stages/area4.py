"""Area 4's main room, the Observation Lab, and its close-ups."""

from kit.creatures import manta, shark, three_mantas
from pictures.haze import DAMP_AIR
from pictures.pose import dim, hide, move, show, turn
from pictures.props import UNLIT, Anchored, Animation, Cutout, Hotspot, Overlay, States
from pictures.stage import OWN_SCRIPT, Stage, close_up_script, shared_script
from pictures.stills import Location
from pictures.swimmer import Swimmer
from rooms.lab.room import DOOR_OPEN_DEGREES, LID_OPEN_DEGREES, PANEL_BUTTONS, PANEL_LAMPS, lab
from rooms.lab import papers
from rooms.lab.cabinet import DIRECTIONS, DOOR_OPEN_DEGREES as CABINET_OPEN_DEGREES, STATIONS
from rooms.lab.desk import QUESTIONS
from rooms.lab.jar import RINGS
from rooms.lab.sea_chest import LETTERS, LID_OPEN_DEGREES as CHEST_OPEN_DEGREES, bearing
from stages.common import (
    CLOSE_UP_SAMPLES,
    Area,
    TAMSEL,
    battery_light,
    dictaphone_props,
    dictaphone_stage,
    lit_key,
    thing,
    tube_station_props,
)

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
_JAR_OPEN = [hide("jar lid"), show("jar lid open")]
_CAPSULE = [show("station capsule")]
_CABINET_OPEN = [turn("cabinet door", z=CABINET_OPEN_DEGREES), show("cabinet inside")]
_SLIDERS = range(1, len(LETTERS) + 1)

#: The lock's pointers turn, and only its close-up shows them as they are set: from further off
#: the bosses alone are drawn, so that no setting is shown that is not the one stored.
NO_POINTERS = [hide(f"spinner {letter} pointer") for letter in STATIONS]
#: The script of a close-up in which the cabinet stands, which shows it open as its lock left it.
CABINET_IN_VIEW = {"name": "cabinet"}

room = Stage(
    "area4",
    lab,
    "room",
    setting=NO_POINTERS,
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
        Overlay("cupboardOpen", _CABINET_OPEN, reach=16),
        Overlay("doorOnline", [show("door lamp online")], reach=20),
        Overlay("doorOfflineGlow", [show("door lamp glow")], reach=24),
        Overlay("doorOpen", [turn("inner door", z=DOOR_OPEN_DEGREES)], reach=20),
        # Unlit, the open well is as dark as its close-up shows it.
        Overlay("hatchOpen", [*_HATCH_OPEN, show("hatch dark")], reach=14),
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
        # The jar as its close-up leaves it: open once the lid has heard the call, and dark once
        # Ossel, whose glow lit it, has gone.
        Overlay("jarOpen", _JAR_OPEN, reach=10),
        Overlay("jarEmpty", [*_JAR_OPEN, hide("jar glow")], around=["jar"], reach=10),
        Overlay("dictaphone", [show("charger dictaphone")], reach=8),
        Overlay("lightFlicker", [show("flicker light")], reach=40, visual=UNLIT),
        battery_light("stool dictaphone"),
        Hotspot("ladder", name="ladder", verb="climbUp", stage="area2"),
        # The jar stands in front of the left-hand wall: what is behind it is listed after it, so
        # that the jar's outline does not take their clicks.
        # Not "alien", which is Ossel himself, drawn in the jar.
        way_to("jar", ["jar", "plinth"], "jar", "lookAt", "alien"),
        # Pell's dictaphone on the plinth, which from across the room would answer as the jar.
        way_to("jarDictaphone", "jar dictaphone", "dictaphone", "lookAt", "alien"),
        thing("window 1", "window", "The reef. Those ridges are far too smooth to be rock."),
        thing("window 2", "window", "Two anchor chains go down into the dark. Both are slack."),
        thing(
            "window 3", "window", "Sharks on the left, mantas on the right. Pell had a good seat."
        ),
        thing("stool", "stool", "For sitting by the door and wondering whether to go through it."),
        way_to("poster", "poster", "poster", "read", "tube-poster"),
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
    scripts=[OWN_SCRIPT, CABINET_IN_VIEW, TAMSEL, shared_script("dictaphone", recording=9)],
    props=[
        # The cabinet over the jar's shoulder stands as its lock left it.
        Overlay("cabinetOpen", _CABINET_OPEN, reach=16),
        Overlay("lid", [show("jar lid")], reach=10),
        Overlay("open", [show("jar lid open")], reach=10),
        # Without Ossel his glow has gone from the water.
        Overlay("empty", [hide("jar glow")], over=[show("jar lid open")], around=["jar"], reach=10),
        Animation(
            "alien",
            _ossel_frames(),
            ticks=6,
            reach=10,
            on="ossel",
            name="Ossel",
            description="He's watching me. He's been watching the window, and now he's watching me.",
        ),
        # The tube cabinet shows over the jar's shoulder, behind its lid.
        way_to("letterPuzzle", "cabinet", "cabinet", "lookAt", "letterPuzzle"),
        # The room's own way to the book lies at its very edge, which a squarer screen cuts off.
        way_to("book", "lab book", "lab book", "read", "book"),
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

#: Lights that a close-up of the lab's left-hand wall cannot see.
AT_LEFT_WALL = [dim("room lights", 0), dim("desk lamp", 0), dim("flicker lamp", 0)]
#: And of its front right, where Farrow's desk stands.
AT_DESK = [dim("room lights", 0), dim("left light", 0), dim("flicker lamp", 0)]

book = close_up(
    "book",
    "book",
    [*AT_JAR, show("book light")],
    scripts=[close_up_script("area4")],
    props=[
        thing(
            "lab book",
            "lab book",
            "Farrow heard a voice in the sonar. Pell heard a lock. Both drew rings.",
        )
    ],
)

stool_tape = dictaphone_stage(
    "area4-dictaphoneNearDoor", lab, "stool dictaphone", 10, "area4", AT_DESK
)

station = Stage(
    "area4-tube",
    lab,
    "station g",
    setting=[*AT_LEFT_WALL, show("station light"), show("poster light"), *NO_POINTERS],
    scripts=[OWN_SCRIPT, CABINET_IN_VIEW, shared_script("capsule")],
    props=[
        Overlay("cabinetOpen", _CABINET_OPEN, reach=16),
        *tube_station_props("station"),
        way_to("poster", "poster", "poster", "read", "tube-poster"),
        way_to("letterPuzzle", "cabinet", "cabinet", "lookAt", "letterPuzzle"),
    ],
    samples=CLOSE_UP_SAMPLES,
)

poster = close_up(
    "tube-poster",
    "poster",
    [*AT_LEFT_WALL, show("poster light"), *NO_POINTERS],
    scripts=[close_up_script("area4-tube")],
    props=[
        thing("poster", "poster", "Seven stations, and a question mark where the answer goes."),
    ],
)

_HATCH_FRAMES = [[turn("hatch lid", x=LID_OPEN_DEGREES * step / 3)] for step in range(4)]

floor_hatch = close_up(
    "floorHatch",
    "hatch",
    [dim("flicker lamp", 0), dim("left light", 0), show("hatch light")],
    scripts=[OWN_SCRIPT],
    props=[
        Hotspot(
            "hatch",
            "hatch lid",
            name="hatch",
            description="A hatch in the floor, and no handle on this side. The button, then.",
        ),
        Animation("anim", _HATCH_FRAMES, ticks=5, reach=24),
        # The well is where the glowsticks are dropped, so it is a place to drop them on.
        Overlay(
            "dark",
            [show("hatch dark")],
            over=_HATCH_OPEN,
            reach=2,
            on="hatch dark",
            name="hatch",
            description="Too dark to see the bottom. I'm not putting my hand in there.",
        ),
        Overlay(
            "glowsticks",
            [show("hatch glowsticks")],
            over=_HATCH_OPEN,
            reach=20,
            on="hatch glowsticks",
            name="glowsticks",
            verb="pickUp",
        ),
        Overlay(
            "glowsticksAndCapsule",
            [show("hatch glowsticks"), show("hatch capsule")],
            over=_HATCH_OPEN,
            reach=20,
            on="hatch capsule",
            name="capsule",
            verb="pickUp",
        ),
        lit_key("hatch button", "button", reach=10),
    ],
)

chest = close_up(
    "sliderPuzzle",
    "chest",
    [*AT_LEFT_WALL, show("chest light"), *(hide(f"slider {n}") for n in _SLIDERS)],
    scripts=[OWN_SCRIPT, TAMSEL],
    props=[
        thing("chest lid", "sea chest", "Eight sliders and no keyhole. Each one goes in once."),
        *(
            Cutout(
                "slider",
                f"slider {n} upright",
                on=f"slider {n} upright",
                index=n,
                visual={"rotation": bearing(n)},
                name=f"slider {LETTERS[n - 1]}",
                verb="press",
            )
            for n in _SLIDERS
        ),
    ],
)

open_chest = close_up(
    "sliderPuzzle-open",
    "chest open",
    [
        *AT_LEFT_WALL,
        show("chest light"),
        turn("chest lid", x=CHEST_OPEN_DEGREES),
        *(hide(f"slider {n}") for n in _SLIDERS),
    ],
    scripts=[close_up_script("area4")],
    props=[
        Overlay(
            "divingSuit",
            [show("chest suit")],
            reach=20,
            on="chest suit",
            name="diving suit",
            verb="pickUp",
            inventoryID="divingSuit",
        ),
        Overlay(
            "wire",
            [show("chest wire")],
            reach=10,
            on="chest wire",
            name="chequered wire",
            verb="pickUp",
            inventoryID="wire4",
        ),
    ],
)

desk = close_up(
    "crosswordPuzzle-desk",
    "desk",
    [*AT_DESK, show("desk light")],
    scripts=[close_up_script("area4")],
    props=[
        thing(
            "crossword note",
            "note",
            '"Marit: the ringed squares open your chest. It is what I wish you, every dive. I." '
            "Farrow's red biro.",
        ),
        way_to("crossword", "crossword", "crossword", "lookAt", "crosswordPuzzle-crossword"),
        way_to(
            "questionPanel",
            "question screen",
            "question screen",
            "lookAt",
            "crosswordPuzzle-questionPanel",
        ),
    ],
)


def _letter(id, row, column, text, colour, **data):
    visual = {"type": "label", "text": text, "font": "handwriting", "fontSize": 35}
    visual |= {"align": "center", "fillColour": colour}
    return Anchored(id, f"square {row} {column}", visual=visual, **data)


crossword = close_up(
    "crosswordPuzzle-crossword",
    "crossword grid",
    [*AT_DESK, show("crossword light")],
    scripts=[OWN_SCRIPT],
    props=[
        *(
            _letter("redCell", row, column, papers.GRID[row - 1][column - 1], "#9c1c14")
            for row, column in papers.GIVEN
        ),
        *(
            _letter(
                "cell",
                row,
                column,
                " ",
                "#1c1a1e",
                on=f"square {row} {column}",
                index=place,
                name="square",
                verb="use",
            )
            for place, (row, column) in enumerate(
                (square for square in papers.squares() if square not in papers.GIVEN), 1
            )
        ),
    ],
)

questions = close_up(
    "crosswordPuzzle-questionPanel",
    "questions",
    [*AT_DESK, show("questions light")],
    scripts=[OWN_SCRIPT],
    props=[
        States(
            "questions",
            {n: [show(f"question {n}")] for n in range(1, QUESTIONS + 1)},
            reach=6,
            on="question 1",
            name="question",
            verb="read",
        ),
        *(
            lit_key(f"question key {n}", f"question {n}", reach=4, index=n)
            for n in range(1, QUESTIONS + 1)
        ),
    ],
)

cabinet = close_up(
    "letterPuzzle",
    "cabinet",
    [*AT_LEFT_WALL, show("cabinet light"), *NO_POINTERS],
    scripts=[OWN_SCRIPT],
    props=[
        Overlay("open", _CABINET_OPEN, reach=16),
        # The wires, once the door is open, lie in front of the way to the lock.
        way_to("lock", "cabinet door", "lock", "lookAt", "letterPuzzle-puzzle"),
        Overlay(
            "wires",
            [show("cabinet wires")],
            over=_CABINET_OPEN,
            reach=8,
            on="cabinet wires",
            name="spotted wires",
            verb="pickUp",
            inventoryID=["wire1", "wire7"],
        ),
    ],
)

lock = close_up(
    "letterPuzzle-puzzle",
    "lock",
    [*AT_LEFT_WALL, show("lock light")],
    scripts=[OWN_SCRIPT, TAMSEL],
    props=[
        *(
            Overlay(
                "line",
                [show(f"line {letter}")],
                reach=4,
                index=place,
                direction=DIRECTIONS[letter],
            )
            for place, letter in enumerate(STATIONS, 1)
        ),
        *(
            Cutout(
                "spinner",
                f"spinner {letter}",
                turns=True,
                on=f"spinner {letter}",
                letter=letter,
                index=place,
                name=f"pointer {letter.upper()}",
                verb="turn",
            )
            for place, letter in enumerate(STATIONS, 1)
        ),
    ],
)

PICTURES = [
    room,
    jar,
    lid,
    book,
    stool_tape,
    station,
    poster,
    floor_hatch,
    chest,
    open_chest,
    desk,
    crossword,
    questions,
    cabinet,
    lock,
    Location("area4", "Observation Lab", room, shown=["alien"]),
    Location("area4-crosswordPuzzle-desk", "Farrow's Desk", desk),
]
