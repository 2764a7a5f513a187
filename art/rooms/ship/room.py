"""The ship, who is the mother: a ribbed throat of wet pearl climbing out of the water, an iris in
five rings of light, and beyond it a vaulted chamber that breathes, where the crew sleep in amber.

Nothing in here is built: it is grown. Walls are one skin each, swelling over the ribs and folded
between them, and what light there is comes from her, from the sea behind, and from Pell's torch."""

import math

import numpy as np

from kit.dictaphone import dictaphone
from kit.geometry import FACE_UP, ORIGIN, circle
from kit.materials import CANVAS, CHROME, RUBBER, Glass, Grained, Plain
from kit.noise import undulation
from kit.scene import ambient_light, area_light, at, camera, part, point_light, shadowless
from kit.scene import spot_light
from kit.shapes import ball, box, cylinder, ring, slab, surface, tube
from rooms.lab.jar import ossel
from rooms.lab.palette import OSSEL_GOLD

#: Her skin inside: wet, pinkish pearl, darker in its folds.
PEARL_WALL = Grained((0.3, 0.24, 0.28), (0.12, 0.085, 0.12), (0.5, 0.35, 0.5), 0.16, 0.008)
#: The ribs and the lip of the iris: paler, like bone under a film of water.
RIB = Grained((0.46, 0.4, 0.4), (0.16, 0.12, 0.15), (0.35, 0.35, 0.35), 0.22, 0.012)
#: The iris's blades, which shine like the inside of a shell.
NACRE = Grained((0.5, 0.46, 0.52), (0.2, 0.17, 0.24), (0.12, 0.5, 0.12), 0.12, 0.004)
_FLOOR = Grained((0.16, 0.11, 0.13), (0.04, 0.03, 0.05), (0.6, 0.6, 0.6), 0.2, 0.02)
_POLYP = Grained((0.55, 0.42, 0.4), (0.25, 0.14, 0.18), (0.05, 0.05, 0.05), 0.3, 0.003)
_SLIME = Plain((0.4, 0.36, 0.42), roughness=0.04)
#: Standing water: black, and a mirror for every light.
_WATER = Plain((0.004, 0.006, 0.009), roughness=0.02)
VIOLET = (0.55, 0.3, 1.0)
AMBER = (1.0, 0.55, 0.14)
SEA = (0.1, 0.55, 0.75)
#: The throat runs from the top of the steps to the iris.
THROAT_LENGTH, THROAT_RADIUS, THROAT_Z = 12.0, 2.1, 1.7
_RIB_PITCH = 1.6
IRIS_Y = THROAT_LENGTH
IRIS_RINGS = 5
IRIS_BLADES = 9
#: The chamber beyond the iris.
CHAMBER = (0.0, IRIS_Y + 7.5, 0.0)
CHAMBER_RADIUS, CHAMBER_HEIGHT = 7.5, 9.0
#: How many steps the chamber's breath has, from out to in.
BREATHS = 5
#: Ossel's road from the water to the iris: where he is, and how far he has turned to us.
OSSEL_ROAD = [
    ((0.5, 9.6, 0.35), 70),
    ((0.4, 10.2, 0.8), 55),
    ((0.25, 10.7, 1.25), 40),
    ((0.1, 11.1, 1.6), 25),
    ((0.0, 11.35, 1.75), 10),
    ((0.0, 11.4, 1.8), -8),
    ((0.0, 11.4, 1.8), -30),
    ((0.0, 11.4, 1.8), -8),
    ((0.0, 11.45, 1.8), 30),
    ((0.0, 11.55, 1.78), 80),
]
#: What Pell wrote on the tape he left, and in whose hand.
LAST_TAPE_LABEL = ("IMPORTANT. PLAY THIS FIRST.", "pell")
#: Pell's camp, on a dry hump of the floor near the way in: his bag, his torch, his tape.
_CAMP = (0.9, IRIS_Y + 3.9)
#: The sleepers: where each pod hangs, and who is in it.
PODS = [
    ((-4.1, 2.0, 2.9), "chef"),
    ((-2.6, 3.7, 3.4), "mug"),
    ((2.4, 3.8, 3.3), "upright"),
    ((3.7, 2.5, 3.0), "left hand"),
    ((4.7, 1.0, 2.8), "right hand"),
]
_EYE_AT = (0.2, 5.3, 4.9)


