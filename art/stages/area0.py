"""Area 0, the dock lobby."""

from pictures.haze import DAMP_AIR
from pictures.panel import Dot, Panel
from pictures.pose import dim, hide, show, turn
from pictures.props import UNLIT, Anchored, Cutout, Hotspot, Overlay, Sprite, States, Surround
from pictures.stage import OWN_SCRIPT, Stage, close_up_script, shared_script
from pictures.stills import Location, Solution
from rooms.lobby.door import FAN_BLADES, OPERATIONS
from rooms.operations.hatch import LID_OPEN_DEGREES
from rooms.lobby.lever_panel import LEVERS, MISSING_LEVER, THROW_DEGREES
from rooms.lobby.room import lobby
from rooms.lobby.terminal import (
    CODE_CIRCLE_RADIUS,
    CODE_CIRCLES,
    KEY_ROWS,
    LIT_AMBER,
    NOTE_COUNT,
    PROMPT_SIZE,
)
from stages.common import TAMSEL, lit_key, thing

LOCKER = close_up_script("area0", sound="area0-lockerOpen")
LEVER_ORDER = (4, 7, 8, 2, 6, 5, 1, 3)
DOOR_CODE = "DRW"
SCREEN = Panel("screen face", PROMPT_SIZE)
MUG = "There's a skin on it that you could walk across."

AJAR = [turn("pell door", z=-16), turn("renwick door", z=20)]
#: Lights that a close-up cannot see still take their share of its samples, and Operations, behind
#: the wall, only slows it down.
CLOSE_UP = [dim("room lights", 0), hide("operations beyond"), hide("alarm light")]
LEFT_CLOSE_UP = [*CLOSE_UP, dim("desk lamp", 0), dim("right lamp", 0)]
RIGHT_CLOSE_UP = [*CLOSE_UP, dim("left lamp", 0)]


def code_lights():
    """The terminal's circles, filled: drawn by the game over its screen as keys are lit."""
    for n, centre in enumerate(CODE_CIRCLES, 1):
        yield Dot("codeLight", SCREEN, centre, CODE_CIRCLE_RADIUS + 0.5, LIT_AMBER, index=n)


def fan_frame(number):
    """It is drawn over the alarm's glow, so it must not keep that glow itself."""
    return [turn("fan", y=number * 12 % (360 / FAN_BLADES)), hide("alarm light")]


