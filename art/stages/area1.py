"""Area 1's main room, Operations, and its close-ups."""

from kit.creatures import shark
from kit.pneumatic import LEVER_THROW_DEGREES
from pictures.haze import DAMP_AIR
from pictures.pose import dim, hide, move, show, turn
from pictures.props import UNLIT, Cutout, Hotspot, Overlay, Sprite, Surround
from pictures.stage import OWN_SCRIPT, Stage, close_up_script, shared_script
from pictures.stills import Location, Solution
from pictures.swimmer import Swimmer
from rooms.operations.chart_table import SLIDER_TRAVEL, SLIDERS
from rooms.operations.desk import DRIVES
from rooms.operations.hatch import LID_OPEN_DEGREES
from rooms.operations.punch import BUTTON_TRAVEL
from rooms.operations.room import FAN_BLADES, operations
from stages import area1_screens as screens
from stages.common import Area, TAMSEL, battery_light, dictaphone_stage, thing, tube_station_stage

#: Lights that a close-up cannot see still take their share of its samples.
CLOSE_UP = [dim("room lights", 0), dim("corridor light", 0), dim("fill light", 0)]
LEFT = [*CLOSE_UP, dim("right strip", 0), dim("sea light 2", 0), dim("chart lamp", 0)]
RIGHT = [*CLOSE_UP, dim("left strip", 0), dim("sea light 1", 0), dim("desk lamp", 0)]
AT_DESK = [*LEFT, hide("chair")]
ON_FLOOR = [*LEFT, dim("desk lamp", 0), dim("sea light 1", 1.5)]
HATCH_OPEN = [turn("hatch lid", x=LID_OPEN_DEGREES), show("quarters light")]
CABINET_OPEN = [turn("cabinet door", z=112)]
FLAP_OPEN = [turn("flap", x=150)]
#: The fan's blades look the same again after this many frames.
_FAN_PERIOD = 7
_FAN_FRAME_NUMBERS = [number for number in range(1, 31) if number != 17]


_AREA = Area("area1", operations)
close_up = _AREA.close_up
way_to = _AREA.way_to


def fan_frame(number):
    return [turn("fan", y=number % _FAN_PERIOD * 360 / FAN_BLADES / _FAN_PERIOD)]


_CAPSULE = [show("station capsule")]

room = Stage(
    "area1",
    operations,
    "room",
    haze=DAMP_AIR,
    samples=24,
    scripts=[OWN_SCRIPT, TAMSEL, shared_script("capsule"), shared_script("shark")],
    props=[
        Sprite(
            "centralFanAnim",
            "fan",
            [fan_frame(number) for number in range(len(_FAN_FRAME_NUMBERS))],
            cell=(33, 33),
            columns=6,
            milliseconds=1100,
            numbers=_FAN_FRAME_NUMBERS,
        ),
        *(Swimmer(f"shark{n}", shark, f"pane {n}", length=0.95, heading=1) for n in (1, 2)),
        Overlay("capsule", _CAPSULE, reach=8),
        Overlay("glowsticks", [*_CAPSULE, show("station glowsticks")], reach=8),
        Overlay("capsuleFlashing", [show("station lamp")], reach=12),
        Overlay("glowsticksFlashing", [show("station lamp")], reach=12),
        Overlay("hatchOpen", HATCH_OPEN, reach=18),
        Overlay("sliderBoxOpen", FLAP_OPEN, reach=8),
        Overlay("sliderBoxPunchcard", [show("card in box")], over=FLAP_OPEN, reach=8),
        Overlay("punchCardInserted", [show("card in punch")], reach=8),
        battery_light("table dictaphone"),
        *screens.computer_from_room(),
        *screens.punch_from_room(),
        thing("tape decks", "tape decks", "Half a ton of computer. My watch does more."),
        thing("filing cabinet", "filing cabinet", "The drawer marked CLUES is all crosswords."),
        thing("plant", "spider plant", "Nineteen days without water. At the bottom of the sea."),
        thing("extinguisher", "extinguisher", "Water-filled. They could have opened a window."),
        thing("window 1", "window", "Four inches of glass. I've seen the invoice: it says three."),
        thing("window 2", "window", "Blue, then darker blue, then things I'd rather not itemise."),
        thing("fan housing", "fan", "The only member of staff still at its post."),
        thing("air gauge", "gauge", "The air is fine, it says. It hasn't smelt it."),
        thing("chart table", "chart table", "Charts of the seabed. It's mostly underneath us."),
        thing("bin", "waste-paper bin", "Eleven drafts of a note that begins 'Dear Marit'."),
        way_to("corridor", "bulkhead", "bulkhead", "walkThrough", "corridor"),
        way_to("computerTable", "desk", "computer desk", "lookAt", "computerTable"),
        thing("chair", "cardigan", "Farrow's. Left on the chair, as if she'd be back in a minute."),
        way_to("tube", "station", "tube station A", "lookAt", "tube"),
        way_to("punchMachine", "card punch", "card punch", "use", "punchMachine"),
        thing("can", "can", "Big Orange. Contains no orange, and isn't big."),
        way_to("sliderPuzzle", "chart box", "chart box", "lookAt", "sliderPuzzle"),
        way_to("dictaphone", "orders", "dictaphone", "lookAt", "dictaphone1"),
        Hotspot("hatch", ["hatch", "keypad post"], name="floor hatch", verb="lookAt"),
        thing(
            "junction box",
            "junction box",
            "Cables in, cables out. Screwed shut, and nothing to do with me.",
        ),
    ],
)