def _chamber_floor(x, y):
    """A floor that dips into pools, and rises into a dry hump where Pell made his camp. In the
    chamber's own coordinates."""
    points = np.column_stack(np.broadcast_arrays(x, y, 0 * x))
    camp = np.hypot(x - _CAMP[0], y - (_CAMP[1] - CHAMBER[1]))
    dry = np.exp(-((camp / 1.4) ** 2))
    return 0.05 * undulation(points, 12, 2.2) * (1 - 0.85 * dry) + 0.07 * dry - 0.01


def _on_floor(x, y, height):
    """A place in the ship, `height` above the chamber's floor at x, y."""
    floor = _chamber_floor(np.array([x]), np.array([y - CHAMBER[1]]))[0]
    return (x, y, float(floor) + height)


TORCH = _on_floor(0.6, IRIS_Y + 3.5, 0.042)
DICTAPHONE = _on_floor(1.15, IRIS_Y + 4.15, 0.025)
_BAG = _on_floor(0.2, IRIS_Y + 3.75, 0.1)


def ship():
    random = np.random.default_rng(524)
    _throat(random)
    with at((0, IRIS_Y, THROAT_Z)):
        _iris()
    with at(CHAMBER):
        _chamber(random)
    _camp()
    for number, (place, turn_to_us) in enumerate(OSSEL_ROAD, 1):
        with at(place, (0, 0, turn_to_us), scale=1.8), part(f"ossel {number}", hidden=True):
            ossel(lit=1.5)
    _lights()
    ambient_light((0.008, 0.006, 0.014), (0.03, 0.022, 0.045))
    camera("throat", (0.0, 0.6, 1.55), (0.0, IRIS_Y, 1.62), view_height=3.4)
    camera("iris", (0.0, 9.7, 1.45), (0.0, IRIS_Y, 1.72), view_height=3.9)
    camera("chamber", (-1.0, IRIS_Y + 0.6, 2.0), (0.5, IRIS_Y + 8, 1.5), view_height=9.5)
    middle = (np.add(np.multiply(TORCH, 0.4), np.multiply(DICTAPHONE, 0.6))).tolist()
    camera("torch", np.add(middle, (0.91, -0.6, 0.71)).tolist(), middle, view_height=0.9)


def _lights():
    """Her own light, warm where she wants us to look; and behind us, the cold of the sea."""
    with part("throat lights"):
        for y in (3.0, 7.0):
            point_light((0, y, 3.3), (0.7, 0.55, 0.9), 22, radius=0.3, halo=0.4)
        area_light((0, 0.2, 0.3), (0, 5, 0.9), SEA, 260, size=2.5)
        spot_light((0, 9.4, 3.5), (0, IRIS_Y, 1.4), (1.0, 0.8, 0.55), 110, cone=40, halo=0.5)
        point_light((0, IRIS_Y - 0.9, 0.5), OSSEL_GOLD, 45, radius=0.3, halo=0.6)
    with part("vault lights"):
        area_light((0, CHAMBER[1] + 5.5, 8.0), (0, CHAMBER[1] + 1, 0), VIOLET, 420, size=4)
        area_light((0, IRIS_Y + 0.4, 2.2), (0, CHAMBER[1] + 4, 0.5), SEA, 110, size=1.5)
        point_light((1.2, IRIS_Y + 2.6, 1.6), (1.0, 0.7, 0.45), 18, radius=0.4, halo=0.2)
        # Up-lights at the foot of the far wall, each hidden behind a clump of her polyps.
        for number in range(5):
            angle = math.radians(25 + number * 32.5)
            x, y = 7.0 * math.cos(angle), CHAMBER[1] + 7.0 * math.sin(angle)
            point_light((x, y, 0.35), VIOLET, 70, radius=0.02, halo=0)


# The throat


def _throat_radius(angle, y):
    """Her throat narrows towards the iris, swells over each rib and folds between them."""
    squeeze = THROAT_RADIUS * (1 - 0.08 * y / THROAT_LENGTH)
    from_rib = (y - 0.9) % _RIB_PITCH
    from_rib = np.minimum(from_rib, _RIB_PITCH - from_rib)
    swelling = 0.16 * np.exp(-((from_rib / 0.22) ** 2))
    folds = 0.045 * np.sin(11 * angle + 0.7 * y) * (1 - swelling * 4)
    points = np.column_stack(np.broadcast_arrays(np.cos(angle) * 2, y * 0.6, np.sin(angle) * 2))
    lumps = 0.09 * undulation(points, 31, 2.5)
    return squeeze - swelling + folds + lumps


