"""Area 2's main room, the wardroom, and its close-ups."""

from dataclasses import replace

from pictures.haze import DAMP_AIR
from pictures.pose import dim, hide, move, show, turn
from pictures.props import UNLIT, Animation, Cutout, Hotspot, Overlay
from pictures.stage import OWN_SCRIPT, Stage, close_up_script, shared_script
from pictures.stills import Location
from kit.writing import written
from rooms.wardroom.fixtures import DRUM_FRAMES, LID_OPEN_DEGREES, drum_angle
from rooms.wardroom.furniture import CUSHIONS, PHONE_KEYS, STATIC_FRAMES, TAPE_FRAMES
from rooms.wardroom.papers import TAPE_STILLS as _STILLS
from rooms.wardroom.room import wardroom
from rooms.wardroom.menus import DRINKS, MENUS
from stages.common import (
    Area,
    lit_key,
    TAMSEL,
    battery_light,
    dictaphone_stage,
    thing,
    tube_station_stage,
)

#: The watch's hands are set in its own close-up, which alone draws them, so that no other view
#: shows a time that they no longer tell.
HANDS_AWAY = [hide("big hand"), hide("small hand")]
#: Lights that a close-up cannot see still take their share of its samples.
_UNSEEN_LIGHTS = [dim("room lights", 0), dim("fill light", 0), dim("ceiling lamp", 0)]
CLOSE_UP = [*_UNSEEN_LIGHTS, *HANDS_AWAY]
_TABLE_LIGHTS = [dim("tv glow", 0), show("table light")]
AT_TABLE = [*CLOSE_UP, *_TABLE_LIGHTS]
HATCH_OPEN = [turn("hatch lid", x=LID_OPEN_DEGREES), show("hatch shaft")]
WHEEL_ON = [show("valve wheel")]
#: The vending machine's hatch once it has let go of the disks.
DELIVERED = [show("hatch lit"), hide("jammed disks")]
WATCH = ["pocket watch", "watch face", "watch lid"]
_CARD = written("phoneCard")
_STICKER = written("vendingSticker")
_MEALS = ", ".join(_CARD["lines"][:-1]) + " and " + _CARD["lines"][-1]


_AREA = Area("area2", wardroom)
close_up = _AREA.close_up
way_to = _AREA.way_to


def tv_frames(prefix, parts, count):
    return [Overlay(f"{prefix}{n}", [show(f"{parts} {n}")], reach=6) for n in range(1, count + 1)]


def static_anim(id):
    frames = [[show(f"static {n}")] for n in range(1, STATIC_FRAMES + 1)]
    return Animation(id, frames, ticks=3, reach=6)


def tube_in_room(side, station):
    capsule = [show(f"{station} capsule")]
    return [
        Overlay(f"{side}TubeCapsule", capsule, reach=8),
        Overlay(f"{side}TubeGlowsticks", [*capsule, show(f"{station} glowsticks")], reach=8),
        Overlay(f"{side}TubeGlow", [show(f"{station} lamp")], reach=12),
    ]


#: The camera gone from its bracket, and the nut that held it.
CAMERA_TAKEN = [hide("camera"), hide("camera nut")]