room = Stage(
    "area0",
    lobby,
    "room",
    setting=AJAR,
    haze=DAMP_AIR,
    samples=28,
    scripts=[OWN_SCRIPT, {"name": "opening"}, TAMSEL, shared_script("redAlarm", volume=0.4)],
    props=[
        Overlay(
            "hatchOpen",
            [
                turn(f"{OPERATIONS}hatch lid", x=LID_OPEN_DEGREES),
                show(f"{OPERATIONS}quarters light"),
            ],
            reach=16,
        ),
        Cutout("doorClosed", "door", keeps_shadow=True),
        Surround("doorSurround", "door", travel=(0, -220)),
        Overlay("redLightOff", [hide("alarm light")], reach=70),
        # They rise from low in the glass and are gone before they reach its rim.
        Anchored(
            "bubbles",
            at="porthole",
            offset=(0, 22),
            visual={"type": "emitter", "name": "portholeBubbles"},
        ),
        Sprite(
            "centralFanAnim",
            "fan",
            [fan_frame(number) for number in range(30)],
            cell=(15, 15),
            columns=6,
            milliseconds=1500,
        ),
        Overlay("screenOn", [show("screen on")]),
        *code_lights(),
        Overlay("leverOn", [show(f"lever {MISSING_LEVER}")], reach=20),
        States("notes", {n: [show(f"note {n}")] for n in range(1, NOTE_COUNT + 1)}, reach=20),
        thing("bench", "workbench", "Solid beech. It may be the soundest thing down here."),
        thing("spares", "box of spares", "Washers. Several thousand of them, all the wrong size."),
        thing("bottles", "air bottles", "Full. Wherever they went, they didn't plan on breathing."),
        thing("lifebelt", "lifebelt", "A lifebelt, at 412 metres. I admire the optimism."),
        thing(
            "oilskins", "oilskins", "In case it rains. If it rains in here, they won't be enough."
        ),
        thing("risers", "pipework", "Fuel, oil and water, colour-coded by someone who trusted it."),
        thing("handwheel", "valve", "Shut. Until I know what it shuts, it stays that way."),
        thing(
            "supply box",
            "415-volt box",
            "415 volts, a hand's width above a puddle. Looking is as close as I'll get.",
        ),
        thing("near boots", "boots", "Nobody leaves without their boots. So nobody left."),
        thing("far boots", "boots", "Size twelve, and never broken in. Pell's, I'd bet."),
        thing("flares", "box of flares", "Best before 1974. And best above water."),
        thing("depth gauge", "depth gauge", "412 metres. I get nervous in the deep end."),
        thing("name board", "name board", "Pell, Renwick, Lusk, Farrow, Aune. All in, apparently."),
        thing(
            "porthole", "porthole", ["Kelp, fish, and the cable of my lift.", "It's gone slack."]
        ),
        thing("fan housing", "extractor fan", "It's moving the damp from one side to the other."),
        thing("alarm", "alarm", "Nineteen days it's been doing that. I've had enough already."),
        thing("door sign", "sign", "Operations. If anyone's in charge, that's where they'll be."),
        thing("repeater", "monitor", "It repeats whatever's on a computer somewhere else."),
        thing("desk lamp", "desk lamp", "The warmest thing in the room, and it isn't very."),
        thing("flask", "flask", "Tea. Stone cold, and strong enough to have kept."),
        thing("mug", "mug", MUG),
        Hotspot(
            "lockerLeft", "pell door", name="Pell's locker", verb="lookIn", stage="area0-lockerLeft"
        ),
        Hotspot(
            "locker", "renwick door", name="Renwick's locker", verb="lookIn", stage="area0-locker"
        ),
        Hotspot("levers", "lever panel", name="lever panel", verb="lookAt", stage="area0-levers"),
        Hotspot("book", "handbook", name="handbook", verb="read", stage="area0-book"),
        Hotspot("terminal", name="terminal", verb="use"),
        Hotspot("door", name="door", verb="open"),
        Overlay(
            "keepOut",
            [show("keep out")],
            over=[show("door")],
            on="keep out",
            name="notice",
            verb="read",
        ),
    ],
)


def lever_prop(index, word):
    part, missing = f"lever {index}", index == MISSING_LEVER
    return Overlay(
        "lever",
        [turn(part, x=THROW_DEGREES)],
        over=[show(part)] if missing else [],
        reach=44,
        on=[part, f"slot {index}"],
        visual=UNLIT,
        name=f"{word.lower()} lever",
        verb="pull",
        index=index,
        **({"isMissing": True} if missing else {}),
    )


levers = Stage(
    "area0-levers",
    lobby,
    "levers",
    setting=[*AJAR, *LEFT_CLOSE_UP, show("lever panel light")],
    scripts=[OWN_SCRIPT, TAMSEL],
    props=[
        thing(
            "cold start sign", "sign", "Cold start. Eight levers, and I expect the order matters."
        ),
        thing(
            "progress lights", "lights", "Eight lights. One for each thing I get right.", "lights"
        ),
        Overlay(
            "missingLever",
            [show(f"lever {MISSING_LEVER}")],
            reach=44,
            on=[f"lever {MISSING_LEVER}", f"slot {MISSING_LEVER}"],
            visual=UNLIT,
            name="lever slot",
        ),
        *(lever_prop(index, word) for index, word in enumerate(LEVERS, 1)),
        *(
            Overlay("progress", [show(f"progress {n}")], reach=24, visual=UNLIT, index=n)
            for n in range(1, 9)
        ),
    ],
)

terminal = Stage(
    "area0-abcPuzzle",
    lobby,
    "terminal",
    setting=[*RIGHT_CLOSE_UP, dim("sea light", 0.35), show("screen on"), show("terminal light")],
    scripts=[OWN_SCRIPT, TAMSEL],
    props=[
        thing(
            "screen", "screen", "Three letters, in any order. Somebody must have left a reminder."
        ),
        thing("knobs", "knobs", "Brightness and contrast. Neither is my problem."),
        *code_lights(),
        *(lit_key(f"key {letter}", letter, reach=16, value=letter) for letter in "".join(KEY_ROWS)),
        Overlay(
            "buttons",
            [hide("screen on")],
            reach=60,
            on=["screen", "keyboard"],
            name="terminal",
            description="Dead. It wants the power on.",
        ),
    ],
)

