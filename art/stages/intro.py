"""The opening: the crawl, the film, and the stage that plays it."""

from dataclasses import replace

from kit.geometry import spread
from kit.writing import script
from pictures import water
from pictures.film import FRAME, Film, Layer
from pictures.haze import DEEP_WATER, Haze
from pictures.pose import hide
from pictures.props import Prop, translatable
from pictures.stage import OWN_SCRIPT, BareStage, Stage, shared_script, stage_folder
from rooms.exterior import descent
from rooms.exterior.reef import reef
from stages import descent_frames

_STAGE = "introCutscene-video"
_MURK = replace(DEEP_WATER, below=(0, 0, 0), above=(0, 0, 0))
_BEAM = Haze(scattering=0.03)
_BELL = Layer(descent.bell_by_day, "layer", "bell", (760, 760), [hide("bell lamp")])

film = Film(
    "intro",
    f"{stage_folder(_STAGE)}/intro",
    descent_frames.SECONDS,
    {
        "ship": Layer(descent.ship_from_below, "layer", "ship", (440, 200)),
        "shoal": Layer(descent.passing_shoal, "layer", "shoal", (640, 260)),
        "cliff": Layer(descent.cliff, "layer", "cliff", (400, 860)),
        "bell by day": _BELL,
        "bell by night": replace(_BELL, model=descent.bell_in_the_dark),
        "bell with lamp": replace(_BELL, model=descent.bell_in_the_dark, changes=[], haze=_BEAM),
        "station": Layer(reef, "approach", "reef", (700, 400), haze=_MURK),
    },
    descent_frames.paint,
    code=[descent_frames, water],
)

size = {"width": FRAME.width, "height": FRAME.height}
video = {"type": "video", "path": "intro.ogv", **size, "duration": film.seconds}
stage = BareStage(
    _STAGE,
    [{"id": "video", "isScenery": True, "visual": video}],
    [OWN_SCRIPT, shared_script("tamsel")],
)


def caption(id, text, y, font="caption", size=14):
    visual = {"type": "label", "text": translatable(text), "font": font, "fontSize": size}
    visual |= {"width": 450, "align": "center", "y": y, "alpha": 0, "fillColour": "#F3EBD6"}
    return Prop(id, visual=visual)


story = script()["crawl"]
crawl = Stage(
    "introCutscene",
    reef,
    "open water",
    haze=DEEP_WATER,
    exposure=0.3,
    props=[
        *(
            caption("text", line, y)
            for line, y in zip(story["lines"], spread(len(story["lines"]), 42))
        ),
        caption("storyA", story["storyA"], -20, size=18),
        caption("storyB", story["storyB"], 20, "quote", 18),
    ],
)

PICTURES = [crawl, film, stage]
