"""Area 3's corridor, from the mess to the bunk room and the bathroom, and their close-ups."""

from pictures.haze import DAMP_AIR
from pictures.pose import dim, hide, show, turn
from pictures.props import Animation, Cutout, Hotspot, Overlay, States
from pictures.stills import Location
from pictures.stage import OWN_SCRIPT, Stage, close_up_script, shared_script
from rooms.quarters.bathroom import bathroom
from rooms.quarters.bunk_room import TUBES, bunk_room
from rooms.quarters.corridor import BUTTONS, COG_FRAMES, DIALS, SLOTS, SYMBOLS, corridor
from stages.common import (
    CLOSE_UP_SAMPLES,
    TAMSEL,
    Area,
    battery_light,
    dictaphone_props,
    lit_key,
    thing,
)

BUNK_DOOR_OPEN = [turn("bunk door", z=-70)]
BATH_DOOR_OPEN = [turn("bath door", z=-70)]

_AREA = Area("area3", corridor, (OWN_SCRIPT, TAMSEL))
close_up = _AREA.close_up
way_to = _AREA.way_to


def pickup(id, changes, part, name, item, reach=4, **options):
    """Something lying in the picture until it is taken."""
    return Overlay(
        id, changes, reach=reach, on=part, name=name, verb="pickUp", inventoryID=item, **options
    )


def padlocks():
    return [
        Overlay(
            f"padlock{n}",
            [show(f"padlock {n}")],
            reach=6,
            on=f"padlock {n}",
            name="padlock",
            description=description,
        )
        for n, description in enumerate(
            (
                "A pillow, stamped in the brass. Someone's bed.",
                "A joystick. Somebody's idea of a joke, or a clue.",
                "A pool ball, an eight.",
                "A pot with steam coming off it. Lusk's mark.",
            ),
            1,
        )
    ]


room = Stage(
    "area3-corridor",
    corridor,
    "corridor",
    haze=DAMP_AIR,
    samples=20,
    scripts=[OWN_SCRIPT, TAMSEL],
    props=[
        Overlay("bedroomDoorOpen", BUNK_DOOR_OPEN, reach=20),
        Overlay("otherDoorOpen", BATH_DOOR_OPEN, reach=20),
        Overlay("camera", [show("gap camera")], reach=4),
        Overlay("boxOpen", [show("lock box lid open")], reach=8),
        pickup(
            "wheel",
            [show("lock box wheel")],
            "lock box wheel",
            "wheel",
            "wheel",
            over=[show("lock box lid open")],
        ),
        Overlay(
            "lockBox",
            [show("lock box lid"), show("lock box wheel flat")],
            reach=6,
            on="lock box lid",
            name="lock box",
            verb="open",
        ),
        *padlocks(),
        Hotspot("bedroomDoor", "bunk door", name="bunk-room door", verb="open"),
        Hotspot("otherDoor", "bath door", name="bathroom door", verb="open"),
        thing(
            "bath rota",
            "rota",
            "Lusk's bath rota. Ossel, six to seven, sacred. Everyone else, ask.",
        ),
        way_to("cogPuzzle", "cog lock", "cog lock", "use", "corridor-cogPuzzle"),
        way_to("cryptexLock", "cryptex lock", "cryptex", "use", "corridor-cryptexLock"),
        way_to(
            "perspectivePuzzle",
            ["mobile", "mobile label", "gap bracket"],
            "alcove",
            "lookAt",
            "corridor-perspectivePuzzle",
        ),
    ],
)

AT_THE_DOORS = [dim("alcove light", 0), dim("corridor fill", 0.4), show("far end light")]
IN_THE_ALCOVE = [dim("corridor fill", 0.5)]


def dial(number):
    """A dial of the cryptex, which a click turns on to its next symbol."""
    return States(
        "symbol",
        {n: [show(f"dial {number} symbol {n}")] for n in range(1, len(SYMBOLS) + 1)},
        reach=3,
        on=f"dial {number} window",
        name="dial",
        verb="turn",
        index=number,
    )


cryptex = close_up(
    "corridor-cryptexLock",
    "cryptex",
    AT_THE_DOORS,
    [
        *(dial(n) for n in range(1, DIALS + 1)),
        # The door swung open takes the whole lock, dials and all, out of the picture.
        Overlay("unlocked", BATH_DOOR_OPEN, reach=20),
    ],
)


def cog_frames():
    first = [hide("cogs 1")]
    return [[*(first if n > 1 else []), show(f"cogs {n}")] for n in range(1, COG_FRAMES + 1)]


