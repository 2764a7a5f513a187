"""The wardroom as a whole: its shell, its lights, and where everything stands."""

from kit.fittings import bolts, bulb, bulb_cage, caged_lamp, louvres, sign
from kit.geometry import FACE_DOWN, FACE_UP, ORIGIN, circle, rectangle
from kit.hull import Compartment, Doorway, plated_wall
from kit.materials import BRASS, IRON, SEA_LIGHT, SIGNAL_GREEN, STEEL, TUNGSTEN, Plain
from kit.pipework import hanging_cable, pipe
from kit.pneumatic import tube_station
from kit.scene import add, area_light, at, camera, part, point_light, spot_light
from kit.shapes import box, box_mesh, cylinder, slab, tube
from rooms.corridor.palette import FRAMING as CORRIDOR_FRAMING
from rooms.corridor.palette import LINOLEUM, STRIP_LIGHT
from rooms.corridor.palette import PLATING as CORRIDOR_PLATING
from rooms.wardroom import fixtures, furniture
from rooms.wardroom.palette import CARPET, FRAMING, PLATING, TV_BLUE, WALNUT

COMPARTMENT = Compartment(6.6, 5.4, 3.0, 0.9, PLATING, FRAMING)
DOOR = Doorway(0.86, 1.9)
DOOR_X, DOOR_Z = -2.5, 1.0
STATIONS = {"c": -1.72, "d": 2.86}
HATCH = (0.95, -1.55)
_PANEL_HEIGHT = 1.02


def wardroom():
    COMPARTMENT.shell([DOOR.outline(0.02) + (DOOR_X, DOOR_Z)], ribs=(0.06, 1.8, 3.6))
    _floor()
    _panelling()
    _door()
    for letter, x in STATIONS.items():
        with at((x, 0, 1.3)):
            tube_station(f"station {letter}", letter.upper(), rise=1.5, drop=1.2)
    with at((-1.0, -0.02, 0)):
        furniture.television()
    with at((-1.0, -0.02, 1.72)):
        fixtures.cork_board()
    with at((0.2, -0.02, 0)):
        furniture.sofa()
    with at((0.2, -0.02, 1.62)):
        fixtures.drum()
    with at((1.33, -0.3, 0)):
        furniture.side_table()
    with at((2.05, -0.02, 0)):
        furniture.vending_machine()
    with at((HATCH[0], HATCH[1], 0)):
        fixtures.valve_hatch()
    with at((-1.25, -1.55, 0), (0, 0, 8)):
        furniture.diver()
    with at((0.05, -0.6, COMPARTMENT.height)):
        fixtures.ceiling_camera()
    _pipes()
    _lights()
    camera("room", (0.1, -5.0, 1.75), (0.1, 0, 0.85), view_height=4.8)
    camera("ceiling", (0.3, -3.0, 1.2), (0.05, -0.6, 2.45), view_height=1.3)


def seen_from_the_corridor():
    """The wardroom as the corridor sees it through the open door, with the door at the origin: its
    walls, carpet and panelling, a lamp on the wall opposite, and the diver at the edge of the view.
    It has no light of its own."""
    with at((-DOOR_X, 0, 0)):
        COMPARTMENT.shell([DOOR.outline(0.02) + (DOOR_X, DOOR_Z)], ribs=(0.06, 1.8, 3.6))
        with at((DOOR_X, 0, DOOR_Z)):
            DOOR.frame()
        _floor()
        # The door's own wall is behind this view, where its panelling would be seen from the back.
        _panelling(far_wall=False)
        # The wall that the room's own view has behind it, panelled and lit like the rest.
        near = -COMPARTMENT.depth + 0.018
        for x in range(-3, 1):
            box((x * 0.95, near, _PANEL_HEIGHT / 2), (0.93, 0.012, _PANEL_HEIGHT - 0.04), WALNUT)
        box((-1.4, near + 0.012, _PANEL_HEIGHT), (3.8, 0.04, 0.04), WALNUT, 0.008)
        with at((-1.25, -1.55, 0), (0, 0, 8)):
            furniture.diver()
        # Its bulb glows, but the light that the corridor sees by is the corridor's own.
        with at((-2.35, near + 0.16, 1.85), (0, 0, 180), scale=0.8):
            cylinder((0, 0.2, 0.06), 0.075, 0.04, IRON)
            tube([(0, 0.2, 0.08), (0, 0, 0.08), ORIGIN], 0.02, IRON, 0.06)
            with at(turn=FACE_DOWN):
                bulb_cage()
                bulb(Plain(TUNGSTEN, glow=16))


def _floor():
    """A brown patterned carpet, worn to the steel round the hatch."""
    tiles = []
    for column in range(14):
        for row in range(11):
            x, y = -3.25 + column * 0.5, -0.25 - row * 0.5
            if max(abs(x - HATCH[0]), abs(y - HATCH[1])) > 0.55:
                tiles.append((x, y, -0.005))
    add(box_mesh((0.497, 0.497, 0.012), 0.001).repeated(tiles), CARPET)
    with at((HATCH[0], HATCH[1], -0.02), FACE_UP):
        slab(ORIGIN, rectangle(1.1, 1.1), 0.022, STEEL, [circle(0.52)])
        bolts(rectangle(1.0, 1.0), 0.012, -0.024)


