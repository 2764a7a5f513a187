"""The corridor as a whole: a ribbed passage 6 m long from Operations' bulkhead to the wardroom's
sliding door. Its far wall is at y = 0 and the bulkhead at y = -6."""

import math

from kit.fittings import bolts, caged_lamp, gauge
from kit.dictaphone import dictaphone
from kit.geometry import FACE_UP, ORIGIN, circle
from kit.hull import Compartment, Doorway, plated_wall, porthole
from kit.materials import BRASS, COPPER, CREAM_PAINT, IRON, RED_PAINT, TUNGSTEN, WARM_WHITE, Plain
from kit.pipework import hanging_cable, pipe
from kit.pneumatic import tube_station
from kit.scene import area_light, at, camera, part, point_light, shadowless
from kit.sea import sea_view
from kit.shapes import box, cylinder, dome, lathe, slab, tube
from rooms.corridor.card_window import card_window
from rooms.corridor.door import DOOR, DOOR_CENTRE, NICHE, far_end
from rooms.corridor.key_box import key_box, ring_parts
from rooms.corridor.palette import FRAMING, LINOLEUM, PLATING, SPARK, WATER
from rooms.corridor.stores_panel import stores_panel
from rooms.operations.palette import STRIP_LIGHT

LENGTH = 6.0
COMPARTMENT = Compartment(2.4, LENGTH, 2.45, 0.3, PLATING, FRAMING)
BULKHEAD = Doorway(1.0, 1.9)
_BULKHEAD_Z = 1.04
RIBS = (0.6, 2.05, 3.75, 4.9)
#: Distances from the far wall of what hangs on the side walls, and their heights. What both views
#: show lies in the middle, where both cameras can see it.
CARD_WINDOW = (1.5, 1.35)
KEY_BOX = (2.55, 1.72)
LEDGE = (2.6, 0.72)
PORTHOLE = (1.55, 1.5, 0.2)
STORES_PANEL = (3.25, 1.3)
#: Flat on the left wall, square across from the stores panel and as high, so that the camera over
#: the panel sees the panel's face in it.
MIRROR = STORES_PANEL
#: Just above the stores panel.
SECURITY_CAMERA = (STORES_PANEL[0], STORES_PANEL[1] + 0.5)
STATION = (2.65, 1.3)
CABLE = (0.15, 3.05)
_DEEP_BLUE = (0.1, 0.5, 1)


def corridor():
    _shell()
    _floor()
    with at((0, 0, 0)):
        far_end()
    _bulkhead()
    with COMPARTMENT.left_wall(KEY_BOX[0]), at((0, 0, KEY_BOX[1])):
        key_box()
        ring_parts()
    with COMPARTMENT.left_wall(LEDGE[0]), at((0, 0, LEDGE[1])):
        _ledge()
    with COMPARTMENT.right_wall(STORES_PANEL[0]), at((0, 0, STORES_PANEL[1])):
        stores_panel()
    with COMPARTMENT.right_wall(SECURITY_CAMERA[0]), at((0, 0, SECURITY_CAMERA[1])):
        _security_camera()
    with COMPARTMENT.right_wall(STATION[0]), at((0, 0, STATION[1])):
        tube_station("station b", "B", rise=1.1, drop=1.3)
    with COMPARTMENT.right_wall(PORTHOLE[0]), at((0, 0, PORTHOLE[1])):
        _porthole()
    with COMPARTMENT.left_wall(CARD_WINDOW[0]), at((0, 0, CARD_WINDOW[1])):
        card_window()
    with COMPARTMENT.left_wall(MIRROR[0]), at((0, 0, MIRROR[1])):
        _security_mirror()
    _torn_cable()
    _pipes()
    _lights()
    # From just inside each doorway, so that both see the middle of the corridor.
    camera("corridor", (0.05, -6.15, 1.5), (0, -1.2, 1.2), view_height=3.4)
    camera("reverse", (-0.05, -0.02, 1.5), (0, -4.8, 1.2), view_height=3.4)


def _shell():
    """Compartment's shell, with a porthole in the right wall and a bulkhead in the near one."""
    eaves, dado = COMPARTMENT.height - COMPARTMENT.chamfer, 1.02
    width, chamfer = COMPARTMENT.width, COMPARTMENT.chamfer
    door = DOOR.outline(0.02) + DOOR_CENTRE
    plated_wall(width, (dado, eaves - dado, chamfer), PLATING, [door, NICHE])
    porthole_hole = circle(PORTHOLE[2] + 0.02) + (LENGTH / 2 - PORTHOLE[0], PORTHOLE[1])
    for wall, openings in ((COMPARTMENT.left_wall, []), (COMPARTMENT.right_wall, [porthole_hole])):
        with wall(LENGTH / 2):
            if wall == COMPARTMENT.right_wall:
                openings = [hole * (-1, 1) for hole in openings]
            plated_wall(LENGTH, (dado, eaves - dado), PLATING, openings)
            with at((0, 0, eaves), (45, 0, 0)):
                plated_wall(LENGTH, [chamfer * math.sqrt(2)], PLATING)
    with at((0, 0, COMPARTMENT.height), (90, 0, 0)):
        plated_wall(width, [LENGTH / 4] * 4, FRAMING)
    with at((0, -LENGTH, 0), (0, 0, 180)):
        bulkhead = BULKHEAD.outline(0.02) + (0, _BULKHEAD_Z)
        plated_wall(width, (dado, eaves - dado, chamfer), PLATING, [bulkhead])
    for distance in RIBS:
        COMPARTMENT._rib(-distance)