cogs = close_up(
    "corridor-cogPuzzle",
    "cog lock",
    AT_THE_DOORS,
    [
        Animation("anim", cog_frames(), ticks=7, reach=6),
        *(lit_key(f"cog button {n}", "button", 6, index=n) for n in range(1, BUTTONS + 1)),
        *(Cutout("slider", f"cog float {n}", turns=True, index=n) for n in range(1, SLOTS + 1)),
    ],
)

alcove = close_up(
    "corridor-perspectivePuzzle",
    "alcove",
    IN_THE_ALCOVE,
    [
        Overlay("camera", [show("gap camera")], reach=4),
        # The bracket and the lead sit back in the duct, out of sight from here; the camera, once
        # mounted, fills the opening that a player points at.
        way_to(
            "gap",
            ["gap bracket", "gap lead", "gap camera"],
            "gap",
            "lookAt",
            "corridor-perspectivePuzzle-higher",
        ),
        thing("mobile", "mobile", "Floats, rods and bits of wire. Modern art, I'm told."),
        thing(
            "mobile label",
            "label",
            "'Best seen from somewhere your head won't fit.' Something with one eye, then.",
        ),
    ],
)

AT_THE_GAP = [*IN_THE_ALCOVE, show("gap light")]

gap = close_up(
    "corridor-perspectivePuzzle-higher",
    "gap",
    AT_THE_GAP,
    [
        thing(
            "gap bracket",
            "bracket",
            "An empty camera bracket, its bolts waiting. It points straight at the mobile.",
        ),
        thing("gap lead", "lead", "A lead, labelled 'TO MESS MONITOR'. Plugged in, going nowhere."),
    ],
    scripts=[OWN_SCRIPT],
)

gap_camera = close_up(
    "corridor-perspectivePuzzle-higher-camera",
    "gap",
    [*AT_THE_GAP, show("gap camera")],
    [
        thing(
            "gap camera",
            "camera",
            "The wardroom's camera, now staring at a mobile. I hope the mess enjoys it.",
        ),
    ],
    scripts=[close_up_script("area3-corridor-perspectivePuzzle")],
)

_BATHROOM = Area("area3", bathroom)

bath_room = _BATHROOM.close_up(
    "corridor-rightRoom",
    "bathroom",
    [],
    [
        pickup(
            "wire",
            [show("washing line"), hide("fallen socks")],
            "washing line",
            "washing line",
            "wire2",
            reach=8,
        ),
        thing("toothbrushes", "toothbrushes", "Five toothbrushes. One of them is very small."),
        thing("mirror", "mirror", "I look like someone who's been underwater for a week."),
        thing("ramp", "baking tray", "A baking tray, propped against the bath. A ramp, for him."),
        _BATHROOM.way_to("bath", "bath", "bath", "lookAt", "corridor-rightRoom-bath"),
        thing("bath notice", "notice", "A notice over the bath. Even from here it looks firm."),
    ],
    scripts=[close_up_script("area3-corridor")],
)

bath = _BATHROOM.close_up(
    "corridor-rightRoom-bath",
    "bath",
    [dim("bathroom light", 0.4), show("bath light")],
    [
        thing("bath notice", "notice", "Ossel's bath, six to seven. Nobody pulls the plug."),
        thing("rubber duck", "rubber duck", "A rubber duck, for company. His, I expect."),
        pickup("spanner", [show("bath spanner")], "bath spanner", "spanner", "spanner", reach=6),
    ],
    scripts=[close_up_script("area3-corridor-rightRoom")],
)

_BUNKS = Area("area3", bunk_room)
BACK_TO_BUNKS = [close_up_script("area3-corridor-bedroom")]
CLOSE_TO_BUNKS = [dim("bunk room light", 0.3), show("close light")]
AT_THE_TUBES = [dim("bunk room light", 0.3), dim("bunk lamp", 0), show("tubes light")]


def hatch_views(up_close=True):
    """The hatch behind the tubes: open, with or without its wire, its lamps lit or not. Its wire
    is taken up close; from across the room the open hatch leads there."""
    door = [turn("hatch door", z=-100)]
    lit = [show("hatch lamps"), show("hatch glow")]
    wire = [show("hatch wire")]
    hidden = {"isVisible": False}
    if up_close:
        pick = {"on": "hatch wire", "name": "wire", "verb": "pickUp", "inventoryID": "wire8"}
    else:
        stage = "area3-corridor-bedroom-zodiacPuzzle"
        pick = {
            "on": ["hatch door", "hatch wire"],
            "name": "hatch",
            "verb": "lookAt",
            "stage": stage,
        }
    return [
        Overlay("hatchOpenLights", [*door, *lit], reach=12, visual=hidden),
        Overlay("hatchOpenNoLights", door, reach=12, visual=hidden),
        Overlay("hatchOpenWireLights", [*door, *lit, *wire], reach=12, visual=hidden, **pick),
        Overlay("hatchOpenWireNoLights", [*door, *wire], reach=12, visual=hidden, **pick),
    ]