def _panelling(far_wall=True):
    """Walnut veneer up to the dado, on the three walls that can be seen."""
    for x in range(-3, 4) if far_wall else ():
        with at((x * 0.95, -0.018, _PANEL_HEIGHT / 2)):
            if abs(x * 0.95 - DOOR_X) > 0.6:
                box(ORIGIN, (0.93, 0.012, _PANEL_HEIGHT - 0.04), WALNUT, 0.004)
    if far_wall:
        box((0, -0.03, _PANEL_HEIGHT), (6.5, 0.04, 0.04), WALNUT, 0.008)
    for wall in (COMPARTMENT.left_wall, COMPARTMENT.right_wall):
        for distance in (0.6, 1.55, 2.5, 3.45, 4.4):
            with wall(distance), at((0, -0.018, _PANEL_HEIGHT / 2)):
                box(ORIGIN, (0.93, 0.012, _PANEL_HEIGHT - 0.04), WALNUT, 0.004)


def _door():
    with at((DOOR_X, 0, DOOR_Z)), part("door"):
        DOOR.frame()
        with part("doorway backing"):
            box((0, 0.5, -DOOR_Z + 0.01), (0.9, 1.0, 0.02), IRON)
            box((0, 1.0, 0), (1.0, 0.04, 2.0), FRAMING)
        point_light((0, 0.5, 0.7), SIGNAL_GREEN, 6, halo=0)
    # Only the room's own view looks through the door, so the close-ups leave the corridor out.
    with at((DOOR_X, 0, 0)), part("corridor beyond", hidden=True):
        _corridor_beyond()
    with part("door sign"):
        sign("CORRIDOR", (DOOR_X, -0.03, 2.12), (0.5, 0.09), 0.05)
    with at((DOOR_X, -0.03, 2.42)), part("fan"):
        fixtures.wall_fan()


def _corridor_beyond():
    """As much of the corridor as shows through the door: Operations' green and cream, strip-lit."""
    length, width, height = 3.6, 1.7, 2.4
    with at((0, length / 2, 0)):
        box((0, 0, -0.02), (width, length, 0.04), LINOLEUM[0])
        box((0, 0, 0.003), (0.5, length, 0.003), LINOLEUM[1])
        box((0, 0, height + 0.02), (width, length, 0.04), CORRIDOR_FRAMING)
    for side in (-1, 1):
        with at((side * width / 2, length / 2, 0), (0, 0, -side * 90)):
            plated_wall(length, (1.02, height - 1.02), CORRIDOR_PLATING)
    for y in (0.5, 1.7, 2.9):
        for side in (-1, 1):
            box((side * (width / 2 - 0.05), y, height / 2), (0.1, 0.16, height), CORRIDOR_FRAMING)
        box((0, y, height - 0.06), (width, 0.16, 0.12), CORRIDOR_FRAMING)
    pipe([(-0.7, 0.1, 2.1), (-0.7, length, 2.1)], 0.04, STEEL)
    point_light((0.3, 1.4, 2.2), STRIP_LIGHT, 10, radius=0.3)
    point_light((0, 3.0, 2.2), STRIP_LIGHT, 5, radius=0.3)
    with at((0, length, 0)):
        plated_wall(width, (1.02, height - 1.02), CORRIDOR_PLATING)


def _pipes():
    pipe([(-3.2, -0.15, 2.3), (3.2, -0.15, 2.3)], 0.045, BRASS)
    pipe([(-3.2, -0.08, 0.12), (3.2, -0.08, 0.12)], 0.05, STEEL)
    hanging_cable([(-3.0, -0.3, 2.98), (0.25, -0.3, 2.98)], 0.12)
    with at((0.05, -1.0, 2.99)), part("vent"):
        box((0, 0, 0), (0.6, 0.4, 0.02), STEEL, 0.006)
        louvres((0, -0.21, -0.0), 0.5, 1, STEEL)


def _lights():
    with part("room lights"):
        spot_light((0.4, -3.2, 2.8), (0.3, -0.4, 0.6), TUNGSTEN, 120, cone=90, halo=0.3)
        spot_light((-1.6, -3.0, 2.8), (-1.4, -1.2, 0), TUNGSTEN, 60, cone=80, halo=0.2)
        area_light((0.2, -4.6, 2.6), (0, 0, 1), (0.9, 0.62, 0.4), 40, size=1.6)
        # The tube stations stand in the corners, where the capsule has to be seen arriving.
        for x in STATIONS.values():
            spot_light((x * 0.9, -1.2, 2.4), (x, 0, 1.3), TUNGSTEN, 18, cone=40, halo=0)
    with part("tv glow"):
        area_light((-1.0, -0.5, 0.75), (-0.6, -3, 0.6), TV_BLUE, 10, size=0.4)
    with part("fill light"):
        point_light((2.6, -2.5, 2.4), SEA_LIGHT, 14, halo=0)
    with part("ceiling lamp"):
        caged_lamp((-2.2, -2.6, 2.86), 14, TUNGSTEN)
    # Two wall lamps over the sofa give the room's own view its warm middle.
    with part("wall lamps", hidden=True):
        for x in (-0.45, 0.95):
            caged_lamp((x, -0.2, 2.5), 16, TUNGSTEN)