desk = close_up(
    "computerTable",
    "desk",
    [*AT_DESK, show("desk light")],
    [
        *screens.computer_from_desk(),
        *(
            Overlay("floppy", [show(f"floppy {n}"), show(f"drive lamp {n}")], reach=10, index=n)
            for n in DRIVES
        ),
        Overlay("cabinetOpen", CABINET_OPEN, reach=24),
        battery_light("desk dictaphone"),
        thing(
            "keyboard", "keyboard", "Tea has been in it. The screen answers to a finger, luckily."
        ),
        thing("mug", "mug", "Half drunk. She was in the middle of something."),
        way_to("computer", "monitor", "computer", "use", "computerTable-computer"),
        # In front of the monitor, so that the card taped to it is read, not the computer used.
        way_to("card", "taped card", "card", "read", "computerTable-computer-menu"),
        way_to("book", "dive log", "dive log", "read", "computerTable-book"),
        way_to(
            "dictaphone", "desk dictaphone", "dictaphone", "lookAt", "computerTable-dictaphone2"
        ),
        *(Hotspot("drive", f"drive {n}", name="drive", verb="lookAt", index=n) for n in DRIVES),
        Hotspot("cabinetDoor", "cabinet door", name="cabinet", verb="open"),
    ],
)

AT_MONITOR = [*AT_DESK, show("monitor light")]

computer = close_up(
    "computerTable-computer",
    "computer",
    AT_MONITOR,
    [
        way_to("card", "taped card", "card", "read", "computerTable-computer-menu"),
        *screens.computer(),
    ],
    [OWN_SCRIPT, TAMSEL],
)

taped_card = close_up(
    "computerTable-computer-menu",
    "card",
    AT_MONITOR,
    [thing("taped card", "card", "Not the PIN, then. Just directions to the PIN.")],
    [close_up_script("area1-computerTable-computer", sound="generic-paper")],
)

printout = close_up(
    "computerTable-paperClue",
    "printout",
    [*AT_DESK, *CABINET_OPEN, dim("desk lamp", 0), show("cabinet light")],
    [thing("printout", "printout", "Five wrong guesses, each marked. That ought to be enough.")],
)

dive_log = close_up(
    "computerTable-book",
    "log",
    [*AT_DESK, dim("desk lamp", 0.4), show("log light")],
    [
        thing("shelf page", "dive log", "North of one thing and east of another. That's one spot."),
        thing("deep page", "dive log", "Crying. I'd like that to be a mistranslation."),
        thing("bookmark", "bookmark", "A compass rose. There are two like it on the chart box."),
    ],
    [OWN_SCRIPT, TAMSEL],
)

_BUTTONS = (1, 2)
#: The watches that Aune and Farrow share, once Aune and Lusk have swapped on Thursday.
PUNCHED_SLOTS = (2, 4, 7, 8, 17, 20)
#: The disks by drive, from the west, that leave the survey's seabed with no step in it.
SURVEY_DISKS = (4, 1, 6, 2, 5, 3)

punch = close_up(
    "punchMachine",
    "punch",
    [
        *RIGHT,
        dim("chart lamp", 0),
        show("punch light"),
        *(move(f"punch button {n}", y=BUTTON_TRAVEL) for n in _BUTTONS),
    ],
    [
        thing("card punch", "card punch", "It makes holes in cards. It just needs telling where."),
        thing("card slot", "slot", "It takes a card about as wide as my hand."),
        thing(
            "punch plate", "plate", "Window cards. So somewhere there's a window that wants one."
        ),
        Cutout("card", "card in punch", on="card in punch", name="punch card", verb="pickUp"),
        *screens.card_holes(),
        Surround("cardSurround", "card in punch", travel=(0, 52)),
        *screens.punch(),
        *(
            Overlay(
                "button",
                [move(f"punch button {n}", y=-BUTTON_TRAVEL)],
                reach=14,
                on=f"punch button {n}",
                name=name,
                verb="press",
                index=n,
            )
            for n, name in zip(_BUTTONS, ("recycle", "punch or eject"))
        ),
    ],
)


