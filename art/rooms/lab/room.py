"""The Observation Lab: a bay of glass facing the reef, and Pell's instruments round it."""

import numpy as np

from kit import fonts
from kit.dictaphone import dictaphone
from kit.fittings import bolts, caged_lamp, gauge, handwheel, indicator, sign
from kit.geometry import FACE_UP, ORIGIN, circle, rectangle, spread
from kit.hull import Compartment, Doorway, floor_hatch
from kit.lettering import lettering
from kit.materials import (
    BLACK_PAINT,
    BRASS,
    CHROME,
    COPPER,
    IRON,
    PAPER,
    RED_PAINT,
    RED_PLASTIC,
    SIGNAL_AMBER,
    SIGNAL_GREEN,
    STEEL,
    TUNGSTEN,
    WARM_WHITE,
    WOOD,
    YELLOW_PAINT,
    ALARM_RED,
    Plain,
    Worn,
)
from kit.pipework import hanging_cable, pipe
from kit.pneumatic import capsule, glowsticks, tube_station
from kit.scene import add, area_light, at, camera, part, point_light, shadowless, spot_light
from kit.sea import kelp, rock
from kit.shapes import box, box_mesh, cylinder, dome, lathe, ring, slab, tube
from kit.paper import sheet
from rooms.lab import papers
from rooms.lab.cabinet import cabinet
from rooms.lab.desk import desk
from rooms.lab.inner_door import DOOR_OPEN_DEGREES, INNER_DOOR, inner_door
from rooms.lab.jar import jar
from rooms.lab.panels import PANEL_BUTTONS, PANEL_LAMPS, control_panels
from rooms.lab.sea_chest import sea_chest
from rooms.lab.wire_panel import wire_panel
from rooms.lab.palette import (
    CONSOLE,
    ENAMEL,
    FRAMING,
    PLATING,
    RUBBER_FLOOR,
    SEA_BLUE,
    WATER,
)

COMPARTMENT = Compartment(9, 6, 3.3, 0.6, PLATING, FRAMING)
PANE = Doorway(1.2, 1.7, 0.12)
PANES = {1: -1.4, 2: 0, 3: 1.4}
PANE_Z = 1.95
DOOR_X, DOOR_Z = 2.85, 1.0
LID_OPEN_DEGREES = -105
_HATCH = (0.2, -1.75, 0)


def lab():
    openings = [PANE.outline(0.02) + (x, PANE_Z) for x in PANES.values()]
    openings.append(INNER_DOOR.outline(0.02) + (DOOR_X, DOOR_Z))
    COMPARTMENT.shell(openings, ribs=(0.06, 3.0))
    _floor()
    _bay()
    with at((0, -0.05, 0)):
        control_panels()
    with at((DOOR_X, 0, DOOR_Z)):
        inner_door()
    with at((3.85, -0.02, 1.45)):
        wire_panel()
    with at((2.3, -0.5, 0)):
        _stool()
    with at((-3.1, 0, 1.35)):
        tube_station("station", "G", rise=2.0, drop=1.4)
    # Big enough to be made out from across the room.
    with at((-2.78, -0.005, 1.98)):
        with part("poster"):
            sheet(ORIGIN, papers.poster(), 0.38, curl=0.006)
        camera("poster", (0.02, -1.05, -0.02), (0, 0, 0), view_height=0.58)
        with part("poster light", hidden=True):
            area_light((-0.2, -0.6, 0.3), ORIGIN, WARM_WHITE, 3, size=0.5)
    camera("station g", (-2.85, -2.3, 1.8), (-2.95, -0.1, 1.66), view_height=1.45)
    with at((-2.4, -0.005, 1.4)):
        cabinet()
    with at((-2.55, -0.45, 0)):
        sea_chest()
    _ladder()
    _pipes()
    # At the left of the room, turned to it, and clear of the console's sonar.
    with at((-1.75, -3.25, 0), (0, 0, 30)):
        jar()
    with at(_HATCH):
        _floor_hatch()
    with at((1.2, -2.3, 0), (0, 0, -8)):
        desk()
    _lights()
    # A little wider and to the left, so that a squarer screen shows the ladder, the way out, clear
    # of the menu button, and the wire panel on the other side.
    camera("room", (-0.15, -5.9, 1.7), (-0.15, -0.5, 1.25), view_height=5.5)


def _floor():
    add(box_mesh((9, 6, 0.02), 0.002), RUBBER_FLOOR, (0, -3, -0.01))
    for x in spread(9, 1.0):
        box((x, -3, 0.001), (0.012, 6, 0.002), IRON, 0.0005)


def _bay():
    for number, x in PANES.items():
        with at((x, 0, PANE_Z)):
            with part(f"window {number}"):
                PANE.moulding([(0.12, 0), (0.12, 0.04), (0.05, 0.04)], FRAMING)
                PANE.moulding([(0.06, 0), (0.06, 0.07), (0, 0.07), (0, -0.05)], STEEL)
                bolts(circle(1, 16) * (0.66, 0.91), 0.012, -0.07)
            with part(f"pane {number}", hidden=True):
                slab((0, 0.06, 0), PANE.outline(-0.004), 0.001, BLACK_PAINT)
            with part(f"sea light {number}"):
                area_light((0, -0.2, 0.4), (-x, -2, -1.4), SEA_BLUE, 60, size=1.0)
    _reef()


