"""Props and stages that several areas have."""

from kit.pneumatic import LEVER_THROW_DEGREES
from pictures.pose import hide, move, show, turn
from pictures.props import UNLIT, Animation, Hotspot, Overlay
from pictures.stage import OWN_SCRIPT, Stage, close_up_script, shared_script

TAMSEL = shared_script("tamsel")

#: Samples for a close-up: it sees less of the room, and its light is simpler.
CLOSE_UP_SAMPLES = 14


class Area:
    """The stages of one area seen in one room: their names begin with the area's."""

    def __init__(self, area, room, scripts=(OWN_SCRIPT,)):
        self.area = area
        self.room = room
        self.scripts = scripts

    def close_up(self, name, camera, setting, props, scripts=None, **options):
        return Stage(
            f"{self.area}-{name}",
            self.room,
            camera,
            props,
            self.scripts if scripts is None else scripts,
            setting,
            samples=CLOSE_UP_SAMPLES,
            **options,
        )

    def way_to(self, id, on, name, verb, stage):
        return Hotspot(id, on, name=name, verb=verb, stage=f"{self.area}-{stage}")


#: How far the capsule has risen in each frame of its launch, in metres. The last is out of sight.
_LAUNCH = (0, 0.04, 0.12, 0.22, 0.3)


def thing(part, name, description, id=None):
    """Something that is only there to be looked at."""
    first, *others = part.split()
    id = id or first + "".join(word.title() for word in others)
    return Hotspot(id, part, name=name, description=description)


def battery_light(dictaphone):
    return Overlay("batteryLight", [show(f"{dictaphone} battery")], reach=14)


def dictaphone_props(dictaphone):
    """What the script "dictaphone" expects, for a model of that name."""
    return [
        battery_light(dictaphone),
        Overlay("playLight", [show(f"{dictaphone} play lamp")], reach=14),
        Overlay("playButton", [move(f"{dictaphone} play key", y=0.007)], reach=14),
        Hotspot("dictaphone", dictaphone),
    ]


def dictaphone_stage(name, room, dictaphone, recording, back, setting=(), props=()):
    return Stage(
        name,
        room,
        dictaphone,
        setting=[*setting, show(f"{dictaphone} light")],
        scripts=[close_up_script(back), shared_script("dictaphone", recording=recording)],
        props=[*props, *dictaphone_props(dictaphone)],
        samples=CLOSE_UP_SAMPLES,
    )


def tube_station_props(station, lamp_lit=False):
    """What a `TubeStation` expects, for a model of that name. Its lamp is a lit "glow" over the
    picture, or with `lamp_lit` an unlit "noGlow" over a picture in which it shines."""
    capsule = f"{station} capsule"

    def launch(id, *contents):
        frames = [[show(capsule), *contents, move(capsule, z=height)] for height in _LAUNCH]
        return Animation(id, frames, ticks=4, reach=12)

    return [
        thing(
            station, "tube station", "A pneumatic tube. Capsule in, lever down, and hope.", "tube"
        ),
        (
            Overlay("noGlow", [hide(f"{station} lamp")], reach=24)
            if lamp_lit
            else Overlay("glow", [show(f"{station} lamp")], reach=24)
        ),
        Overlay("leverDown", [turn(f"{station} lever", x=LEVER_THROW_DEGREES)], reach=30),
        launch("tubeAnim"),
        launch("glowsticks", show(f"{station} glowsticks")),
        Hotspot("capsule", f"{station} chamber", name="capsule", verb="pickUp"),
        Hotspot("lever", [f"{station} lever", f"{station} lever mount"], name="lever", verb="pull"),
    ]


def tube_station_stage(name, room, station, setting=(), props=(), lamp_lit=False):
    lamp = [show(f"{station} lamp")] if lamp_lit else []
    return Stage(
        name,
        room,
        station,
        setting=[*setting, show(f"{station} light"), *lamp],
        scripts=[OWN_SCRIPT, shared_script("capsule")],
        props=[*props, *tube_station_props(station, lamp_lit)],
        samples=CLOSE_UP_SAMPLES,
    )


def lit_key(part, name, reach, id="button", **data):
    """A key that its script lights while it is on: `part` glowing, over the picture of it dark."""
    return Overlay(
        id,
        [show(f"{part} lit")],
        reach=reach,
        on=part,
        visual=UNLIT,
        name=name,
        verb="press",
        **data,
    )
