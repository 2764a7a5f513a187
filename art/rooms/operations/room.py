"""Operations as a whole: its shell, its lights, and where everything stands."""

from kit.fittings import bolts, gauge, sign
from kit.geometry import FACE_UP, ORIGIN, circle, rectangle, spread
from kit.hull import Compartment, Doorway, plated_wall
from kit.fittings import along_outline
from kit.materials import (
    BLACK_PAINT,
    BRASS,
    COPPER,
    CREAM_PAINT,
    IRON,
    RED_PAINT,
    SIGNAL_GREEN,
    STEEL,
    WARM_WHITE,
    WHITE_PAINT,
    Plain,
)
from kit.pipework import hanging_cable, pipe
from kit.pneumatic import tube_station
from kit.scene import add, area_light, at, camera, part, point_light, shadowless, spot_light
from kit.sea import sea_view
from kit.shapes import box, box_mesh, cylinder, dome, lathe, ring, slab, tube
from rooms.operations import clutter
from rooms.operations.chart_table import chart_table
from rooms.operations.desk import desk
from rooms.operations.hatch import hatch
from rooms.operations.palette import FRAMING, LINOLEUM, PLATING, STRIP_LIGHT, WATER
from rooms.operations.punch import card_punch

COMPARTMENT = Compartment(6.6, 5.4, 3.1, 0.55, PLATING, FRAMING)
BULKHEAD = Doorway(1.0, 1.9)
WINDOW = Doorway(1.36, 0.6, 0.2)
WINDOWS = {1: (-2.12, 2.02), 2: (1.98, 2.02)}
FAN_BLADES = 5
_BULKHEAD_Z = 1.04
_HATCH_Y = -1.0
_TILE = 0.25
_DEEP_BLUE = (0.1, 0.5, 1)


def operations(entrance=()):
    """`entrance` is the outline (x, z) of a way in through the near wall, for what sees in."""
    openings = [BULKHEAD.outline(0.02) + (0, _BULKHEAD_Z)]
    openings += [WINDOW.outline(0.02) + centre for centre in WINDOWS.values()]
    COMPARTMENT.shell(openings, ribs=(0.06, 1.7), near_openings=[entrance] if len(entrance) else ())
    _floor()
    _bulkhead()
    for number, (x, z) in WINDOWS.items():
        with at((x, 0, z)):
            _window(number, drift=x / 5)
    with at((0, 0, 2.6)):
        _fan()
    with at((-2.03, -0.04, 0)):
        desk()
    with at((-0.98, 0, 1.36)):
        tube_station("station", "A", rise=1.8, drop=1.4)
    with at((1.1, -0.04, 0)):
        card_punch()
    with at((2.18, -0.04, 0)):
        chart_table()
    with at((0, _HATCH_Y, 0)):
        hatch()
    _pipes_and_cables()
    clutter.furnish(COMPARTMENT)
    _lights()
    camera("room", (0, -5, 1.9), (0, 0, 1.06), view_height=4.0)


def _floor():
    """Chequered linoleum, but for a square of steel round the hatch."""
    tiles = ([], [])
    for column, x in enumerate(spread(28, _TILE)):
        for row in range(22):
            y = -(row + 0.5) * _TILE
            if max(abs(x), abs(y - _HATCH_Y)) > 0.5:
                tiles[(column + row) % 2].append((x, y, -0.01))
    for places, material in zip(tiles, LINOLEUM):
        add(box_mesh((_TILE - 0.003, _TILE - 0.003, 0.02), 0.002).repeated(places), material)
    with at((0, _HATCH_Y, -0.03), FACE_UP):
        slab(ORIGIN, rectangle(1, 1), 0.033, STEEL, [circle(0.37)])
        slab(ORIGIN, rectangle(7, 9, (0, -1)), 0.012, BLACK_PAINT, [circle(0.38)])


def _bulkhead():
    with at((0, 0, _BULKHEAD_Z)), part("bulkhead"):
        BULKHEAD.frame()
    with part("door sign"):
        sign("CORRIDOR", (0, -0.03, 2.245), (0.74, 0.13), 0.072)
    _corridor_beyond()


def _corridor_beyond():
    """Just as much of the corridor as can be seen through the bulkhead."""
    length, half_width = 6, 0.85
    box((0, length / 2, -0.02), (2, length, 0.04), LINOLEUM[0])
    box((0, length / 2, 2.45), (2, length - 0.12, 0.04), FRAMING)
    for side in (-1, 1):
        with at((side * half_width, length / 2 + 0.2, 0), (0, 0, -90 * side)):
            plated_wall(length - 0.1, (1.02, 1.2), PLATING)
    for y in (1.2, 2.6, 4.0, 5.2):
        with at((0, y, 1.15)):
            rib = Doorway(1.45, 2.25, 0.45)
            slab(ORIGIN, rectangle(1.8, 2.6), 0.1, FRAMING, [rib.outline()])
    box((-0.76, 3.2, 1.4), (0.2, 0.6, 0.45), RED_PAINT, 0.02)
    pipe([(0.68, 3.2, 0), (0.68, 3.2, 2.4)], 0.06, BRASS)
    hanging_cable([(-0.6, 1.5, 2.3), (0.1, 2.2, 2.3), (0.5, 3.8, 2.3)], 0.3)
    with at((0, length, 0)):
        plated_wall(2, (1.02, 1.4), PLATING)
        with at((0, 0, 1)):
            Doorway().frame()
            Doorway().moulding([(0, 0), (0, 0.03), (-0.1, 0.04)], CREAM_PAINT, capped=True)
        dome((0.66, 0, 1.3), 0.05, 0.03, Plain(SIGNAL_GREEN, glow=4))
    with part("corridor light"):
        point_light((0, 3.4, 2.1), (0.55, 1, 0.7), 42, radius=0.15, halo=0.4)