def slider(index, axis, start):
    first = start["xy".index(axis)]
    # The second number of a range is measured the other way from the middle of the screen.
    limits = [first, -(first + SLIDER_TRAVEL)]
    data = {"name": "slider", "verb": "move", "index": index, "axis": axis, "range": limits}
    return Cutout("slider", f"slider {index}", turns=True, on=f"slider {index}", **data)


chart_box = close_up(
    "sliderPuzzle",
    "chart box",
    [*RIGHT, dim("chart lamp", 0.3), show("chart box light")],
    [
        thing("chart -1", "chart", "Two hairlines, crossing in one square. But which?", "shelf"),
        thing("chart 1", "chart", "Aune's own charts. She'd have logged where she went.", "deep"),
        thing("rose -1", "compass rose", "North is at the top, where I left it.", "shelfRose"),
        thing(
            "rose 1", "compass rose", "Somebody has drawn this one to fit the paper.", "deepRose"
        ),
        thing("flap", "flap", "No keyhole. It must answer to the sliders."),
        Hotspot("can", name="can", verb="press"),
        Overlay("hatch", FLAP_OPEN, reach=20, on="card in box", name="tray", description="Baize."),
        Overlay(
            "punchCard",
            [show("card in box")],
            over=FLAP_OPEN,
            reach=10,
            on="card in box",
            name="punch card",
            verb="pickUp",
            inventoryID="punchCard",
        ),
        *(screens.Hairline(index, axis, start) for index, (axis, start) in SLIDERS.items()),
        *(slider(index, axis, start) for index, (axis, start) in SLIDERS.items()),
    ],
    [OWN_SCRIPT, TAMSEL],
)

closed_hatch = close_up(
    "floorHatch",
    "hatch",
    [*ON_FLOOR, show("hatch light")],
    [
        thing("hatch", "hatch", "The wheel won't budge. It's waiting to hear from the keypad."),
        thing("hatch sign", "sign", "The crew's quarters. If they're anywhere, they're in bed."),
        way_to("keypad", "keypad", "keypad", "use", "floorHatch-keypad"),
    ],
    [close_up_script("area1")],
)

keypad = close_up(
    "floorHatch-keypad",
    "keypad",
    [*ON_FLOOR, show("keypad light")],
    [
        thing("hatch plate", "plate", "Twelve digits. I shan't be guessing this one."),
        *screens.keypad(),
    ],
    [OWN_SCRIPT, TAMSEL],
)

open_hatch = close_up(
    "floorHatch-open",
    "open hatch",
    [*ON_FLOOR, *HATCH_OPEN, show("hatch light")],
    [
        thing("hatch sign", "sign", "The crew's quarters. If they're anywhere, they're in bed."),
        thing("keypad", "keypad", "Twelve digits, every time they wanted a lie-down."),
        Hotspot("ladder", "hatch mouth", name="ladder", verb="climbDown"),
    ],
)

PICTURES = [
    room,
    desk,
    computer,
    taped_card,
    printout,
    dive_log,
    punch,
    chart_box,
    closed_hatch,
    keypad,
    open_hatch,
    tube_station_stage(
        "area1-tube",
        operations,
        "station",
        [*LEFT, dim("desk lamp", 0)],
        [
            Overlay(
                "leverDownGlowsticks",
                [
                    turn("station lever", x=LEVER_THROW_DEGREES),
                    *_CAPSULE,
                    show("station glowsticks"),
                ],
                reach=30,
            )
        ],
    ),
    dictaphone_stage(
        "area1-dictaphone1",
        operations,
        "table dictaphone",
        1,
        "area1",
        [*RIGHT, dim("chart lamp", 0.3)],
        [
            thing("can", "can", "Big Orange. Contains no orange, and isn't big."),
            thing("orders", "Standing Orders", "Two hundred and fourteen orders, for four people."),
        ],
    ),
    dictaphone_stage(
        "area1-computerTable-dictaphone2",
        operations,
        "desk dictaphone",
        2,
        "area1-computerTable",
        [*AT_DESK, dim("desk lamp", 0)],
    ),
    Location("area1", "Operations", room, shown=["centralFanAnim", "lock", "punchGlow"]),
    Location("area1-computerTable", "Computer Desk", desk, shown=["lock"]),
    Solution(
        "area1-punchMachine",
        punch,
        shown=[
            "card",
            "cardSurround",
            "punchGlow",
            "timetable",
            *(f"dot{n}" for n in PUNCHED_SLOTS),
        ],
    ),
    Solution(
        "area1-computerTable",
        desk,
        shown=[
            "menu",
            *(f"code{drive}-{disk}" for drive, disk in enumerate(SURVEY_DISKS, 1)),
            *(f"floppy{drive}" for drive in DRIVES),
        ],
        badges={f"drive {drive}": str(disk) for drive, disk in enumerate(SURVEY_DISKS, 1)},
    ),
]