room = Stage(
    "area2",
    wardroom,
    "room",
    haze=DAMP_AIR,
    samples=24,
    # What only the room's own view shows: the corridor through the door, the diver whole, the lamps.
    setting=[
        show("corridor beyond"),
        hide("doorway backing"),
        show("diver"),
        hide("sprawled diver"),
        show("wall lamps"),
        *HANDS_AWAY,
    ],
    scripts=[OWN_SCRIPT, TAMSEL, shared_script("capsule")],
    props=[
        Overlay("hatchOpen", [show("hatch shaft")], reach=10),
        # The lid goes up with its wheel on it, as the wheel was turned to open it.
        Overlay(
            "hatchLid",
            [turn("hatch lid", x=LID_OPEN_DEGREES), show("valve wheel turned")],
            reach=18,
        ),
        Overlay("wheel", [show("valve wheel")], reach=8),
        Overlay("paperCutout", [show("cut-out on drum")], reach=6),
        Overlay("cameraPluggedIn", [show("camera cable")], reach=8),
        Overlay("cameraUnplugged", [show("camera plug out")], reach=8),
        Overlay("cameraTaken", CAMERA_TAKEN, reach=8),
        Overlay("vendingLightOn", DELIVERED, reach=14),
        Overlay("vendingFloppyDisks", [show("delivered disks")], over=DELIVERED, reach=6),
        Overlay("lampOff", [show("lamp off")], reach=6),
        static_anim("staticAnim"),
        static_anim("staticAnimHatchOpen"),
        *tv_frames("tvAnim", "tape frame", TAPE_FRAMES),
        *(
            Overlay(f"tvAnim{n}HatchOpen", [show(f"tape frame {n}")], reach=6)
            for n in range(1, TAPE_FRAMES + 1)
        ),
        *tube_in_room("left", "station c"),
        *tube_in_room("right", "station d"),
        battery_light("tv dictaphone"),
        Overlay("playLight", [show("tv dictaphone play lamp")], reach=6),
        Overlay("playButton", [move("tv dictaphone play key", y=0.007)], reach=6),
        thing("door sign", "sign", "Back to the corridor. It's the only way I know."),
        thing("fan housing", "fan", "It turns. It's the most anyone here has managed lately."),
        Hotspot("door", "door", name="door", verb="walkThrough", stage="area1-corridorReverse"),
        way_to("tubeC", "station c", "tube station C", "lookAt", "tubeC"),
        way_to("tubeD", "station d", "tube station D", "lookAt", "tubeD"),
        way_to("paperClue", "plan", "plan", "read", "paperClue"),
        way_to("tv", ["tv", "recorder"], "television", "lookAt", "tv"),
        way_to("sofa", "sofa", "sofa", "lookAt", "sofa"),
        way_to("cylinderClue", ["drum", "drum cradle"], "drum", "lookAt", "cylinderClue"),
        way_to("phone", "phone", "telephone", "lookAt", "phone"),
        way_to("pocketWatch", WATCH, "pocket watch", "lookAt", "pocketWatch"),
        way_to(
            "vendingMachine",
            ["vending machine", "vending screen"],
            "vending machine",
            "lookAt",
            "vendingMachine",
        ),
        way_to(
            "ceiling", ["camera", "camera nut", "camera bracket"], "camera", "lookAt", "ceiling"
        ),
        Hotspot(
            "diver",
            "diver",
            name="diver",
            description="Sealed tight, and not moving. I can't see in, and I'm not sorry.",
        ),
        Hotspot("hatch", ["hatch", "spindle"], name="floor hatch", verb="lookAt"),
        Overlay(
            "boltCutters",
            [show("bolt cutters")],
            reach=8,
            on="bolt cutters",
            name="bolt cutters",
            verb="pickUp",
            inventoryID="boltCutters",
        ),
    ],
)

CEILING = [*CLOSE_UP, show("camera light")]


def camera_views(name, camera, props=()):
    return close_up(
        name,
        camera,
        CEILING,
        [
            Overlay("cameraPluggedIn", [show("camera cable")], reach=10),
            Overlay("cameraUnplugged", [show("camera plug out")], reach=10),
            # Its shadow falls well beyond it, on the beam and the wall.
            Overlay("cameraTaken", CAMERA_TAKEN, reach=160),
            Hotspot(
                "camera",
                ["camera", "camera bracket"],
                name="camera",
                description="It's watching the room. Nobody told it the show was over.",
            ),
            # In front of the camera, so that the ways closer take the click.
            *props,
        ],
    )


