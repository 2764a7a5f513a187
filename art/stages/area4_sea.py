"""The lab's way out to sea: the console and its sonar, the wire panel, the inner door and the
airlock."""

from kit.creatures import manta, shark
from pictures.patch import save_picture
from pictures.pose import dim, show, turn
from pictures.props import UNLIT, Animation, Cutout, Hotspot, Overlay, Prop
from pictures.stage import OWN_SCRIPT, Stage, shared_script
from pictures.stills import Location
from pictures.swimmer import Swimmer
from rooms.lab import airlock as airlock_room
from rooms.lab.inner_door import DOOR_OPEN_DEGREES
from rooms.lab.panels import PANEL_BUTTONS, PANEL_LAMPS, SONAR_BUTTONS
from rooms.lab.room import lab
from rooms.lab.wire_panel import HOLDERS, WIRES
from stages.common import TAMSEL, Area, lit_key, thing

_AREA = Area("area4", lab, (OWN_SCRIPT, TAMSEL))
close_up = _AREA.close_up
way_to = _AREA.way_to

#: Where each wire is modelled, so that its picture can be laid in any holder.
_MODEL_HOLDER = 7
_WIRE_MARGIN_UNITS = 3
#: How far the door's wheel goes round, seen from the front.
WHEEL_DEGREES = 40

panels = close_up(
    "controlPanels",
    "control panels",
    [],
    props=[
        Swimmer("sharkAnim1", shark, "pane 1", length=0.8, heading=1),
        Swimmer("mantaRayAnim1", manta, "pane 2", length=0.6),
        Swimmer("mantaRayAnim2", manta, "pane 3", length=0.55, heading=1),
        *(
            Overlay("control", [show(f"panel lamp {n}")], reach=4, index=n, isControl=True)
            for n in range(1, PANEL_LAMPS + 1)
        ),
        *(
            Overlay("button", [show(f"panel button {n} lit")], reach=4, index=n, visual=UNLIT)
            for n in range(1, PANEL_BUTTONS + 1)
        ),
        Overlay("dictaphone", [show("charger dictaphone")], reach=8),
        Overlay("batteryLight", [show("charger lamp")], reach=6),
        thing(
            "window 2", "window", "Pell's instruments all face the same way. So does Pell's chair."
        ),
        thing("probe gauges", "gauges", "Past the end of the scale, all three. Straight down."),
        Hotspot(
            "probeButtons",
            [f"panel button {n}" for n in range(1, PANEL_BUTTONS + 1)],
            name="buttons",
            description="The probe's controls. Whatever they send down its cable, nothing answers.",
        ),
        lit_key("beep switch", "beep switch", reach=8, id="annoyingBeepsButton"),
        way_to("sonar", "sonar", "sonar", "lookAt", "controlPanels-radar"),
        way_to("charger", "charger", "charger", "lookAt", "controlPanels-chargingStation"),
    ],
)

radar = close_up(
    "controlPanels-radar",
    "radar",
    [],
    scripts=[OWN_SCRIPT],
    props=[
        *(
            Overlay("clue", [show(f"sonar echo {n}")], reach=6, index=n, visual=UNLIT)
            for n in range(1, SONAR_BUTTONS + 1)
        ),
        Overlay("pulse", [show("sonar pulse")], reach=4, visual=UNLIT),
        *(
            lit_key(f"sonar button {n}", f"button {n}", reach=14, index=n)
            for n in range(1, SONAR_BUTTONS + 1)
        ),
    ],
)


class _WireCutout(Cutout):
    """A wire alone, cut to a box that its outline alone decides, so that the holders can place
    it without waiting for its picture."""

    def __init__(self, colour):
        super().__init__(f"wire{colour.title()}", f"wire {colour}")

    def render(self, view, output):
        (patch,) = self._patches(view)
        region = _wire_region(view, self._part)
        path = f"{self.stem}.webp"
        save_picture(patch.cropped(region).pixels, output(path))
        return {"type": "texture", "path": path, **view.frame.placement(region), "alpha": 0}


def _wire_region(view, part):
    points = view.outline([part], [show(part)])
    return view.frame.region_around(points, _WIRE_MARGIN_UNITS)


class _WireHolder(Prop):
    """A holder, shown empty or holding any of the twelve wires. Wires of one colour look alike."""

    def __init__(self, index):
        super().__init__("slot", on=f"holder {index}", index=index, name="wire holder")
        self._holder = f"holder {index}"

    def _visual(self, view):
        x, y = view.pivot(self._holder).round(3).tolist()
        model_x, model_y = view.pivot(f"holder {_MODEL_HOLDER}")
        states = {"empty": {"type": "shape", "width": 1, "height": 1, "alpha": 0}}
        for colour in WIRES:
            place = view.frame.placement(_wire_region(view, f"wire {colour}"))
            place["x"] = round(place["x"] - model_x, 3)
            place["y"] = round(place["y"] - model_y, 3)
            picture = {"type": "texture", "path": f"wire{colour.title()}.webp", **place}
            for number in (1, 2, 3):
                states[f"{colour}{number}"] = picture
        return {"type": "states", "states": states, "x": x, "y": y}


