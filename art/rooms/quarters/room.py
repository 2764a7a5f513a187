"""The mess as a whole: its shell and lights, and the galley and corridor seen through its wall."""

from kit.dictaphone import dictaphone
from kit.fittings import caged_lamp, sign
from kit.geometry import FACE_UP, ORIGIN, rectangle, spread
from kit.hull import Compartment, Doorway, plated_wall
from kit.lettering import lettering
from kit.materials import (
    BLACK_PAINT,
    BRASS,
    CHROME,
    COPPER,
    CREAM_PAINT,
    IRON,
    RED_PAINT,
    STEEL,
    WARM_WHITE,
    WHITE_PAINT,
    WOOD,
    Glass,
    Plain,
)
from kit.pipework import hanging_cable
from kit.pneumatic import tube_station
from kit.scene import add, area_light, at, camera, part, point_light, shadowless, spot_light
from kit.shapes import ball, box, box_mesh, cylinder, ring, slab, tube
from rooms.quarters.cupboard import SWITCH_THROW_DEGREES, SWITCHES, cupboard
from rooms.quarters.mess import arcade_cabinet, dining_table
from rooms.quarters.pool import pool_table
from rooms.quarters.window_f import WINDOW, WINDOW_X, WINDOW_Z, window_camera, window_f
from rooms.quarters.palette import BULB_GLASS, BULBS, FRAMING, LINOLEUM, PLATING

COMPARTMENT = Compartment(8, 6, 2.8, 0.5, PLATING, FRAMING)
GALLEY = Doorway(1.4, 2.05, 0.12)
MOUTH = Doorway(1.9, 2.1, 0.2)
GALLEY_X, MOUTH_X = -1.55, 1.25
#: The corridor runs a little to the right of its mouth, so that both of its doors show.
_CORRIDOR_SHIFT = 0.3
_TILE = 0.3
_STATION_F_X = 2.62


def quarters():
    openings = [
        GALLEY.outline(0.02) + (GALLEY_X, GALLEY.height / 2),
        MOUTH.outline(0.02) + (MOUTH_X, MOUTH.height / 2),
        WINDOW.outline(0.02) + (WINDOW_X, WINDOW_Z),
    ]
    COMPARTMENT.shell(openings, ribs=(0.06, 2.0, 4.0))
    _floor()
    with at((GALLEY_X, 0, GALLEY.height / 2)), part("galley doorway"):
        GALLEY.frame()
    with at((MOUTH_X, 0, MOUTH.height / 2)), part("corridor mouth"):
        MOUTH.frame()
    sign("GALLEY", (GALLEY_X, -0.03, 2.3), (0.6, 0.12), 0.066)
    sign("BERTHS", (MOUTH_X, -0.03, 2.35), (0.6, 0.12), 0.066)
    with at((GALLEY_X, 0, 0)):
        _galley()
    with at((MOUTH_X + _CORRIDOR_SHIFT, 0, 0)):
        _corridor()
    with at((-2.62, 0, 1.32)):
        tube_station("station e", "E", rise=1.5, drop=1.32)
    with at((_STATION_F_X, 0, 1.32)):
        tube_station("station f", "F", rise=1.5, drop=1.32)
    with at((WINDOW_X, 0, WINDOW_Z)):
        window_f()
        window_camera(_STATION_F_X)
    with at((-0.3, -0.72, 0)):
        arcade_cabinet()
    with at((-1.35, -2.3, 0)):
        dining_table(lambda: _table_dictaphone())
    with at((1.4, -2.45, 0)):
        pool_table()
    with at((-3.1, -0.5, 0)):
        _ladder()
    _decorations()
    _lights()
    # A little wider and to the left, so that the ladder up stands inside what a squarer screen
    # shows; the window's own way to station F is also station F's, just inside.
    camera("room", (-0.25, -5.85, 1.95), (-0.25, 0, 1.05), view_height=5.2)


def _table_dictaphone():
    with at(turn=FACE_UP):
        dictaphone("table dictaphone", "6", "renwick")


def _floor():
    tiles = ([], [])
    for column, x in enumerate(spread(27, _TILE)):
        for row in range(20):
            tiles[(column + row) % 2].append((x, -(row + 0.5) * _TILE, -0.01))
    for places, material in zip(tiles, LINOLEUM):
        add(box_mesh((_TILE - 0.003, _TILE - 0.003, 0.02), 0.002).repeated(places), material)