ceiling = camera_views(
    "ceiling",
    "ceiling",
    [
        thing("vent", "vent", "Warm air, and a smell of frying. Somebody down there cooks."),
        way_to("cameraView", "camera", "camera", "lookAt", "ceiling-camera"),
        # The rod and its plate as well as the nut, which alone is too small to find.
        way_to(
            "bracket",
            ["camera nut", "camera bracket"],
            "bracket",
            "lookAt",
            "ceiling-camera-camera",
        ),
    ],
)
ceiling_camera = camera_views("ceiling-camera", "camera")

camera_close = close_up(
    "ceiling-camera-camera",
    "camera close",
    [*CEILING, show("camera cable"), show("camera nut light")],
    [
        Overlay("unplugged", [show("camera plug out")], reach=10),
        Overlay("taken", CAMERA_TAKEN, reach=14),
        Overlay("fanAnim", [hide("camera"), turn("fan blades", y=45)], reach=4),
        Hotspot(
            "camera",
            "camera",
            name="camera",
            description="Bolted on. The nut wants a spanner, not fingers.",
        ),
        Hotspot("nut", "camera nut", name="nut", verb="lookAt"),
        Hotspot("plug", ["camera plug"], name="plug", verb="remove"),
    ],
)

_DRUM_TURNS = [[turn("drum", x=-drum_angle(frame))] for frame in range(1, DRUM_FRAMES + 1)]

cylinder_clue = close_up(
    "cylinderClue",
    "drum",
    [*CLOSE_UP, show("drum light")],
    [
        thing(
            "drum cradle",
            "plate",
            "Bathroom lock, reminder drum. Fit the reading mask from the lobby.",
        ),
        Animation("anim", _DRUM_TURNS, ticks=2, reach=10, on="drum", name="drum"),
        Overlay("paper", [show("cut-out on drum")], reach=6, see_through=True),
        Overlay(
            "button",
            [show("drum button lit")],
            reach=6,
            on="drum button",
            visual=UNLIT,
            name="button",
            verb="press",
        ),
    ],
)

_FLOOR = [*CLOSE_UP, dim("tv glow", 0), show("hatch light")]

floor_hatch = close_up(
    "floorHatch",
    "hatch",
    _FLOOR,
    [
        thing("hatch sign", "sign", "The laboratory. Every station has one, and it's always down."),
        Hotspot(
            "spindle",
            ["spindle", "hatch"],
            name="spindle",
            description="A bare square spindle. The wheel's gone walkabout.",
        ),
        Overlay("wheel", WHEEL_ON, reach=10, on="valve wheel", name="valve wheel", verb="turn"),
        Overlay("wheelTurned", [show("valve wheel turned")], reach=10),
    ],
    [OWN_SCRIPT, TAMSEL],
)

open_hatch = close_up(
    "floorHatch-open",
    "open hatch",
    [*_FLOOR, *HATCH_OPEN, show("valve wheel turned")],
    [
        thing("hatch sign", "sign", "The laboratory. Every station has one, and it's always down."),
        Hotspot("hatch", "hatch", name="ladder", verb="climbDown"),
    ],
)

phone = close_up(
    "phone",
    "phone",
    AT_TABLE,
    [
        Overlay("hatchOpen", HATCH_OPEN, reach=10),
        thing(
            "phone card",
            "card",
            f"\"{_CARD['title']}\", and two empty boxes each for {_MEALS}. "
            "A number I'm meant to find.",
        ),
        way_to("buttons", ["phone", "receiver"], "telephone", "use", "phone-buttons"),
        way_to("pocketWatch", WATCH, "pocket watch", "lookAt", "pocketWatch"),
    ],
)

phone_buttons = close_up(
    "phone-buttons",
    "keypad",
    AT_TABLE,
    [
        thing("phone card", "card", f"Two boxes each for {_MEALS}. Six digits, then."),
        *(
            lit_key(f"phone key {key}", key, reach=4, value=key, index=place)
            for place, key in enumerate("".join(PHONE_KEYS), 1)
        ),
    ],
)