def _throat_floor(y):
    """Out of the sea and up: under the water at the steps, then a worn gully to the iris."""
    return np.where(y < 2.4, -0.45 + 0.19 * y, 0.0)


def _throat(random):
    """One skin from the water to the iris, with ribs of bone, veins of light, and her polyps."""

    def skin(u, v):
        angle, y = u * 2 * math.pi - math.pi / 2, v * (THROAT_LENGTH + 0.2) - 0.2
        radius = _throat_radius(angle, y)
        x, z = radius * np.cos(angle), THROAT_Z + radius * np.sin(angle)
        floor = _throat_floor(y) + 0.03 * np.sin(x * 5 + y)
        return x, y, np.maximum(z, floor)

    with part("throat"):
        surface(ORIGIN, skin, PEARL_WALL, steps=180)
        for y in np.arange(0.9, THROAT_LENGTH - 0.3, _RIB_PITCH):
            _rib(y, random)
        with shadowless():
            box((0, 1.1, -0.02), (4.4, 2.6, 0.004), _WATER, 0)
        for _ in range(60):
            angle = random.uniform(-2.6, -0.55) if random.random() < 0.7 else random.uniform(0, 3)
            y = 0.9 + _RIB_PITCH * random.integers(0, 7) + random.normal(0, 0.2)
            radius = float(_throat_radius(np.array([angle]), np.array([y]))[0]) - 0.02
            where = (radius * math.cos(angle), y, THROAT_Z + radius * math.sin(angle))
            size = random.uniform(0.025, 0.075)
            ball(where, size, _POLYP, (random.uniform(0, 90), 0, random.uniform(0, 90)), size * 0.6)
        for _ in range(22):
            angle = random.uniform(0.4, 2.7)
            y = random.uniform(2, THROAT_LENGTH - 1)
            top = float(_throat_radius(np.array([angle]), np.array([y]))[0]) - 0.02
            start = (top * math.cos(angle), y, THROAT_Z + top * math.sin(angle))
            drop = random.uniform(0.15, 0.6)
            end = (start[0] * 0.97, y + random.normal(0, 0.03), start[2] - drop)
            tube([start, end], [0.012, 0.004], _SLIME, bend=0, sides=6)
            ball(end, 0.012, _SLIME, length=0.018, sides=8)
    for lit in (False, True):
        with part("veins lit" if lit else "veins", hidden=lit), shadowless():
            _veins(Plain(VIOLET, glow=5 if lit else 0.8), 0.036 if lit else 0.028)
            if lit:
                point_light((0, THROAT_LENGTH - 1.5, THROAT_Z), VIOLET, 45, radius=0.5, halo=0.6)


def _rib(y, random):
    """A rib of bone under the skin, thick at the floor and thinner overhead, never quite round."""
    angles = np.linspace(-math.pi * 0.3, math.pi * 1.3, 48)
    wobble = 0.05 * np.sin(angles * 5 + y)
    radius = _throat_radius(angles, y + wobble) - 0.05
    path = np.column_stack(
        [radius * np.cos(angles), y + wobble, THROAT_Z + radius * np.sin(angles)]
    )
    path[:, 2] = np.maximum(path[:, 2], _throat_floor(y) + 0.05)
    thickness = 0.07 + 0.05 * np.abs(np.cos(angles)) + random.uniform(-0.01, 0.01)
    tube(path, thickness, RIB, bend=0, sides=12)


def _veins(glow, thickness):
    """Seven veins along the walls, each with two branches that fork off towards the ceiling."""
    for number in range(7):
        angle = math.radians(-160 + number * 38)
        path, ys = [], np.linspace(0.5, THROAT_LENGTH - 0.2, 36)
        for y in ys:
            a = angle + 0.12 * math.sin(y * 1.7 + number)
            r = float(_throat_radius(np.array([a]), np.array([y]))[0]) - 0.07
            path.append((r * math.cos(a), y, THROAT_Z + r * math.sin(a)))
        tube(path, np.linspace(thickness * 1.3, thickness * 0.6, len(path)), glow, bend=0, sides=6)
        for fork in (0.3, 0.65):
            start = int(fork * len(ys))
            branch = []
            for step in range(10):
                y = ys[start] + step * 0.16
                a = angle + 0.12 * math.sin(y * 1.7 + number) + (step * 0.05) * (-1) ** number
                r = float(_throat_radius(np.array([a]), np.array([y]))[0]) - 0.07
                branch.append((r * math.cos(a), y, THROAT_Z + r * math.sin(a)))
            tube(branch, np.linspace(thickness, thickness * 0.25, 10), glow, bend=0, sides=6)