def liquids():
    return [Cutout("liquid", f"liquid {n}", turns=True, index=n) for n in range(1, TUBES + 1)]


bedroom = Stage(
    "area3-corridor-bedroom",
    bunk_room,
    "bunk room",
    samples=20,
    haze=DAMP_AIR,
    scripts=[OWN_SCRIPT, TAMSEL],
    props=[
        *liquids(),
        *hatch_views(up_close=False),
        battery_light("bunk dictaphone"),
        _BUNKS.way_to("bed", "lower bunk", "lower bunk", "lookAt", "corridor-bedroom-bed"),
        _BUNKS.way_to("topBunk", "top bunk", "top bunk", "lookAt", "corridor-bedroom-topBunk"),
        _BUNKS.way_to("paint", "mural", "mural", "lookAt", "corridor-bedroom-paint"),
        _BUNKS.way_to(
            "zodiacPuzzle",
            [f"{thing} {n}" for thing in ("tube", "zodiac button") for n in range(1, TUBES + 1)],
            "tubes",
            "lookAt",
            "corridor-bedroom-zodiacPuzzle",
        ),
    ],
)

bed = Stage(
    "area3-corridor-bedroom-bed",
    bunk_room,
    "lower bunk",
    setting=[*CLOSE_TO_BUNKS, show("bunk dictaphone light")],
    samples=CLOSE_UP_SAMPLES,
    scripts=[*BACK_TO_BUNKS, shared_script("dictaphone", recording=8)],
    props=[
        thing("snapshot", "photograph", "A photograph of the mural, tucked in by the slats."),
        thing("magazine", "magazine", "Horoscopes. Lusk's, by the fold in the spine."),
        *dictaphone_props("bunk dictaphone"),
    ],
)

top_bunk = _BUNKS.close_up(
    "corridor-bedroom-topBunk",
    "top bunk",
    CLOSE_TO_BUNKS,
    [
        thing(
            "diving knife",
            "diving knife",
            "A new diving knife with a bow on it, 'For Marit'. Farrow never got to give it.",
        ),
        pickup("key", [show("bunk key")], "bunk key", "key", "key1"),
        _BUNKS.way_to("book", "star book", "book", "read", "corridor-bedroom-topBunk-book"),
    ],
    scripts=BACK_TO_BUNKS,
)

star_book = _BUNKS.close_up(
    "corridor-bedroom-topBunk-book",
    "star book",
    CLOSE_TO_BUNKS,
    [thing("star book", "book", "Seven signs, each with its stars joined up like a dot-to-dot.")],
    scripts=[close_up_script("area3-corridor-bedroom-topBunk")],
)

paint = _BUNKS.close_up(
    "corridor-bedroom-paint",
    "mural",
    [],
    [
        thing(
            "mural", "mural", "Lusk's sea. Seven lines of it, and a tin of grey across the middle."
        )
    ],
    scripts=BACK_TO_BUNKS,
)

zodiac = _BUNKS.close_up(
    "corridor-bedroom-zodiacPuzzle",
    "tubes",
    AT_THE_TUBES,
    [
        *liquids(),
        *hatch_views(),
        *(
            Hotspot("tube", f"tube {n}", name="tube", verb="press", index=n)
            for n in range(1, TUBES + 1)
        ),
        *(lit_key(f"zodiac button {n}", "button", 4, index=n) for n in range(1, TUBES + 1)),
    ],
    scripts=[OWN_SCRIPT, TAMSEL],
)

PICTURES = [
    room,
    cryptex,
    cogs,
    alcove,
    gap,
    gap_camera,
    bath_room,
    bath,
    bedroom,
    bed,
    top_bunk,
    star_book,
    paint,
    zodiac,
    Location(
        "area3-corridor",
        "Berths",
        room,
        shown=["lockBox", "padlock1", "padlock2", "padlock3", "padlock4"],
    ),
    Location("area3-corridor-bedroom", "Bunk room", bedroom),
    Location("area3-corridor-rightRoom", "Bathroom", bath_room),
]