def hand(size, index):
    part = f"{size} hand"
    options = {"name": part, "verb": "turn", "size": size, "index": index}
    return Cutout("hand", part, turns=True, on=part, **options)


pocket_watch = close_up(
    "pocketWatch",
    "watch",
    [*_UNSEEN_LIGHTS, *_TABLE_LIGHTS],
    [
        thing("watch lid", "lid", "To E. Lusk, ship's cook. Never late with a meal."),
        # The lamp itself is out of sight, but not its light, which falls on the whole view: the
        # picture of it out is the whole frame, so that no edge of it shows as the lamp flickers.
        Overlay("lampOff", [dim("lamp light", 0), show("watch face")], reach=800, opaque=True),
        thing("watch face", "watch", "Two rings of digits, inked inside the hours."),
        hand("small", 1),
        hand("big", 2),
    ],
)

SOFA = [*CLOSE_UP, show("sofa light")]


def cushion(name, index):
    part = f"{name} cushion"
    return [
        Overlay(
            "liftedCushion",
            [hide(part), show(f"{part} lifted")],
            reach=20,
            on=f"{part} lifted",
            name="cushion",
            verb="putDown",
            cushion=name,
            index=index,
        ),
        Hotspot("cushion", part, name="cushion", verb="lift", cushion=name, index=index),
    ]


sofa = close_up(
    "sofa",
    "sofa",
    SOFA,
    [
        thing("sofa", "sofa", "Sat in so long it remembers everyone, and keeps what they drop."),
        Overlay(
            "token",
            [show("left find")],
            reach=4,
            on="left find",
            name="token",
            verb="pickUp",
            inventoryID="token",
        ),
        way_to("clue", "middle find", "napkin", "read", "sofa-clue"),
        thing("right find", "biscuit", "Half a biscuit. The other half is someone's alibi."),
        *(prop for index, name in enumerate(CUSHIONS, 1) for prop in cushion(name, index)),
        way_to("dictaphone", "sofa dictaphone", "dictaphone", "lookAt", "sofa-dictaphone5"),
        battery_light("sofa dictaphone"),
        Overlay("playLight", [show("sofa dictaphone play lamp")], reach=6),
        Overlay("playButton", [move("sofa dictaphone play key", y=0.007)], reach=6),
    ],
)

napkin = close_up(
    "sofa-clue",
    "napkin",
    [*SOFA, hide("middle cushion")],
    [thing("middle find", "napkin", "Big Orange's number, not written down. Except in riddles.")],
    [close_up_script("area2-sofa", sound="generic-paper")],
)

plan = close_up(
    "paperClue",
    "plan",
    [*CLOSE_UP, show("plan light")],
    [thing("plan", "plan", "Renwick's rounds: one key for every padlock on the way.")],
    [close_up_script("area2", sound="generic-paper")],
)

tv = close_up(
    "tv",
    "tv",
    [*CLOSE_UP, show("tv light")],
    [
        thing(
            "recorder label",
            "label",
            f"\"{written('recorderLabel')['lines'][0]}\" Renwick, minding his evidence.",
        ),
        static_anim("static"),
        Animation("clue", [[show(f"tape frame {n}")] for n in range(1, TAPE_FRAMES + 1)], reach=4),
        *(
            Overlay("fakeClue", [show(f"tape still {n}")], reach=4, index=n)
            for n in range(1, len(_STILLS) + 1)
        ),
        Hotspot("tv", "tv", name="television", verb="lookAt"),
        way_to("dictaphone", "tv dictaphone", "dictaphone", "lookAt", "tv-dictaphone4"),
        battery_light("tv dictaphone"),
        Overlay("playLight", [show("tv dictaphone play lamp")], reach=6),
        Overlay("playButton", [move("tv dictaphone play key", y=0.007)], reach=6),
    ],
)

VENDING = [*CLOSE_UP, show("vending light")]

