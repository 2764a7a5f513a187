"""The lobby as a whole: its shell, its lights, and where everything stands."""

from kit import fonts
from kit.cloth import hanging_coat, wellington
from kit.fittings import caged_lamp, coat_hook, gauge, handwheel, sign
from kit.furniture import crate, lifebelt
from kit.geometry import circle, spread
from kit.hull import Compartment, deck, porthole
from kit.lettering import lettering
from kit.materials import (
    BLACK_PAINT,
    BRASS,
    COPPER,
    CREAM_PAINT,
    IRON,
    OLIVE_PAINT,
    ORANGE_PAINT,
    RED_PAINT,
    ROPE,
    RUBBER,
    SEA_LIGHT,
    STEEL,
    TEAL_PAINT,
    TUNGSTEN,
    WOOD,
    YELLOW_PAINT,
    OpenWater,
)
from kit.pipework import coil, gas_bottle, hanging_cable, pipe
from kit.scene import area_light, at, camera, part, point_light, shadowless, spot_light
from kit.sea import sea_view
from kit.shapes import box, tube
from rooms.lobby.bench import bench
from rooms.lobby.door import DOOR_HEIGHT, DOORWAY, door
from rooms.lobby.lever_panel import lever_panel
from rooms.lobby.lockers import lockers
from rooms.lobby.palette import FRAMING, OILSKIN, PLATING
from rooms.lobby.terminal import repeater, terminal

COMPARTMENT = Compartment(5.6, 5, 2.95, plating=PLATING, framing=FRAMING)
PORTHOLE_X, PORTHOLE_Z, PORTHOLE_RADIUS = 1.98, 1.72, 0.39
_AMBER = (1, 0.52, 0.2)
CREW = ("PELL", "RENWICK", "LUSK", "FARROW", "AUNE")


def lobby():
    openings = [
        DOORWAY.outline(0.02) + (0, DOOR_HEIGHT),
        circle(PORTHOLE_RADIUS + 0.02) + (PORTHOLE_X, PORTHOLE_Z),
    ]
    COMPARTMENT.shell(openings, ribs=(0.06, 1.55, 3.05))
    deck(["##=###", "===###", "######", "######", "######"])
    door()
    with at((-1.06, 0, 1.42)):
        lever_panel()
    with at((1.0, 0, 1.2)):
        terminal()
    with at((1.0, 0, 1.9)):
        repeater()
    with at((-2.06, -0.5, 0), (0, 0, 8)):
        lockers()
    with at((2.02, -0.03, 0)):
        bench()
    with at((PORTHOLE_X, 0, PORTHOLE_Z)):
        _window()
    _pipes_and_cables()
    _left_side()
    _right_side()
    _lights()
    camera("room", (-0.3, -4.5, 1.55), (-0.27, 0, 1.26), view_height=3.55)


def _window():
    with part("porthole"):
        porthole(PORTHOLE_RADIUS, FRAMING)
    sea_view(seed=4, drift=0.5)
    with shadowless():
        hanging_cable([(0.85, 2, 2), (1.9, 2.2, 0.25)], 0.75, 0.014, OpenWater())
    with part("sea light"):
        area_light((0, -0.12, 0), (-0.7, -2, -0.7), SEA_LIGHT, 42, size=0.7)


def _pipes_and_cables():
    pipe(
        [
            (-2.3, 0.1, 2.45),
            (-2.3, -0.24, 2.45),
            (-1.75, -0.24, 2.74),
            (2.1, -0.24, 2.74),
            (2.1, 0.1, 2.74),
        ],
        0.07,
        CREAM_PAINT,
    )
    pipe(
        [(0.72, 0.1, 2.55), (0.72, -0.08, 2.55), (2.42, -0.08, 2.55), (2.42, -0.08, 2.3)],
        0.028,
        COPPER,
    )
    for x, radius, material in (
        (-1.85, 0.085, RED_PAINT),
        (-1.55, 0.04, STEEL),
        (1.8, 0.09, TEAL_PAINT),
    ):
        pipe([(x, 0, 2.9), (x, -5, 2.7)], radius, material)
    for wall in (COMPARTMENT.left_wall, COMPARTMENT.right_wall):
        with wall(2.5):
            pipe([(-2.5, -0.22, 2.22), (2.5, -0.22, 2.22)], 0.05, COPPER)
            pipe([(-2.5, -0.12, 0.3), (2.5, -0.12, 0.3)], 0.08, TEAL_PAINT)
    with part("cables"):
        for strand in range(3):
            step = strand * 0.036
            path = [(-0.72 - step, 1.7), (-0.72 - step, 2.27 + step), (0.7 + step, 2.27 + step)]
            path += [(0.7 + step, 1.6), (0.82 + step, 1.4)]
            tube([(x, -0.02, z) for x, z in path], 0.016, RUBBER, bend=0.14 + step)
        for x in (-0.5, 0.5):
            box((x, -0.02, 2.306), (0.03, 0.045, 0.14), STEEL)
    for strand, sag in enumerate((0.16, 0.24)):
        hanging_cable([(x, -0.95 - strand * 0.06, 2.85) for x in (-1.85, -0.2 + strand, 1.8)], sag)
    with part("valve"):
        with part("risers"):
            for x, material in ((-1.28, COPPER), (-1.06, STEEL), (-0.84, COPPER)):
                pipe([(x, -0.07, 1.14), (x, -0.07, -0.3)], 0.028, material, 0.8)
        with part("handwheel"):
            handwheel((-0.84, -0.19, 0.62), 0.1)
        with part("supply box"):
            box((-1.17, -0.08, 0.6), (0.3, 0.16, 0.2), YELLOW_PAINT, 0.014)
            sign("415 V", (-1.17, -0.16, 0.6), (0.18, 0.07), 0.034)
    for x in (-0.75, -0.3):
        pipe([(x, 0, -0.22), (x, -5, -0.22)], 0.065, COPPER)
    tube(
        [
            (1.2, -0.06, 1.05),
            (1.32, -0.06, 0.8),
            (1.3, -0.08, 0.02),
            (1.2, -0.7, 0.02),
            (0.8, -1.0, 0.02),
            (1.9, -1.6, 0.02),
        ],
        0.018,
        RUBBER,
        0.3,
    )


