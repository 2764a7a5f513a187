"""Small hardware: fasteners, signs, gauges, lamps and knobs."""

import math

import numpy as np

from kit import fonts
from kit.geometry import FACE_DOWN, ORIGIN, circle, on_wall, rectangle
from kit.lettering import lettering
from kit.materials import (
    BLACK_PAINT,
    BRASS,
    DIAL,
    IRON,
    RED_PAINT,
    STEEL,
    TUNGSTEN,
    WHITE_PAINT,
    Plain,
    Worn,
)
from kit.scene import add, at, part, point_light, shadowless
from kit.shapes import box, cylinder, dome, lathe, lathe_mesh, loft_mesh, ring, tube

DARK_ENAMEL = Worn((0.012, 0.02, 0.03), roughness=0.35, wear=0.35)
_GAUGE_SWEEP_DEGREES = 270


def rivets(points, material, radius=0.014, y=0):
    """Rivet heads at points (x, z)."""
    profile = ((1, 0), (0.85, 0.4), (0.55, 0.68), (0.2, 0.8))
    rings = [on_wall(circle(width * radius, 10), -height * radius) for width, height in profile]
    head = loft_mesh(rings, (0, 0.4, 0.8), capped=False)
    tip = loft_mesh([rings[-1], on_wall(circle(1e-5, 10), -0.82 * radius)], 0.8, capped=False)
    for mesh in (head, tip):
        add(mesh.repeated(on_wall(points, y)), material)


def bolts(points, radius=0.018, y=0, material=STEEL):
    """Hexagonal heads on washers at points (x, z)."""
    washer = lathe_mesh([(radius * 1.35, 0), (radius * 1.35, radius / 4)], 14, bevel=0)
    head = lathe_mesh([(radius, 0), (radius, radius)], 6, bevel=radius / 6)
    for mesh in (washer, head):
        add(mesh.repeated(on_wall(points, y)), material)


def along_outline(outline, pitch):
    """Evenly spaced points round a closed outline, about `pitch` apart."""
    closed = np.vstack([outline, outline[:1]])
    travelled = np.append(0, np.cumsum(np.linalg.norm(np.diff(closed, axis=0), axis=1)))
    stops = np.linspace(0, travelled[-1], round(travelled[-1] / pitch), endpoint=False)
    return np.column_stack([np.interp(stops, travelled, axis) for axis in closed.T])


def sign(text, centre, size, letters, plate=DARK_ENAMEL, ink=WHITE_PAINT, font=fonts.SIGN):
    """An enamel plate of `size` (width, height), with capitals `letters` tall."""
    width, height = size
    pin = min(0.007, height * 0.09)
    with at(centre):
        box((0, -0.003, 0), (width, 0.006, height), plate, 0.002)
        lettering(text, (0, -0.006, 0), letters, ink, font)
        rivets([(side * (width / 2 - pin * 2.2), 0) for side in (-1, 1)], BRASS, pin, -0.006)