# The iris


def _iris():
    """A closed iris of nacre blades in a fleshy lip, and round it the five rings, as on the
    jar's lid, inlaid in gold."""
    with part("iris wall"):
        slab((0, 0.1, 0), circle(THROAT_RADIUS + 0.3, 64), 0.2, PEARL_WALL, [circle(1.02, 48)])
        ring((0, -0.1, 0), 1.06, 0.1, RIB, sides=64)
    with part("iris"):
        _blades(0)
    with part("iris open", hidden=True):
        _blades(62)
    inlay = Plain((0.6, 0.38, 0.12), roughness=0.25, metallic=0.6, glow=0.3)
    for number in range(1, IRIS_RINGS + 1):
        radius = 1.05 + number * 0.16
        ring((0, -0.1, 0), radius, 0.05, inlay, sides=64)
        with part(f"iris ring {number}", hidden=True), shadowless():
            ring((0, -0.125, 0), radius, 0.04, Plain(OSSEL_GOLD, glow=9), sides=64)
    with part("iris ring light", hidden=True):
        point_light((0, -1.0, 0), OSSEL_GOLD, 40, radius=0.4, halo=0.6)
    with part("flash", hidden=True):
        with shadowless():
            ball((0, -0.3, 0), 0.5, Plain((1, 0.95, 0.85), glow=40))
        point_light((0, -0.8, 0), (1, 0.9, 0.75), 900, radius=0.6, halo=1.0)
    with part("afterglow", hidden=True):
        point_light((0, -0.6, 0), OSSEL_GOLD, 120, radius=0.6, halo=0.8)
    with part("beyond", hidden=True):
        with shadowless():
            ball((0, 0.3, 0), 1.0, Plain(AMBER, glow=7), length=0.02)
        area_light((0, 0.2, 0), (0, -6, -1), AMBER, 420, size=1.6)


def _blades(opened):
    """Overlapping petals, each tipped a little out of the wall so that it shades the next, which
    meet in the middle; `opened` swings each about its root until it has gone into the wall.
    A thread of gold light shows along every seam, where something waits behind."""
    for number in range(IRIS_BLADES):
        angle = 360 / IRIS_BLADES * number
        with at((0, -0.012 * number, 0), (0, angle, 0)), at((0, 0, 1.0), (0, -opened, 0)):
            with at(ORIGIN, (0, 0, 9)):
                outline = [(-0.42, 0.02), (0.5, 0.04), (0.12, -0.8), (0.02, -1.03), (-0.1, -0.9)]
                slab(ORIGIN, outline, 0.035, NACRE)
                tube([(0.1, -0.04, -0.05), (0.0, -0.045, -0.85)], 0.012, RIB, sides=8)
                tube([(0.3, -0.03, 0.0), (0.05, -0.03, -0.95)], 0.006, Plain(OSSEL_GOLD, glow=3))


# The chamber


def _vault_radius(angle, rise):
    points = np.column_stack(np.broadcast_arrays(np.cos(angle) * 4, np.sin(angle) * 4, rise * 3))
    return 1 + 0.035 * undulation(points, 77, 3) + 0.02 * np.sin(angle * 27)