def _left_side():
    with part("depth gauge"):
        gauge((-1.22, 0, 1.99), 0.135, 412, full_scale=600, unit="METRES")
    with COMPARTMENT.left_wall(1.05), part("oilskins"):
        box((0, -0.012, 1.8), (0.8, 0.024, 0.1), WOOD)
        for seed, x in enumerate((-0.2, 0.16)):
            coat_hook((x, -0.024, 1.8), scale=1.5)
            with at((x, -0.14, 1.8), (0, 0, -38)):
                hanging_coat(OILSKIN, 1.0, seed * 5 + 1, RUBBER, folds=0.018)
    with part("boots"):
        for x, y, bearing in (
            (-2.45, -1.02, 50),
            (-2.32, -0.95, 25),
            (-1.12, -0.42, 20),
            (-0.97, -0.38, -8),
        ):
            with part("near boots" if x > -2 else "far boots"):
                wellington((x, y, 0), OLIVE_PAINT, (0, 0, bearing))
    with at((-2.0, -0.3, 2.0), (0, 0, 14)), part("flares"):
        crate((0.55, 0.34, 0.26), ORANGE_PAINT, "FLARES")


def _right_side():
    with COMPARTMENT.right_wall(0.62), at((0, 0, 1.62)), part("lifebelt"):
        lifebelt("KELVANE", ORANGE_PAINT)
    with COMPARTMENT.right_wall(1.2):
        coil((0, 0, 1.75), 0.24, 7, 0.011, ROPE)
    with part("bottles"):
        for x, y, material in (
            (2.55, -0.92, CREAM_PAINT),
            (2.42, -1.17, TEAL_PAINT),
            (2.6, -1.4, YELLOW_PAINT),
        ):
            with at((x, y, 0), (0, 0, -35)):
                gas_bottle((0, 0, 0), material, "AIR", 1.15)
    with at((0.97, 0, 0.62)), part("name board"):
        _name_board()


def _name_board():
    box((0, -0.012, 0), (0.44, 0.024, 0.38), WOOD)
    for x, word in ((-0.09, "IN"), (0.11, "OUT")):
        lettering(word, (x, -0.024, 0.15), 0.034, font=fonts.STENCIL)
    for name, z in zip(CREW, spread(5, -0.056)):
        box((0, -0.024, z - 0.03), (0.39, 0.004, 0.012), IRON)
        sign(name, (-0.09, -0.026, z - 0.03), (0.2, 0.046), 0.024, CREAM_PAINT, BLACK_PAINT)
    box((0.01, -0.024, 0), (0.004, 0.002, 0.33), BRASS)


def _lights():
    with part("left lamp"):
        caged_lamp((-0.95, -0.3, 2.42), 24, _AMBER)
    with part("right lamp"):
        caged_lamp((1.28, -0.3, 2.4), 20, _AMBER)
    with part("room lights"):
        spot_light((-0.5, -2.0, 2.5), (-0.3, 0, 1.1), (1, 0.66, 0.36), 140, cone=84, halo=0.3)
        spot_light((-1.3, -2.2, 2.5), (-2.0, -0.7, 0.9), TUNGSTEN, 105, cone=80, halo=0.3)
        point_light((-0.5, -0.8, -0.15), (0.1, 0.8, 0.75), 9, halo=0)
        spot_light((1.9, -0.2, 1.9), (0.75, -1.0, 0), SEA_LIGHT, 420, cone=42, radius=0.25)
    area_light((0.6, -3.6, 2.7), (0, -1, 0), (0.2, 0.55, 0.8), 52, size=2)