def gauge(centre, radius, reading, full_scale=60, unit="BAR", needle=None):
    """A dial in a brass case. `needle` names a part for the needle, so that it can be turned."""

    def bearing(share):
        return _GAUGE_SWEEP_DEGREES * (share - 0.5)

    case = [
        (0.112, 0),
        (0.112, 0.012),
        (0.104, 0.012),
        (0.104, 0.055),
        (0.09, 0.055),
        (0.088, 0.03),
    ]
    with at(centre, scale=radius / 0.1):
        lathe(ORIGIN, case, BRASS, capped=False)
        cylinder(ORIGIN, 0.09, 0.034, DIAL)
        for tick in range(31):
            size = (0.003, 0.002, 0.016) if tick % 5 == 0 else (0.0014, 0.002, 0.009)
            with at(turn=(0, bearing(tick / 30), 0)):
                box((0, -0.034, 0.075), size, RED_PAINT if tick > 24 else BLACK_PAINT)
        for step in range(7):
            angle = math.radians(bearing(step / 6))
            place = (0.051 * math.sin(angle), -0.0342, 0.051 * math.cos(angle))
            lettering(str(full_scale * step // 6), place, 0.011, BLACK_PAINT)
        lettering(unit, (0, -0.0342, -0.062), 0.009, BLACK_PAINT)
        cylinder((0, -0.034, 0), 0.009, 0.012, BLACK_PAINT, sides=12)
        with at(turn=(0, bearing(reading / full_scale), 0)), part(needle):
            box((0, -0.04, 0.025), (0.004, 0.002, 0.09), RED_PAINT)


def handwheel(centre, radius, material=RED_PAINT, spokes=5):
    with at(centre):
        ring(ORIGIN, radius, radius * 0.095, material)
        cylinder((0, radius, 0), radius * 0.2, radius * 1.12, STEEL, sides=20)
        bolts([(0, 0)], radius * 0.12, -radius * 0.12, BRASS)
        for rim in on_wall(circle(radius, spokes)):
            tube([(0, radius * 0.1, 0), rim], radius * 0.06, material)


def grab_handle(centre, length, material=STEEL, turn=ORIGIN):
    """An upright loop of rod."""
    half, reach = length / 2, length * 0.3
    with at(centre, turn):
        path = [(0, 0, -half), (0, -reach, -half), (0, -reach, half), (0, 0, half)]
        tube(path, length * 0.055, material, bend=reach * 0.6)


def louvres(centre, width, count, material, pitch=0.028):
    """Pressed vents in a sheet of metal."""
    for row in range(count):
        with at(np.add(centre, (0, 0, (row - (count - 1) / 2) * pitch))):
            box((0, 0, -pitch * 0.22), (width, 0.003, pitch * 0.36), BLACK_PAINT)
            box((0, -0.004, pitch * 0.1), (width, 0.004, pitch * 0.6), material, turn=(-32, 0, 0))


def indicator(centre, radius, colour, lit_part, glow=9):
    """A small lamp that is off until a stage shows `lit_part`."""
    bezel = np.array([(1.4, 0), (1.4, 0.55), (1, 0.55)]) * radius
    with at(centre):
        lathe(ORIGIN, bezel, STEEL, bevel=radius / 8)
        lens = (0, -0.55 * radius, 0)
        dome(lens, radius, radius * 0.8, Plain(tuple(np.multiply(colour, 0.07).tolist()), 0.12))
        with part(lit_part, hidden=True):
            dome(lens, radius * 1.02, radius * 0.83, Plain(colour, 0.12, glow=glow))


def bulb_cage(material=IRON):
    """A brass holder and wire guard that stand out of the wall, 0.27 long."""
    holder = [(0.02, -0.02), (0.06, -0.01), (0.06, 0.04), (0.085, 0.05), (0.085, 0.075)]
    lathe(ORIGIN, holder, BRASS)
    for depth in (0.13, 0.19):
        ring((0, -depth, 0), 0.076, 0.005, material)
    for x, z in circle(0.077, 8):
        tube([(x, -0.07, z), (x, -0.27, z), (0, -0.27, 0)], 0.005, material, 0.07, sides=6)


def bulb(material, scale=1):
    """The glass that goes in a `bulb_cage`."""
    profile = [(0.025, 0.07), (0.03, 0.1), (0.042, 0.14), (0.043, 0.17), (0.03, 0.2), (0.01, 0.212)]
    with shadowless():
        lathe(ORIGIN, [(radius * scale, depth) for radius, depth in profile], material, bevel=0)


def caged_lamp(position, watts, colour=TUNGSTEN, flex=0, scale=0.8):
    """Hangs on a bracket from the wall behind it, or on a `flex` of that length."""
    with at(position, scale=scale):
        if flex:
            tube([ORIGIN, (0, 0, flex / scale)], 0.012, IRON)
        else:
            cylinder((0, 0.2, 0.06), 0.075, 0.04, IRON)
            tube([(0, 0.2, 0.08), (0, 0, 0.08), ORIGIN], 0.02, IRON, 0.06)
        with at(turn=FACE_DOWN):
            bulb_cage()
            bulb(Plain(colour, glow=16))
        point_light((0, 0, -0.16), colour, watts, radius=0.035)


def cabinet(size, body, face):
    """A wall box of `size` (width, depth, height) with a bolted face, which lies at y = -depth."""
    width, depth, height = size
    box((0, 0.004 - depth / 2, 0), (width, depth - 0.008, height), body, 0.02)
    box((0, 0.008 - depth, 0), (width - 0.055, 0.016, height - 0.055), face)
    bolts(rectangle(width - 0.09, height - 0.09), 0.007, -depth)


def coat_hook(position, material=BRASS, scale=1):
    with at(position, scale=scale):
        cylinder(ORIGIN, 0.014, 0.004, material, sides=16)
        tube([ORIGIN, (0, -0.04, -0.006), (0, -0.05, 0.022)], 0.004, material, 0.02)
