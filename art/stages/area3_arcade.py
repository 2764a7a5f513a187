"""REEF BREAKER on the arcade cabinet's tube: the game's field, bat, ball and counters."""

from pictures.panel import Block, Dot, Drawn, Panel, Readout
from pictures.pose import dim, show
from pictures.stage import OWN_SCRIPT, Stage
from rooms.quarters import arcade_screen as tube
from rooms.quarters.room import quarters
from stages.common import CLOSE_UP_SAMPLES

_FACE = Panel("arcade screen face", (400, 300))
_SHADOW = [0, 0, 0, 0.5]
_COUNTER_SIZE = 11
_BAT = "#ff8a5c"
_BALL = "#fff4dc"
_INK = "#e8fbff"

_LEFT, _RIGHT, _TOP, _BOTTOM = tube.FIELD_LEFT, tube.FIELD_RIGHT, tube.FIELD_TOP, tube.FIELD_BOTTOM
_EDGE = tube.EDGE


def _shadowed(id, centre, size, colour, **data):
    """A label and its shadow, which falls a unit down and to the right."""
    return [
        Readout(f"{id}Shadow", _FACE, (centre[0] + 1, centre[1] + 1), size, _SHADOW, **data),
        Readout(id, _FACE, centre, size, colour, **data),
    ]


def _field():
    height = _BOTTOM - _TOP + _EDGE
    return [
        Block("wall", _FACE, (_LEFT - _EDGE, _TOP - _EDGE), (_EDGE, height), index=1),
        Block("wall", _FACE, (_RIGHT, _TOP - _EDGE), (_EDGE, height), index=2),
        Block("ceiling", _FACE, (_LEFT - _EDGE, _TOP - _EDGE), (_RIGHT - _LEFT + 2 * _EDGE, _EDGE)),
        Block(
            "floor", _FACE, (_LEFT - _EDGE, _BOTTOM), (_RIGHT - _LEFT + 2 * _EDGE, 300 - _BOTTOM)
        ),
        Block("paddleBounds", _FACE, (_LEFT, tube.BAT_Y - 6), (_RIGHT - _LEFT, 12)),
    ]


def _pieces():
    width, height = tube.BAT_SIZE
    bat = (200 - width / 2, tube.BAT_Y - height / 2)
    rest = (200, tube.BAT_Y - height / 2 - tube.BALL_RADIUS)
    return [
        Block("paddleShadow", _FACE, (bat[0] + 1, bat[1] + 1), tube.BAT_SIZE, _SHADOW),
        Block("paddle", _FACE, bat, tube.BAT_SIZE, _BAT),
        Dot("ballShadow", _FACE, (rest[0] + 1, rest[1] + 1), tube.BALL_RADIUS, _SHADOW),
        Dot("ball", _FACE, rest, tube.BALL_RADIUS, _BALL),
    ]


def _words():
    instructions = {"text": "|Drag the bat to serve. Clear the wall with one ball.|"}
    return [
        *_shadowed("best", (62, tube.COUNTERS_Y), _COUNTER_SIZE, "#ffd25a"),
        *_shadowed("score", (200, tube.COUNTERS_Y), _COUNTER_SIZE, _INK),
        *_shadowed("lives", (338, tube.COUNTERS_Y), _COUNTER_SIZE, "#7dffb0"),
        *_shadowed("instructions", (200, 212), 8, _INK, visual=instructions),
        *_shadowed("status", (200, 176), 26, "#ffe27a"),
    ]


screen = Stage(
    "area3-arcadeCabinet-screen",
    quarters,
    "arcade screen",
    setting=[
        dim("room lights", 0),
        dim("fill light", 0),
        dim("galley light", 0),
        dim("corridor light", 0),
        show("arcade light"),
    ],
    samples=CLOSE_UP_SAMPLES,
    scripts=[OWN_SCRIPT],
    extra={"physics": {"gravity": [0, 9.8]}},
    props=[
        Drawn("back", _FACE, tube.game_ground(), name="REEF BREAKER", verb="play"),
        *_field(),
        *_words(),
        *_pieces(),
        Drawn("front", _FACE, tube.glass()),
    ],
)

PICTURES = [screen]