def _reef():
    """Long smooth ridges, too regular for rock, and the station's two anchor chains."""
    random = np.random.default_rng(44)
    with shadowless():
        box((0, 14, 1), (30, 0.1, 16), WATER)
        for number in range(9):
            kelp(
                (random.uniform(-3, 3), random.uniform(1.5, 4), -0.3),
                random.uniform(0.8, 1.6),
                WATER,
                random,
                0.2,
            )
        motes = [
            (random.uniform(-3, 3), random.uniform(0.3, 3), random.uniform(0.6, 3.2))
            for _ in range(300)
        ]
        add(box_mesh((0.005,) * 3).repeated(motes), Plain((0.3, 0.8, 0.8), glow=0.9))
        for number, x in enumerate(np.linspace(-7, 7, 8)):
            size = np.array((2.2, 1.4, 0.6)) * (1 + number % 3 * 0.3)
            centre = (x, 5 + number % 2 * 2.5, -0.2 + number % 3 * 0.3)
            rock(centre, size * (1.8, 1, 1.1), WATER, 70 + number, roughness=0.04)
        for x in (-0.9, 1.1):
            tube([(x, 1.2, 3.4), (x * 1.6, 4, 1.4), (x * 2.2, 6.5, 0.3)], 0.035, WATER, 0.5)


def _stool():
    with part("stool"):
        cylinder((0, 0, 0.86), 0.17, 0.04, WOOD, FACE_UP)
        for x, y in circle(0.14, 3):
            tube([(x, y, 0), (x * 0.6, y * 0.6, 0.86)], 0.012, STEEL)
        ring((0, 0, 0.3), 0.11, 0.008, STEEL, FACE_UP)
    with at((0, -0.02, 0.91), FACE_UP):
        dictaphone("stool dictaphone", "10", "pell")


def _ladder():
    """Up through the deckhead to the wardroom."""
    with at((-3.62, -0.2, 0)), part("ladder"):
        for x in (-0.22, 0.22):
            tube([(x, 0, 0), (x, 0, 3.3)], 0.022, STEEL)
        for z in np.arange(0.25, 3.3, 0.3):
            tube([(-0.22, 0, z), (0.22, 0, z)], 0.015, STEEL)
    with at((-3.62, -0.5, 3.29)):
        lathe(ORIGIN, [(0.42, 0), (0.42, 0.03), (0.36, 0.03)], YELLOW_PAINT, FACE_UP)


def _floor_hatch():
    with part("floor hatch"):
        floor_hatch(ORIGIN, 0.3, STEEL, "hatch lid", blind=True)
    with part("hatch capsule", hidden=True), at((0.05, 0.06, 0.045), (0, 90, 25)):
        capsule()
    with part("hatch dark", hidden=True):
        cylinder((0, 0, 0.097), 0.3, 0.002, Plain((0.004, 0.004, 0.005), roughness=0.9), FACE_UP)
    with at((-0.62, 0.12, 0)):
        with part("hatch button"):
            cylinder(ORIGIN, 0.05, 0.45, IRON, FACE_UP)
            cylinder((0, 0, 0.45), 0.05, 0.04, RED_PLASTIC, FACE_UP)
        with part("hatch button lit", hidden=True):
            cylinder((0, 0, 0.451), 0.051, 0.041, Plain((1, 0.25, 0.15), glow=5), FACE_UP)
    with part("hatch glowsticks", hidden=True), at((-0.08, -0.05, 0.02)):
        glowsticks()
        point_light((0, 0, 0.1), (0.25, 1, 0.12), 6, radius=0.05)
    camera("hatch", (-0.45, -1.45, 1.55), (-0.18, 0.05, 0.15), view_height=1.05)
    with part("hatch light", hidden=True):
        area_light((0.6, -0.8, 1.6), (0.2, 0, 0), WARM_WHITE, 9, size=0.8)


def _pipes():
    for z, radius, material in ((3.0, 0.07, STEEL), (2.86, 0.035, COPPER)):
        pipe([(-4.4, -0.16, z), (4.4, -0.16, z)], radius, material)
    pipe([(-4.3, -0.12, 3.0), (-4.3, -0.12, 0)], 0.05, STEEL)
    # Down between the inner door and the wire panel, clear of both.
    pipe([(3.58, -0.12, 3.0), (3.58, -0.12, 0)], 0.04, COPPER)
    for x in (-2.1, 2.1):
        hanging_cable([(x, -0.2, 2.95), (x * 0.6, -0.25, 2.95), (x * 0.2, -0.2, 2.95)], 0.12)
    with part("depth gauge"):
        gauge((-2.45, -0.01, 2.35), 0.1, 41, unit="FATHOMS")


def _lights():
    for x, z in ((-2.95, 2.5), (2.1, 2.45), (3.95, 2.4)):
        with part(f"wall lamp {x}"):
            caged_lamp((x, -0.18, z), 22)
    with part("room lights"):
        spot_light((0, -4.5, 3.1), (0, -1.2, 0.6), WARM_WHITE, 260, cone=90, halo=0.25)
        spot_light((-2.5, -3.5, 3.0), (-1.8, -2.2, 0.9), TUNGSTEN, 80, cone=50, halo=0.25)
    with part("desk lamp"):
        point_light((2.0, -3.1, 1.4), TUNGSTEN, 25, radius=0.06)
    with part("left light"):
        spot_light((-2.6, -2.8, 3.0), (-3.0, -0.2, 1.2), WARM_WHITE, 70, cone=45, halo=0.25)
    with part("fill light"):
        area_light((0, -5.6, 2.6), (0, -1, 0.5), (0.35, 0.6, 0.8), 110, size=3)
    with at((0, -2.2, 3.15)), part("flicker lamp"):
        box(ORIGIN, (1.1, 0.14, 0.05), ENAMEL, 0.01)
    with part("flicker light", hidden=True), at((0, -2.2, 3.1)):
        with shadowless():
            tube([(-0.5, 0, 0), (0.5, 0, 0)], 0.02, Plain((0.8, 1, 0.9), glow=9))
        point_light((0, 0, -0.1), (0.8, 1, 0.9), 60, radius=0.1, halo=0.5)