wires = close_up(
    "wirePuzzle",
    "wire panel",
    [],
    scripts=[OWN_SCRIPT, shared_script("wires")],
    props=[
        *(_WireCutout(colour) for colour in WIRES),
        *(_WireHolder(index) for index in range(1, HOLDERS + 1)),
        Cutout("front", "wire front"),
        Cutout("screws", "wire screws"),
        Cutout(
            "cover",
            "wire cover",
            on="wire cover",
            name="cover",
            verb="open",
            description='"Plan: see window F." That\'s the window by tube station F, over in the '
            "Quarters.",
        ),
    ],
)

door = close_up(
    "door",
    "door",
    [],
    props=[
        Overlay("doorOnline", [show("door lamp online")], reach=20),
        Overlay("doorOfflineGlow", [show("door lamp glow")], reach=24),
        Overlay("open", [turn("inner door", z=DOOR_OPEN_DEGREES)], reach=24),
        Hotspot("door", ["doorway"], name="inner door", verb="open"),
        Overlay(
            "wheel",
            [turn("door wheel", y=WHEEL_DEGREES)],
            on="door wheel",
            reach=6,
            visual=UNLIT,
            name="wheel",
            verb="turn",
        ),
        way_to("wirePuzzle", "wire panel", "wire panel", "lookAt", "wirePuzzle"),
        # Pell's dictaphone on the stool, at the left of the doorway. Seen edge on it is thin, so
        # the stool under it leads there too.
        way_to(
            "dictaphoneNearDoor",
            ["stool dictaphone", "stool"],
            "dictaphone",
            "lookAt",
            "dictaphoneNearDoor",
        ),
    ],
)

_FLOODED = [
    show(f"water {len(airlock_room.WATER_LEVELS)}"),
    show("flood light"),
    dim("airlock lights", 0.35),
]
_INNER_OPEN = [turn("airlock inner door", z=airlock_room.INNER_OPEN_DEGREES)]


class _DoorInEitherPlace(Hotspot):
    """The inner door's leaf, which can be clicked where it swings to as well as where it shuts."""

    def _states(self):
        return [_INNER_OPEN]


airlock = Stage(
    "area4-airlock",
    airlock_room.airlock,
    "airlock",
    samples=24,
    scripts=[OWN_SCRIPT, shared_script("divingSuit")],
    props=[
        Swimmer("sharkAnim1", shark, "sea pane", length=0.9),
        Swimmer("mantaRayAnim1", manta, "sea pane", length=0.7, heading=1),
        Hotspot(
            "bigDoor",
            "sea door",
            name="sea door",
            description="Forty fathoms of sea on the other side, and a rope to follow.",
        ),
        Hotspot("opening", "sea pane", name="open sea", verb="goTo"),
        Overlay("wheelTurn", [turn("airlock door wheel", y=airlock_room.WHEEL_DEGREES)], reach=6),
        Hotspot("closedDoor", "airlock inner door", name="inner door", verb="open"),
        Overlay("rightDoorOpen", _INNER_OPEN, reach=24),
        _DoorInEitherPlace("actualDoor", "airlock inner door", name="inner door", verb="close"),
        Hotspot("doorGap", "inner doorway", name="lab", verb="goTo", stage="area4"),
        Animation(
            "waterAnim",
            [
                [show(f"water {n}"), *([show("flood light")] if n > 1 else [])]
                for n in range(1, len(airlock_room.WATER_LEVELS))
            ]
            + [_FLOODED],
            ticks=60,
            opaque=True,
        ),
        Animation(
            "doorAnim",
            [[turn("sea door", z=angle)] for angle in airlock_room.SEA_DOOR_ANGLES],
            over=_FLOODED,
            ticks=20,
        ),
        lit_key("flood button", "button", reach=8),
        lit_key("flood button", "button", reach=8, id="buttonUnderWater", over=_FLOODED),
        thing("rope", "rope", "Tied off by the sea door. It runs out towards the reef."),
        # The diver's breath, rising past the faceplate while the airlock is flooded.
        Prop(
            "diverBubbles",
            visual={"type": "emitter", "name": "diverBubbles", "x": 12.0, "y": 186.0, "z": 15},
        ),
    ],
)

PICTURES = [
    panels,
    radar,
    wires,
    door,
    airlock,
    Location("area4-controlPanels", "Control Panels", panels, shown=["batteryLight"]),
]