def _chamber(random):
    """A vault that rises and falls, five amber pods, and her eye, with her son under it."""

    def vault(u, v):
        angle, rise = u * 2 * math.pi, v * (math.pi / 2 - 0.02)
        scale = _vault_radius(angle, rise)
        radius = CHAMBER_RADIUS * np.cos(rise) * scale
        return radius * np.cos(angle), radius * np.sin(angle), CHAMBER_HEIGHT * np.sin(rise)

    def floor(u, v):
        radius, angle = u * CHAMBER_RADIUS, v * 2 * math.pi
        x, y = radius * np.cos(angle), radius * np.sin(angle)
        return x, y, _chamber_floor(x, y)

    with part("vault"):
        surface(ORIGIN, vault, PEARL_WALL, steps=160)
        for number in range(9):
            angle = math.radians(number * 40 + 10)
            rises = np.linspace(0, math.pi / 2 - 0.1, 20)
            scale = _vault_radius(angle, rises) * 0.96
            arc = np.column_stack(
                [
                    CHAMBER_RADIUS * scale * np.cos(rises) * math.cos(angle),
                    CHAMBER_RADIUS * scale * np.cos(rises) * math.sin(angle),
                    CHAMBER_HEIGHT * 0.97 * np.sin(rises),
                ]
            )
            tube(arc, np.linspace(0.34, 0.1, len(arc)), RIB, bend=0, sides=14)
        with shadowless():
            for number in range(9):
                angle = math.radians(number * 40 + 30)
                rises = np.linspace(0.02, 1.3, 24)
                wander = angle + 0.06 * np.sin(rises * 7 + number)
                scale = _vault_radius(wander, rises) * 0.985
                path = np.column_stack(
                    [
                        CHAMBER_RADIUS * scale * np.cos(rises) * np.cos(wander),
                        CHAMBER_RADIUS * scale * np.cos(rises) * np.sin(wander),
                        CHAMBER_HEIGHT * np.sin(rises),
                    ]
                )
                tube(path, np.linspace(0.05, 0.015, 24), Plain(VIOLET, glow=2.2), bend=0, sides=6)
        surface(ORIGIN, floor, _FLOOR, steps=120)
        with shadowless():
            cylinder((0, 0, -0.004), CHAMBER_RADIUS - 0.1, 0.004, _WATER, FACE_UP, sides=72)
        for _ in range(70):
            angle = random.uniform(0, 2 * math.pi)
            at_wall = CHAMBER_RADIUS * random.uniform(0.9, 0.98)
            x, y = at_wall * math.cos(angle), at_wall * math.sin(angle)
            size = random.uniform(0.05, 0.16)
            z = float(_chamber_floor(np.array([x]), np.array([y]))[0]) + size * 0.3
            ball((x, y, z), size, _POLYP, (random.uniform(0, 60), 0, 0), size * 0.7)
        for number in range(5):
            angle = math.radians(25 + number * 32.5)
            for share, size in ((0.9, 0.26), (0.91, 0.15), (0.89, 0.12)):
                offset = (share - 0.9) * 20
                x = CHAMBER_RADIUS * share * math.cos(angle + offset * 0.03)
                y = CHAMBER_RADIUS * share * math.sin(angle + offset * 0.03)
                ball((x, y, size * 0.8), size, _POLYP, (0, 0, math.degrees(angle)), size * 1.1)
    for place, who in PODS:
        with at(place):
            _pod(who)
    for level in range(BREATHS):
        with part(f"pods {level}", hidden=level > 0), shadowless():
            for place, _ in PODS:
                glow = Plain(AMBER, glow=0.8 + 1.5 * level)
                ring((place[0], place[1], place[2] - 1.15), 0.42, 0.05, glow, FACE_UP, sides=32)
                point_light(place, AMBER, 30 + 25 * level, radius=0.35, halo=0.5)
            point_light((0, 4.5, 4.2), AMBER, 150 + 180 * level, radius=1.5, halo=0.3)
    with at(_EYE_AT, scale=1.5):
        _eye()


def _pod(who):
    """A hanging drop of amber, lit from within, with one of the crew asleep in it."""
    with part("pods"):
        tube([(0, 0, 3.5), (0.05, 0, 2.2), (0, 0, 1.05)], [0.09, 0.06, 0.05], RIB, bend=0)
        ball((0, 0, 1.02), 0.16, RIB, length=0.1)
        ball(ORIGIN, 0.78, Glass((1.0, 0.62, 0.25), 0.12), FACE_UP, length=1.3)
        ball((0, 0, -1.25), 0.1, _SLIME, length=0.16)
    with part("sleepers"):
        _sleeper(who)