vending = close_up(
    "vendingMachine",
    "vending",
    VENDING,
    [
        thing(
            "vending machine",
            "vending machine",
            "Big Orange. It sells set meals, one course at a time.",
        ),
        # Behind the machine's own parts, which the telephone's cord reaches.
        thing(
            "phone",
            "telephone",
            "The telephone, over on the side table. Big Orange is only a call away.",
        ),
        thing(
            "pocket watch",
            "pocket watch",
            "Lusk's watch, on its stand. From here it's just a shine.",
        ),
        thing("set meals", "set meals", "Three set meals, course by course, with arrows."),
        thing(
            "vending window",
            "window",
            "Crisps, chocolate and cans on their coils. The panel sells none of them.",
        ),
        thing("vending sticker", "sticker", f"\"{_STICKER['lines'][0]}\" Big Orange's sticker."),
        thing("jammed disks", "disks", "Two disks, jammed above the hatch. It won't give them up."),
        way_to("screen", "vending screen", "screen", "use", "vendingMachine-screen"),
        # Once the order is right the disks have dropped, so the lit hatch no longer shows them jammed.
        Overlay("hatchLight", DELIVERED, reach=14),
        Overlay(
            "hatchDisks",
            [show("delivered disks")],
            over=DELIVERED,
            reach=8,
            on="delivered disks",
            name="disks",
            verb="pickUp",
        ),
    ],
    [OWN_SCRIPT, TAMSEL],
)

vending_screen = close_up(
    "vendingMachine-screen",
    "vending screen",
    VENDING,
    [
        *(
            Overlay(
                "button",
                [show(f"drink {drink} lit")],
                reach=4,
                on=f"drink {drink} lit",
                visual=UNLIT,
                name=drink,
                verb="press",
                command="drink",
                value=drink,
                index=index,
            )
            for index, drink in enumerate(DRINKS, 1)
        ),
        *(
            Overlay(
                "button",
                [show(f"number {number} lit")],
                reach=4,
                # The word beside the button, or the dish over it, presses it too.
                on=[f"number {number} lit", f"menu word {number}"],
                visual=UNLIT,
                name=str(number),
                verb="press",
                command=number,
                index=len(DRINKS) + number,
            )
            for number in (1, 2, 3)
        ),
        *(
            Overlay("section", [show(f"menu {menu}")], reach=4, menu=menu, index=index)
            for index, menu in enumerate(MENUS, 1)
        ),
        *(Overlay("light", [show(f"order light {n}")], reach=4, index=n) for n in range(1, 11)),
    ],
)


def labelled_dictaphone(name, dictaphone, tape, back, hand):
    """A dictaphone whose tape's label can be read on its own, in front of the machine."""
    stage = dictaphone_stage(name, wardroom, dictaphone, tape, f"area2-{back}", CLOSE_UP)
    label = thing(
        f"{dictaphone} tape label", "label", f'"{tape}", in {hand}. Tape {tape}.', "label"
    )
    return replace(stage, props=[*stage.props, label])


PICTURES = [
    room,
    ceiling,
    ceiling_camera,
    camera_close,
    cylinder_clue,
    floor_hatch,
    open_hatch,
    phone,
    phone_buttons,
    pocket_watch,
    sofa,
    napkin,
    plan,
    tv,
    vending,
    vending_screen,
    # Its lamp is an old one, which shines in the picture behind a dark cover.
    tube_station_stage("area2-tubeC", wardroom, "station c", CLOSE_UP, lamp_lit=True),
    tube_station_stage("area2-tubeD", wardroom, "station d", CLOSE_UP),
    labelled_dictaphone("area2-tv-dictaphone4", "tv dictaphone", 4, "tv", "big stencilled figures"),
    labelled_dictaphone("area2-sofa-dictaphone5", "sofa dictaphone", 5, "sofa", "Pell's typing"),
    Location("area2", "Wardroom", room, shown=["staticAnim"]),
    Location("area2-sofa", "Sofa", sofa),
    Location("area2-vendingMachine", "Vending Machine", vending),
]