def _floor():
    box((0, -LENGTH / 2, -0.02), (COMPARTMENT.width, LENGTH, 0.04), LINOLEUM[0])
    with at((0, -LENGTH / 2, 0.002)):
        for side in (-1, 1):
            box((side * 0.5, 0, 0), (0.06, LENGTH, 0.004), LINOLEUM[1])
        box((0, 0, 0), (0.5, LENGTH - 0.2, 0.003), Plain((0.05, 0.05, 0.045), 0.7))


def _bulkhead():
    """The way back to Operations, and as much of it as shows through."""
    with at((0, -LENGTH, _BULKHEAD_Z), (0, 0, 180)), part("bulkhead"):
        BULKHEAD.frame()
    with at((0, -LENGTH - 1.2, 0)):
        box((0, 0, -0.02), (3, 2.4, 0.04), LINOLEUM[1])
        with at((0, -1.2, 0), (0, 0, 180)):
            plated_wall(3, (1.02, 1.78), PLATING)
        box((-0.6, -0.7, 0.55), (0.6, 0.6, 1.1), CREAM_PAINT, 0.02)
        box((0.7, -0.9, 0.45), (0.9, 0.5, 0.9), Plain((0.3, 0.125, 0.035), 0.4), 0.02)
        with part("operations light"):
            point_light((0.3, -0.3, 2.3), STRIP_LIGHT, 9, radius=0.3)


def _porthole():
    radius = PORTHOLE[2]
    with part("porthole"):
        porthole(radius)
    with part("porthole pane", hidden=True):
        slab((0, 0.06, 0), circle(radius - 0.004), 0.001, Plain((0, 0, 0)))
    sea_view(seed=31, drift=0.1, water=WATER)
    with part("sea light"):
        area_light((0, -0.25, 0), (0, -2, -1.2), _DEEP_BLUE, 18, size=0.4)


def _ledge():
    """A shelf under the key box, with Renwick's dictaphone on it."""
    box((0, -0.09, 0), (0.42, 0.18, 0.025), IRON, 0.006)
    for x in (-0.16, 0.16):
        box((x, -0.05, -0.06), (0.02, 0.1, 0.1), IRON, 0.004)
    with at((0.03, -0.1, 0.0125), FACE_UP):
        dictaphone("ledge dictaphone", "DAY 12. RENWICK", "renwick")


def _security_mirror():
    """A flat round mirror in a steel rim, screwed to the wall and facing straight across."""
    radius = 0.17
    with part("mirror"):
        lathe(ORIGIN, [(radius + 0.02, 0), (radius + 0.02, 0.02), (radius, 0.025)], IRON)
        cylinder(ORIGIN, radius, 0.014, Plain((0.8, 0.82, 0.84), 0.03, metallic=1))
        bolts(circle(radius + 0.01, 4), 0.006, -0.022)


def _security_camera():
    """A smoked dome under a bracket, looking down at the stores panel and across at the mirror."""
    with part("security camera"):
        box((0, -0.015, 0), (0.1, 0.03, 0.08), IRON, 0.006)
        box((0, -0.08, 0.02), (0.03, 0.11, 0.02), IRON, 0.004)
        with at((0, -0.14, 0.03), (-90, 0, 0)):
            cylinder(ORIGIN, 0.075, 0.02, CREAM_PAINT)
            dome((0, 0, 0), 0.062, -0.055, Plain((0.03, 0.03, 0.035), 0.05))
        with shadowless():
            dome((0.035, -0.12, -0.02), 0.006, 0.004, Plain((1, 0.05, 0.02), glow=6))


def _torn_cable():
    """A cable torn out of its tray overhead, its bare end spitting."""
    x, tray_y = CABLE[0], -CABLE[1]
    box((x, tray_y + 0.6, 2.41), (0.22, 2.4, 0.03), IRON, 0.005)
    end = (x + 0.05, tray_y, 1.78)
    with part("sparks"):
        hanging_cable([(x, tray_y + 0.4, 2.4), (x + 0.03, tray_y + 0.08, 2.15), end], 0.08, 0.016)
        for strand in range(5):
            angle = strand * 72
            tip = (
                end[0] + 0.03 * math.cos(math.radians(angle)),
                end[1] + 0.03 * math.sin(math.radians(angle)),
                end[2] - 0.05,
            )
            tube([end, tip], 0.002, COPPER, 0.01, sides=6)
        # A faint blue spit at the bare end: enough to say the cable is live, not a star.
        with shadowless():
            for number, offset in enumerate(circle(0.025, 7)):
                spark = (end[0] + offset[0], end[1] - 0.02, end[2] - 0.06 + offset[1] * 0.5)
                tube([end, spark], 0.0012, Plain(SPARK, glow=6), 0.01, sides=5)
        point_light((end[0], end[1], end[2] - 0.06), SPARK, 14, radius=0.02, halo=0.6)


def _pipes():
    for z in (2.2, 2.28):
        pipe([(1.05, 0.0, z), (1.05, -LENGTH, z)], 0.035, BRASS if z > 2.25 else COPPER)
    pipe([(1.1, -5.6, 0), (1.1, -5.6, 2.15)], 0.05, BRASS)
    with COMPARTMENT.right_wall(2.25), part("air gauge"):
        gauge((0, -0.02, 1.75), 0.07, 31, unit="AIR")
    box((-1.13, -4.6, 0.9), (0.12, 0.3, 0.4), RED_PAINT, 0.01)


def _lights():
    for name, distance in (("near lamp", 4.4), ("far lamp", 1.6)):
        with part(name):
            caged_lamp((0, -distance, 2.32), 9, TUNGSTEN, flex=0.05)
    with part("door light"):
        area_light((0.2, -0.9, 2.1), (0, 0, 1), WARM_WHITE, 14, size=0.5)
    with part("fill light"):
        area_light((0, -5.4, 2.2), (0, -1, 1), (0.25, 0.6, 0.5), 22, size=1.2)
