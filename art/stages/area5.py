"""Area 5, the reef and the ship: the way out along the rope, and Ossel's homecoming."""

from pictures.haze import DAMP_AIR, DEEP_WATER, Haze
from pictures.pose import dim, hide, show
from pictures.props import UNLIT, Animation, Hotspot, Overlay
from pictures.stage import OWN_SCRIPT, Stage, shared_script
from pictures.stills import Location
from rooms.reef.room import reef
from rooms.ship.room import BREATHS, IRIS_RINGS, OSSEL_ROAD, ship
from stages.common import CLOSE_UP_SAMPLES, TAMSEL, thing

#: The ship's warm, close air: a glow round every light, and murk where none reaches.
_SHIP_AIR = Haze(0.05, (0.05, 0.06, 0.045), (0.006, 0.004, 0.01), (0.01, 0.006, 0.014))
#: What the throat and the iris cannot see of the chamber beyond.
_CHAMBER_UNSEEN = [dim("vault lights", 0), dim("pods 0", 0), dim("home", 0)]
#: The iris's rings, lit one by one as they call, and then all at once.
_CALL = [[show(f"iris ring {n}") for n in range(1, lit + 1)] for lit in range(IRIS_RINGS + 1)]
_OPEN = [hide("iris"), show("iris open")]
#: The shut iris and the gold rings round it, which are what a player reaches for.
_IRIS_AND_RINGS = ["iris", f"iris ring {IRIS_RINGS}"]
#: The chamber breathes in over 25 frames, and the script breathes it out again.
_BREATH_FRAMES = 25

mid = Stage(
    "area5-inWater-mid",
    reef,
    "plates",
    haze=DEEP_WATER,
    samples=20,
    # Out in the sea, but the first place of the reef.
    scripts=[shared_script("closeUp", area="area5", back="area4-airlock")],
    props=[
        thing("plates", "plates", "Not rock. Smooth, overlapping, and very slightly warm."),
        thing(
            "anchor bolt",
            "anchor bolt",
            "One of ours. The plate is puckered round it, like skin round a splinter.",
        ),
        thing("rope", "guide rope", "Renwick's rope. It goes towards the light, so I shall too."),
        Hotspot(
            "opening",
            "arch glow",
            name="glow",
            verb="goTo",
            stage="area5-inWater-shipEntrance",
        ),
    ],
)

dome = Stage(
    "area5-inWater-shipEntrance",
    reef,
    "dome",
    haze=DEEP_WATER,
    samples=20,
    props=[
        thing(
            "dome",
            "dome",
            "Thirty metres of shell, and not a join in it. The whorl closes at the top like a fist.",
        ),
        Hotspot("opening", "arch", name="steps", verb="climbUp"),
    ],
)

throat = Stage(
    "area5-shipEntrance-topOfSteps",
    ship,
    "throat",
    haze=_SHIP_AIR,
    samples=20,
    setting=[hide("beyond"), *_CHAMBER_UNSEEN],
    props=[
        Overlay("back2", [show("veins lit")], reach=40),
        # Once it has let Ossel in, the iris stands open, lit from the chamber beyond.
        Overlay("irisOpen", _OPEN, over=[show("beyond")], reach=30),
        thing(
            "throat", "ribs", "Ribbed like a throat, and warm. I am trying not to think about it."
        ),
        Hotspot("opening", _IRIS_AND_RINGS, name="iris", verb="goTo", stage="area5-shipEntrance"),
    ],
)

iris = Stage(
    "area5-shipEntrance",
    ship,
    "iris",
    haze=_SHIP_AIR,
    samples=24,
    setting=_CHAMBER_UNSEEN,
    scripts=[OWN_SCRIPT, TAMSEL],
    props=[
        Animation(
            "doorAnim",
            [*_CALL, [*_CALL[-1], show("iris ring light")], _CALL[-1], *_CALL[::-1]],
            ticks=9,
            reach=30,
        ),
        Animation(
            "alienAnim",
            [[show(f"ossel {n}"), show("iris ring 5")] for n in range(1, len(OSSEL_ROAD) + 1)],
            ticks=14,
            reach=20,
        ),
        Animation("flashAnim", [[show("flash")], [show("afterglow")]], ticks=8, reach=400),
        Overlay("doorOpen", _OPEN, visual=UNLIT, reach=30),
        Overlay("doorOpen2", [show("beyond")], over=_OPEN, visual=UNLIT, opaque=True, reach=400),
        Hotspot(
            "iris",
            _IRIS_AND_RINGS,
            name="iris",
            description="Five rings, like the lid of his jar. Somebody has been expecting him.",
        ),
        Hotspot("door", "iris open", name="iris", verb="walkThrough", stage="area5-mainRoom"),
    ],
)

chamber = Stage(
    "area5-mainRoom",
    ship,
    "chamber",
    haze=_SHIP_AIR,
    samples=28,
    setting=[show("beyond"), show("iris open"), hide("iris"), dim("throat lights", 0)],
    scripts=[OWN_SCRIPT, TAMSEL],
    props=[
        Animation(
            "backAnim",
            [
                [hide("pods 0"), show(f"pods {frame * BREATHS // _BREATH_FRAMES}")]
                for frame in range(_BREATH_FRAMES)
            ],
            ticks=5,
            reach=30,
        ),
        Overlay("torchFlicker", [show("torch beam")], reach=40),
        Overlay("dictaphoneTaken", [hide("pell dictaphone")], reach=6),
        Overlay(
            "dictaphoneTakenTorchOff",
            [hide("pell dictaphone")],
            over=[show("torch beam")],
            reach=6,
        ),
        thing(
            "pods",
            "pods",
            "Five of them, asleep in amber. Chef's hat, mug, a straight back, and two holding hands.",
        ),
        thing(
            "eye",
            "eye",
            "She's looking at me. Not unkindly. Under her eye, something small and gold.",
        ),
        thing(
            "home",
            "gold light",
            "Ossel, tucked in under her eye and glowing like a night light. Home, then.",
        ),
        Hotspot(
            "torch",
            ["torch", "pell dictaphone", "pell bag"],
            name="torch",
            verb="lookAt",
            stage="area5-mainRoom-torch",
        ),
    ],
)

torch = Stage(
    "area5-mainRoom-torch",
    ship,
    "torch",
    haze=_SHIP_AIR,
    samples=CLOSE_UP_SAMPLES,
    setting=[
        show("beyond"),
        hide("pell dictaphone"),
        hide("torch beam"),
        dim("throat lights", 0),
    ],
    props=[
        # The beam lights much of the floor: its picture is the whole frame, so that no edge shows.
        Overlay("torchFlicker", [show("torch beam")], reach=800),
        Overlay("dictaphone", [show("pell dictaphone")], reach=8),
        Overlay(
            "dictaphoneTorchFlicker",
            [show("pell dictaphone")],
            over=[show("torch beam")],
            reach=8,
        ),
        thing("pell bag", "bag", "Pell's bag, packed for an afternoon. He stayed rather longer."),
        thing(
            "torch",
            "torch",
            "Pell's torch, pointed at his dictaphone, which is his idea of a note.",
        ),
        Hotspot(
            "dictaphoneItem",
            "pell dictaphone",
            name="Pell's dictaphone",
            verb="pickUp",
        ),
    ],
)

PICTURES = [
    mid,
    dome,
    throat,
    iris,
    chamber,
    torch,
    Location("area5-inWater-mid", "The Reef", mid),
    Location("area5-mainRoom", "The Ship", chamber, shown=["torchFlicker"]),
]
