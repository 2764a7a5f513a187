"""REEF BREAKER's tube, seen square-on, for the game that the script plays on it."""

import numpy as np

from kit import fonts
from kit.drawing import NOTHING, Drawing
from kit.materials import BLACK_PAINT
from kit.paper import flat_face
from kit.scene import at, camera, part

#: The face that the game is drawn on, in metres; a millimetre is a unit of its drawings.
FACE = (0.40, 0.30)
_FACE_UNITS = (400, 300)


def arcade_screen():
    """Call it where the tube is, facing -y. The face lies just behind the bezel's lip."""
    with at((0, -0.02, 0)), part("arcade screen face", hidden=True):
        flat_face(FACE, BLACK_PAINT)
    camera("arcade screen", (0, -0.75, 0), (0, 0, 0), view_height=0.3)


#: Where the game's pieces lie on the face, in its units: the field's edges, the bat's run and
#: the counters' line. The script builds its wall of bricks below the counters.
FIELD_LEFT, FIELD_RIGHT, FIELD_TOP, FIELD_BOTTOM = 20, 380, 37, 270
EDGE = 4
COUNTERS_Y = 21
BAT_Y, BAT_SIZE = 252, (44, 5)
BALL_RADIUS = 3

_GROUND = "#030a18"
_RULE = "#1f6f86"
_KELP = ("#0a3a34", "#0d4a3e", "#08302e")


def game_ground():
    """The tube behind the game: deep water, a reef along the bottom and the field's rails."""
    ground = Drawing(*_FACE_UNITS, _GROUND)
    for band in range(12):
        shade = f"#{3 + band // 3:02x}{10 + band * 2:02x}{24 + band * 3:02x}"
        ground.rectangle((0, 300 - band * 25), (400, 25), shade)
    ground.text((200, 190), "REEF BREAKER", 40, "#0b2036", fonts.POSTER)
    _reef(ground)
    for centre, radius in (((40, 250), 2.2), ((46, 236), 1.4), ((352, 220), 2), ((360, 204), 1.2)):
        ground.circle(centre, radius, outline="#2d6f8a", thickness=0.6)
    ground.rectangle((0, FIELD_BOTTOM), (400, 300 - FIELD_BOTTOM), "#12060c")
    rails = [(FIELD_LEFT, FIELD_BOTTOM), (FIELD_LEFT, FIELD_TOP), (FIELD_RIGHT, FIELD_TOP)]
    ground.line([*rails, (FIELD_RIGHT, FIELD_BOTTOM)], 1.2, _RULE)
    ground.line([(FIELD_LEFT, FIELD_BOTTOM), (FIELD_RIGHT, FIELD_BOTTOM)], 0.8, "#6a1830")
    ground.text((200, 296.5), "(C) TIDEWORKS 1981   1 TOKEN 1 PLAY", 5, "#2a5a70", fonts.SCREEN)
    ground.phosphor(lines=90)
    # The tube's rounded corners, where the bezel's lip would otherwise be painted over.
    ground.rectangle((-30, -30), (460, 360), outline=NOTHING, thickness=32, radius=50)
    return ground


def _reef(ground):
    """Kelp that sways up from the sand, and mounds of coral between."""
    for index, x in enumerate(range(24, 390, 23)):
        height = 18 + (index * 11) % 16
        phase = index * 1.7
        frond = [
            (
                x + 2.5 * np.sin(step / 8 * 1.5 * np.pi + phase) * step / 8,
                FIELD_BOTTOM - height * step / 8,
            )
            for step in range(9)
        ]
        ground.line(frond, 1.6, _KELP[index % len(_KELP)])
    for x, radius, colour in ((70, 9, "#1a2a3a"), (190, 12, "#24203a"), (300, 8, "#1a3030")):
        ground.circle((x, FIELD_BOTTOM + 2), radius, colour)
    for x in range(18, 390, 9):
        ground.circle((x, FIELD_BOTTOM - 0.6), 1.1, "#16303a")


def glass():
    """The tube's glass: a window's glint at the top left and its darker rim."""
    pane = Drawing(*_FACE_UNITS, NOTHING)
    pane.rectangle((-4, -4), (408, 308), outline="#00000070", thickness=10, radius=28)
    pane.polygon([(30, 8), (150, 8), (70, 70), (16, 70), (16, 22)], "#ffffff0c")
    pane.polygon([(160, 8), (190, 8), (110, 70), (80, 70)], "#ffffff08")
    return pane