def _window(number, drift):
    with part(f"window {number}"):
        WINDOW.moulding([(0.16, 0), (0.16, 0.03), (0.08, 0.03)], FRAMING)
        WINDOW.moulding([(0.095, 0), (0.095, 0.06), (0.02, 0.06), (0, 0.04), (0, -0.06)], BRASS)
        bolts(along_outline(WINDOW.outline(0.058), 0.17), 0.014, -0.06)
    with part(f"pane {number}", hidden=True):
        slab((0, 0.06, 0), WINDOW.outline(-0.004), 0.001, BLACK_PAINT)
    sea_view(seed=10 + number, drift=drift, water=WATER)
    with part(f"sea light {number}"):
        area_light((0, -0.2, 0), (-drift * 2, -2, -1.1), _DEEP_BLUE, 30, size=0.6)


def _fan():
    with part("fan housing"):
        housing = [(0.275, 0), (0.275, 0.02), (0.235, 0.02), (0.235, 0.06), (0.215, 0.06)]
        lathe(ORIGIN, [*housing, (0.215, 0)], CREAM_PAINT, capped=False)
        cylinder(ORIGIN, 0.215, 0.004, BLACK_PAINT)
        bolts(circle(0.255, 10), 0.009, -0.02)
        for radius in (0.08, 0.15):
            ring((0, -0.085, 0), radius, 0.003, IRON)
        for x, z in circle(0.225, 4)[:2]:
            guard = [(x, -0.05, z), (x, -0.085, z), (-x, -0.085, -z), (-x, -0.05, -z)]
            tube(guard, 0.004, IRON, 0.02)
    with at((0, -0.04, 0)), part("fan"):
        dome(ORIGIN, 0.05, 0.035, BRASS)
        for blade in range(FAN_BLADES):
            with at(turn=(0, blade * 360 / FAN_BLADES, 0)):
                outline = circle(1, 20) * (0.058, 0.082)
                slab((0, 0, 0.122), outline, 0.003, WHITE_PAINT, turn=(0, 0, 25))


def _pipes_and_cables():
    for side in (-1, 1):
        run = [(3.1, -0.14, 2.62), (1.5, -0.14, 2.62), (1.25, -0.14, 2.92), (0.45, -0.14, 2.92)]
        pipe([(side * x, y - 0.12, z) for x, y, z in run + [(0.45, 0.3, 2.92)]], 0.05, FRAMING)
        pipe([(side * 2.5, 0, 2.95), (side * 2.5, -5, 2.85)], 0.08, CREAM_PAINT)
    for wall in (COMPARTMENT.left_wall, COMPARTMENT.right_wall):
        with wall(2.5):
            pipe([(-2.5, -0.22, 2.4), (2.5, -0.22, 2.4)], 0.045, COPPER)
    for x in (0.92, 0.98):
        tube([(x, -0.02, 1.4), (x, -0.02, 3.1)], 0.014, STEEL)
    with part("junction box"):
        box((0.95, -0.04, 2.0), (0.17, 0.08, 0.22), RED_PAINT, 0.012)
    with part("air gauge"):
        gauge((-0.66, 0, 2.5), 0.1, 27, unit="AIR")


def _strip_light(x):
    with at((x, -0.75, 2.72)):
        box((0, 0, 0.05), (1.25, 0.16, 0.05), CREAM_PAINT, 0.012)
        for end in (-0.5, 0.5):
            tube([(end, 0, 0.05), (end, 0, 0.4)], 0.006, IRON)
        with shadowless():
            for y in (-0.04, 0.04):
                tube([(-0.58, y, 0), (0.58, y, 0)], 0.018, Plain(STRIP_LIGHT, glow=9))
        point_light((0, 0, -0.14), STRIP_LIGHT, 30, radius=0.1, halo=0.5)


def _lights():
    for name, x in (("left strip", -1.35), ("right strip", 1.35)):
        with part(name):
            _strip_light(x)
    with part("room lights"):
        spot_light((0.3, -2.2, 2.9), (0, -0.7, 0.4), WARM_WHITE, 190, cone=78, halo=0.25)
        spot_light((-1.3, -2.4, 2.7), (-2.05, -0.4, 0.8), WARM_WHITE, 120, cone=58, halo=0.25)
    with part("fill light"):
        area_light((0.4, -3.8, 2.8), (0, -1, 0), (0.25, 0.6, 0.7), 48, size=2)
