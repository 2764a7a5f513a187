"""The opening film: the bell sinks from daylight into the dark, and finds the station."""

import math

import numpy as np

from pictures.film import lay
from pictures.water import bubbles, marine_snow, open_water, surface_glitter

SECONDS = 14
_LAMP_ON, _ARRIVAL = 8.3, 13.4
#: At each time, the colour of the water below and above.
_WATER = {
    0: ((0.004, 0.13, 0.22), (0.12, 0.8, 0.9)),
    2.5: ((0.003, 0.075, 0.11), (0.06, 0.58, 0.54)),
    5.5: ((0.001, 0.022, 0.036), (0.018, 0.25, 0.24)),
    8.2: ((0, 0.004, 0.009), (0.002, 0.035, 0.06)),
    11.5: ((0.001, 0.014, 0.027), (0.006, 0.11, 0.15)),
}
_DAYLIGHT = {0: (1, 1, 1), 3: (0.6, 0.85, 0.8), 6: (0.16, 0.36, 0.36), 8.2: (0.05, 0.1, 0.13)}


def _between(keys, seconds):
    """The value at a time, from values at key times."""
    place = np.interp(seconds, list(keys), range(len(keys)))
    values = np.array(list(keys.values()), "f4")
    earlier, later = values[math.floor(place)], values[math.ceil(place)]
    return earlier + (later - earlier) * np.float32(place % 1)


def _eased(seconds, start, end):
    share = min(max((seconds - start) / (end - start), 0), 1)
    return share * share * (3 - 2 * share)


def _sunk(seconds):
    """How far the camera has gone down, in content units at the bell's distance."""
    return 1900 * _eased(seconds, -2.2, _ARRIVAL) - 100


def _bell_place(seconds):
    """Its position and its scale. It outruns the camera at first, and draws away at the end."""
    away = _eased(seconds, 7.5, SECONDS + 0.5)
    x = 10 - 60 * _eased(seconds, 3, 9) + 6 * away + 3 * math.sin(seconds * 0.9)
    y = -85 + 95 * _eased(seconds, -1.5, 3.5) - 104 * away
    return (x, y), 1 - 0.62 * away


def _bell(cels, seconds, daylight):
    """Its cel, with what daylight is left. The lamp stutters before it catches."""
    since = seconds - _LAMP_ON
    lit = since > 0 and not (0.08 < since < 0.22 or 0.3 < since < 0.38)
    bell = (cels["bell by day"] - cels["bell by night"]) * np.append(daylight, np.float32(0))
    if not lit:
        return bell + cels["bell by night"]
    # The beam dies away before the edges of the cel come into view.
    y, x = np.ogrid[-1 : 1 : len(bell) * 1j, -1 : 1 : len(bell) * 1j]
    reach = np.clip(1.6 - 1.6 * np.hypot(x, np.maximum(y, 0)), 0, 1).astype("f4") ** 2
    return bell + cels["bell with lamp"] * reach[..., None]


def paint(cels, seconds):
    sunk, daylight = _sunk(seconds), _between(_DAYLIGHT, seconds)
    below, above = _between(_WATER, seconds)
    picture = open_water(below, above, 1.5 - _eased(seconds, 3, 9), seconds)
    if seconds < 5:
        horizon = 40 - sunk * 0.42
        picture += surface_glitter(horizon, seconds) * above * np.float32((2.4, 1.5, 1.4))
        lay(picture, cels["ship"], (-70, horizon - 165), 1.1 - seconds * 0.05, opacity=0.86)
    if seconds > _LAMP_ON - 1:
        still_to_go, found = _sunk(_ARRIVAL) - sunk, _eased(seconds, _LAMP_ON - 1, 11)
        scale = 1.01 + 0.07 * _eased(seconds, 9, 17)
        lay(picture, cels["station"], (0, still_to_go * 0.5 - 24), scale, opacity=found)
    if 1 < seconds < 10:
        _passing_things(picture, cels, seconds, sunk, daylight)
    position, scale = _bell_place(seconds)
    sway = 1.6 * math.sin(seconds * 1.3) * (1 - 0.7 * _eased(seconds, 6, 12))
    lay(picture, _bell(cels, seconds, daylight), position, scale, sway)
    glint = above * 0.7 + np.float32((0.05, 0.1, 0.11))
    picture += bubbles(lambda time: _bell_place(time)[0], seconds) * glint * 1.3
    picture += marine_snow(sunk, seconds) * glint * 0.6
    return picture * _eased(seconds, 0, 0.4) * (1 - _eased(seconds, SECONDS - 1, SECONDS)) ** 2


def _passing_things(picture, cels, seconds, sunk, daylight):
    mirrored = cels["cliff"][:, ::-1]
    lay(
        picture,
        mirrored,
        (265, 800 - sunk * 0.72),
        0.8,
        gain=daylight * 0.7,
        opacity=0.5 * (1 - _eased(seconds, 7, 9)),
    )
    lay(
        picture,
        cels["shoal"],
        (-60 - seconds * 22, 400 - sunk * 0.5),
        0.5,
        gain=daylight,
        opacity=0.4,
    )
    lay(picture, cels["shoal"], (430 - seconds * 75, 490 - sunk * 0.85), 0.95, 6, daylight, 0.8)
    lay(
        picture,
        cels["cliff"],
        (-275 - 170 * _eased(seconds, 7.2, 9.5), 1480 - sunk * 1.35),
        1.15,
        gain=daylight * 0.6,
        opacity=0.95,
    )