def _room_beyond(width, depth, floor, ceiling, openings=()):
    """Just as much of a room behind the far wall as its opening shows."""
    box((0, depth / 2, -0.02), (width, depth, 0.04), floor)
    box((0, depth / 2, 2.4), (width, depth, 0.04), ceiling)
    for side in (-1, 1):
        with at((side * width / 2, depth / 2, 0), (0, 0, -90 * side)):
            plated_wall(depth, (1.02, 1.4), PLATING)
    with at((0, depth, 0)):
        plated_wall(width, (1.02, 1.4), PLATING, openings)


def _galley():
    """Steel counters, copper pans, and the cupboard with its ten switches facing the doorway."""
    depth, width = 2.0, 2.6
    _room_beyond(width, depth, LINOLEUM[1], CREAM_PAINT)
    with at((0, depth, 0)):
        with at((0, -0.02, 0)):
            _counter(width)
            with at((0, 0, 1.55)):
                cupboard()
    for side in (-1, 1):
        box((side * 0.88, depth - 0.03, 1.42), (0.5, 0.02, 0.02), STEEL, 0.004)
    for x, size in zip((-1.02, -0.76, 0.76, 1.0), (0.15, 0.12, 0.13, 0.11)):
        with at((x, depth - 0.06, 1.42)):
            _hung_pan(size)
    camera("galley", (0.15, -0.9, 1.85), (0, depth, 1.5), view_height=1.8)
    with part("galley close light", hidden=True):
        area_light((0.5, 0.3, 2.2), (0, depth, 1.2), WARM_WHITE, 30, size=0.9)
    with part("galley light"):
        point_light((0, depth * 0.45, 2.25), WARM_WHITE, 45, radius=0.12, halo=0.3)


def _hung_pan(radius):
    """A copper pan hung by its handle from a hook on the rail, its inside to the room."""
    tube([(0, 0.03, 0), (0, 0, 0), (0, 0, -0.03)], 0.004, STEEL, bend=0.01)
    handle = 0.06 + radius * 0.6
    tube([(0, 0, -0.02), (0, 0, -0.03 - handle)], 0.01, IRON, bend=0)
    centre = -0.03 - handle - radius
    cylinder((0, 0.01, centre), radius, 0.05, COPPER, sides=32)
    cylinder((0, -0.0175, centre), radius * 0.9, 0.002, Plain((0.3, 0.12, 0.05), 0.35), sides=32)


def _counter(width):
    box((0, -0.3, 0.45), (width - 0.05, 0.6, 0.9), STEEL, 0.01)
    box((0, -0.3, 0.915), (width, 0.62, 0.03), CHROME, 0.005)
    for x in spread(4, 0.62):
        box((x, -0.605, 0.5), (0.56, 0.01, 0.7), STEEL, 0.006)
        box((x, -0.615, 0.78), (0.2, 0.015, 0.02), CHROME)
    with part("chopping board"):
        box((-0.6, -0.3, 0.945), (0.4, 0.28, 0.03), WOOD, 0.006)
        tube([(-0.7, -0.3, 0.975), (-0.6, -0.32, 0.975)], 0.012, Plain((0.8, 0.3, 0.03), 0.4))
        for x in (-0.57, -0.54, -0.51):
            cylinder((x, -0.32, 0.963), 0.012, 0.006, Plain((0.8, 0.3, 0.03), 0.4), (0, 90, 0))
    with at((-0.15, -0.3, 0.93), (0, 0, 8)), at(turn=FACE_UP):
        dictaphone("galley dictaphone", "7", "lusk")