book = Stage(
    "area0-book",
    lobby,
    "book",
    setting=[
        *RIGHT_CLOSE_UP,
        dim("sea light", 0.3),
        dim("desk lamp", 0.6),
        show("book light"),
        hide("whole page"),
        show("cut page"),
    ],
    props=[
        thing("remarks", "Renwick's remarks", "Seven things that have to wait for other things."),
        thing("mug", "mug", MUG),
        Overlay("back", [hide("cut page"), show("whole page")], reach=8),
        Hotspot("page", "cut page", name="page", verb="lookAt"),
    ],
)

renwick_locker = Stage(
    "area0-locker",
    lobby,
    "renwick",
    setting=[
        *LEFT_CLOSE_UP,
        turn("renwick door", z=140),
        show("renwick clothes"),
        show("renwick light"),
    ],
    scripts=[LOCKER],
    props=[
        thing("boiler suit", "work coat", "It could probably do a shift on its own by now."),
        thing("padlocks", "padlocks", "In order of size. The locker itself wasn't locked."),
        thing("tea", "tea", "Enough to see out a siege."),
        thing("renwick mug", "mug", "Renwick's. What's left in it has set like varnish.", "mug"),
        thing("tea stacks", "more tea", "Load-bearing tea."),
        thing("label", "label", "Borrowed. Socks wet. As explanations go, it's complete."),
        thing("dropped socks", "socks", "Still wet. I'm putting them down as a total loss."),
        Overlay(
            "lever",
            [show("lever and socks"), hide("dropped socks")],
            reach=48,
            on=["lever and socks", "dropped socks"],
            name="lever",
            verb="pickUp",
            inventoryID="lever",
        ),
    ],
)

PELL_OPEN = [
    *LEFT_CLOSE_UP,
    turn("pell door", z=-126),
    hide("oilskins"),
    show("pell clothes"),
    show("pell light"),
]

pell_locker = Stage(
    "area0-lockerLeft",
    lobby,
    "pell",
    setting=PELL_OPEN,
    scripts=[LOCKER],
    props=[
        thing("blazer", "blazer", "Pressed. He was expecting photographers."),
        thing("portrait", "portrait", "Dr Pell, dedicated by Dr Pell to Dr Pell."),
        thing(
            "binders", "binders", "Standing Orders, volumes one to four. I'll wait for the film."
        ),
        thing(
            "ribbon", "ribbon", "From the opening ceremony. He kept the ribbon and the scissors."
        ),
        thing(
            "typewriter", "typewriter", "Wedged in backwards. It rattles as if bits are missing."
        ),
        Hotspot("clue", "memo", name="memo", verb="read", stage="area0-lockerLeft-clue"),
        Overlay(
            "scissors",
            [show("scissors")],
            reach=48,
            on="scissors",
            name="scissors",
            verb="pickUp",
            inventoryID="scissors",
        ),
    ],
)

memo = Stage(
    "area0-lockerLeft-clue",
    lobby,
    "memo",
    setting=[*PELL_OPEN, hide("ribbon")],
    exposure=1.15,
    scripts=[close_up_script("area0-lockerLeft", sound="generic-paper")],
    props=[thing("memo", "memo", "It reads well enough aloud. It's always the same few gaps.")],
)

PICTURES = [
    room,
    levers,
    terminal,
    book,
    renwick_locker,
    pell_locker,
    memo,
    Location("area0", "Dock Lobby", room, shown=["doorClosed", "centralFanAnim", "screenOn"]),
    Solution(
        "area0-levers",
        levers,
        shown=["missingLever"],
        badges={f"lever {index}": str(step) for step, index in enumerate(LEVER_ORDER, 1)},
    ),
    Solution(
        "area0-abcPuzzle",
        terminal,
        shown=[f"button{letter}" for letter in DOOR_CODE],
        badges={f"key {letter}": "" for letter in DOOR_CODE},
    ),
]