def _sleeper(who):
    """A silhouette, curled or upright, with what gives each away."""
    dark = Plain((0.03, 0.015, 0.01), roughness=0.7)
    lean = 0 if who == "upright" else 14
    with at((0, 0, -0.1), (lean, 0, 0)):
        ball((0, 0, 0.62), 0.13, dark)
        tube([(0, 0, 0.48), (0, 0.02, 0.05), (0, 0.05, -0.45)], 0.15, dark, bend=0.2)
        if who == "chef":
            cylinder((0, 0, 0.72), 0.1, 0.16, Plain((0.8, 0.7, 0.55), glow=0.1), FACE_UP)
            ball((0, 0, 0.9), 0.14, Plain((0.8, 0.7, 0.55), glow=0.1), length=0.07)
        if who == "mug":
            tube([(0.1, -0.05, 0.35), (0.22, -0.14, 0.22), (0.12, -0.2, 0.3)], 0.04, dark)
            cylinder((0.1, -0.22, 0.24), 0.045, 0.1, dark, FACE_UP)
        if who.endswith("hand"):
            side = 1 if who == "left hand" else -1
            tube(
                [(0.1 * side, 0, 0.35), (0.45 * side, -0.05, 0.1), (0.8 * side, -0.08, 0.0)],
                0.035,
                dark,
            )


def _eye():
    """High in the vault: huge, half-lidded and kind, with a small gold light tucked under it."""
    with part("eye"):
        ball(ORIGIN, 1.5, Plain((0.02, 0.01, 0.03), roughness=0.06), length=0.8)
        ring((0, -0.66, 0), 0.95, 0.05, Plain(OSSEL_GOLD, glow=3), sides=64)
        ring((0, -0.7, 0), 0.72, 0.035, Plain((0.9, 0.5, 1.0), glow=1.6), sides=64)
        ball((0, -0.7, 0), 0.66, Plain((0.04, 0.02, 0.03), roughness=0.05), length=0.08)
        ball((0.28, -0.8, 0.3), 0.12, Plain((1, 0.95, 0.9), glow=3))
        with at((0, -0.05, 0.55)):
            ball(ORIGIN, 1.75, PEARL_WALL, (25, 0, 0), length=0.55)
        with at((0, -0.1, -0.62)):
            ball(ORIGIN, 1.7, PEARL_WALL, (-20, 0, 0), length=0.4)
        for side in (-1, 1):
            tube([(side * 1.5, 0, 0), (side * 2.4, 0.3, -0.6), (side * 3.4, 0.8, -0.5)], 0.3, RIB)
    with part("home"), at((0.35, -0.8, -1.55)):
        with shadowless():
            ball(ORIGIN, 0.09, Plain(OSSEL_GOLD, glow=12))
        point_light((0, -0.1, 0), OSSEL_GOLD, 12, radius=0.1, halo=0.8)


# Pell's camp


def _camp():
    """Where Pell sat down to wait: his bag, his torch laid to point at his tape, and the tape."""
    with at(TORCH):
        _torch()
    with at(DICTAPHONE, FACE_UP):
        with part("pell dictaphone"):
            dictaphone("ship dictaphone", *LAST_TAPE_LABEL)
    with part("pell bag"), at(_BAG, (0, 0, 25)):
        box((0, 0, 0), (0.38, 0.16, 0.2), CANVAS, 0.04)
        box((0, -0.03, 0.09), (0.39, 0.12, 0.04), CANVAS, 0.02)
        for side in (-1, 1):
            box((side * 0.1, -0.085, 0.03), (0.035, 0.006, 0.12), Plain((0.08, 0.04, 0.02)), 0.002)
        tube([(-0.17, 0, 0.1), (-0.3, -0.2, -0.08), (0.1, -0.32, -0.09)], 0.012, CANVAS, 0.1)


def _torch():
    """Pell's rubber torch on its side, laid to point at his dictaphone."""
    aim = math.degrees(math.atan2(DICTAPHONE[0] - TORCH[0], DICTAPHONE[1] - TORCH[1]))
    with at(ORIGIN, (0, 0, -aim)):
        with part("torch"):
            cylinder((0, 0.13, 0), 0.03, 0.28, RUBBER)
            cylinder((0, 0.2, 0), 0.042, 0.07, RUBBER)
            box((0, 0.02, 0.03), (0.02, 0.04, 0.012), Plain((0.6, 0.1, 0.05)), 0.003)
            cylinder((0, 0.202, 0), 0.036, 0.004, CHROME)
        with part("torch beam", hidden=True):
            with shadowless():
                cylinder((0, 0.204, 0), 0.035, 0.003, Plain((1, 0.92, 0.7), glow=20))
            spot_light(
                (0, 0.23, 0.0), (0, 1.5, 0.0), (1, 0.88, 0.62), 90, cone=24, radius=0.03, halo=0.2
            )