def _corridor():
    """A short corridor that ends in two doors, with the lock box on a shelf between them."""
    length, width = 2.6, 2.7
    door = Doorway(0.68, 1.9, 0.1)
    openings = [door.outline(0.02) + (x, 0.95) for x in (-0.62, 0.62)]
    _room_beyond(width, length, LINOLEUM[0], FRAMING, openings)
    with at((0, length, 0)):
        for x, name, colour in (
            (-0.62, "bunk", (0.04, 0.07, 0.2)),
            (0.62, "bath", (0.5, 0.7, 0.6)),
        ):
            with at((x, 0, 0.95)):
                door.frame()
            box((x, 0.6, 0.95), (0.8, 1.1, 2.1), Plain(colour, 0.8))
            with at((x - 0.32, -0.005, 0)), part(f"{name} door"):
                box((0.32, 0, 0.95), (0.64, 0.04, 1.86), CREAM_PAINT, 0.015)
                box((0.56, -0.03, 0.95), (0.03, 0.03, 0.14), CHROME)
        with at((-0.62, -0.05, 1.3)), part("cog lock"):
            box((-0.0, 0, 0), (0.24, 0.04, 0.3), BRASS, 0.01)
        with at((0.62, -0.05, 1.2)), part("cryptex lock"):
            cylinder((-0.12, 0, 0), 0.045, 0.24, BRASS, (0, 90, 0))
        with at((0, -0.2, 1.0)), part("lock box"):
            box((0, 0.1, -0.02), (0.5, 0.3, 0.03), WOOD)
            box((0, 0.1, 0.09), (0.42, 0.24, 0.2), IRON, 0.01)
            box((0, 0.1, 0.195), (0.38, 0.2, 0.004), Glass(), 0.001)
            ring((0, 0.1, 0.14), 0.07, 0.015, RED_PAINT, FACE_UP)
    with part("corridor light"):
        point_light((0, length * 0.6, 2.2), WARM_WHITE, 40, radius=0.12, halo=0.3)


def _ladder():
    with part("ladder"):
        for x in (-0.22, 0.22):
            tube([(x, 0, 0), (x, 0, 2.8)], 0.025, STEEL)
        for z in spread(9, 0.3):
            tube([(-0.22, 0, z + 1.4), (0.22, 0, z + 1.4)], 0.016, STEEL)
    cylinder((0, 0, 2.78), 0.45, 0.03, Plain((0.7, 0.45, 0.03), 0.5), FACE_UP)


def _decorations():
    """Lusk's bunting of coloured bulbs, strung across from corner to corner."""
    start, end, sag = (-3.9, -1.3, 2.45), (3.9, -1.3, 2.45), 0.32
    hanging_cable([start, end], sag)
    for number, x in enumerate(spread(22, 0.34)):
        share = (x - start[0]) / (end[0] - start[0])
        with part("bunting"), shadowless():
            glass = BULB_GLASS[number % len(BULB_GLASS)]
            ball((x, start[1], start[2] - 4 * sag * share * (1 - share) - 0.06), 0.028, glass)
    with COMPARTMENT.right_wall(0.55), at((0, 0, 1.62)), part("dartboard"):
        cylinder(ORIGIN, 0.23, 0.04, Plain((0.02, 0.02, 0.02), 0.7))
        for radius, colour in (
            (0.2, (0.5, 0.05, 0.03)),
            (0.17, (0.7, 0.62, 0.42)),
            (0.1, (0.03, 0.25, 0.08)),
        ):
            cylinder((0, -0.04, 0), radius, 0.002 + radius * 0.01, Plain(colour, 0.8))
        cylinder((0, -0.046, 0), 0.015, 0.004, Plain((0.6, 0.05, 0.03), 0.8))
        for x, z in ((0.05, 0.07), (-0.09, -0.02), (0.12, -0.11)):
            tube([(x, -0.04, z), (x + 0.01, -0.16, z + 0.02)], 0.004, BRASS)
    with at((-3.97, -1.2, 1.6), (0, 0, 90)):
        slab(ORIGIN, rectangle(0.5, 0.38), 0.01, WOOD)
        lettering(
            "MENU\nMON  FISH PIE\nTUE  FISH PIE\nWED  ASK LUSK", (0, -0.012, 0), 0.03, WHITE_PAINT
        )


def _lights():
    for name, x in (("left lamp", -2.2), ("right lamp", 1.9)):
        with part(name):
            caged_lamp((x, -1.6, 2.62), 55, flex=0.18)
    with part("bunting light"):
        for number, x in enumerate((-2.4, 0, 2.4)):
            point_light((x, -1.2, 2.1), BULBS[number * 2 % len(BULBS)], 6, radius=0.2, halo=0.2)
    with part("room lights"):
        spot_light((0, -4.6, 2.7), (0, -0.5, 0.6), WARM_WHITE, 170, cone=80, halo=0.2)
    with part("fill light"):
        area_light((0, -5.5, 2.5), (0, -1, 0.8), (0.85, 0.7, 0.5), 60, size=2.5)
