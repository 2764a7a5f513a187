"""The station's shell: plated walls, ribs, decks, portholes and doorways."""

import math
from dataclasses import dataclass

import numpy as np
from shapely.geometry import Point, Polygon
from shapely.ops import unary_union

from kit.fittings import along_outline, bolts, handwheel, rivets
from kit.geometry import FACE_UP, ORIGIN, circle, rectangle, spread, transform
from kit.materials import BLACK_PAINT, BRASS, DECK, HAZARD_PAINT, HULL, HULL_FRAME, IRON, STEEL
from kit.scene import add, at, part
from kit.shapes import box, box_mesh, lathe, loft_mesh, slab

_SEAM = 0.012
_RIVET_PITCH = 0.125


def _cut_slab(outline, openings, front, depth, material):
    remainder = Polygon(outline).difference(openings)
    for piece in getattr(remainder, "geoms", [remainder]):
        if not piece.is_empty:
            holes = [hole.coords[:-1] for hole in piece.interiors]
            slab((0, front + depth, 0), piece.exterior.coords[:-1], depth, material, holes)


def plated_wall(width, courses, material=HULL, openings=()):
    """A wall of riveted plates, centred on x = 0, with its face at y = 0.

    `courses` are the heights of its rows of plates, and `openings` outlines of points (x, z).
    """
    openings = unary_union([Polygon(outline) for outline in openings])
    columns = max(1, round(width))
    bottom = 0
    for height in courses:
        for x in spread(columns, width / columns):
            size, centre = (width / columns - _SEAM, height - _SEAM), (x, bottom + height / 2)
            outline = rectangle(*size, centre)
            if Polygon(outline).intersects(openings):
                _cut_slab(outline, openings, 0, 0.03, material)
            else:
                box((x, 0.015, centre[1]), (size[0], 0.03, size[1]), material, 0.006)
            heads = along_outline(rectangle(size[0] - 0.09, size[1] - 0.09, centre), _RIVET_PITCH)
            heads = [head for head in heads if not openings.intersects(Point(head))]
            if heads:
                rivets(heads, material)
        bottom += height
    _cut_slab(
        rectangle(width + 0.3, bottom + 0.3, (0, bottom / 2)), openings, 0.03, 0.02, BLACK_PAINT
    )


@dataclass(frozen=True)
class Compartment:
    """A room with chamfered upper corners. Its far wall is at y = 0, centred on x = 0."""

    width: float
    depth: float
    height: float
    chamfer: float = 0.6
    plating: object = HULL
    framing: object = HULL_FRAME

    def left_wall(self, distance):
        """Use as `with`: a place at the foot of the left wall, that far from the far wall."""
        return at((-self.width / 2, -distance, 0), (0, 0, 90))

    def right_wall(self, distance):
        return at((self.width / 2, -distance, 0), (0, 0, -90))

    def shell(self, openings=(), ribs=(0.06,), near_openings=()):
        """Walls, ceiling and ribs. `openings` pierce the far wall; `ribs` are distances from it.

        The near wall, behind the camera, keeps the light in; `near_openings` pierce it, for a room
        that another room sees into.
        """
        eaves, dado = self.height - self.chamfer, 1.02
        plated_wall(self.width, (dado, eaves - dado, self.chamfer), self.plating, openings)
        for wall in (self.left_wall, self.right_wall):
            with wall(self.depth / 2):
                plated_wall(self.depth, (dado, eaves - dado), self.plating)
                with at((0, 0, eaves), (45, 0, 0)):
                    plated_wall(self.depth, [self.chamfer * math.sqrt(2)], self.plating)
        with at((0, 0, self.height), (90, 0, 0)):
            plated_wall(self.width, [self.depth / 4] * 4, self.framing)
        if near_openings:
            slab(
                (0, -self.depth, 0),
                rectangle(self.width, self.height, (0, self.height / 2)),
                0.06,
                self.plating,
                near_openings,
            )
        else:
            size = (self.width, 0.06, self.height)
            box((0, -self.depth - 0.03, self.height / 2), size, self.plating)
        for distance in ribs:
            self._rib(-distance)

    def _rib(self, y):
        side, eaves = self.width / 2, self.height - self.chamfer
        half = [(-side, 0), (-side, eaves), (self.chamfer - side, self.height)]
        corners = np.array(half + [(-x, z) for x, z in reversed(half)])
        for number, (start, leg) in enumerate(zip(corners, np.diff(corners, axis=0))):
            length, (x, z) = np.linalg.norm(leg), start + leg / 2
            # Faces that lie in one plane render black, so neighbours are staggered.
            with at(
                (x, y + number % 2 * 0.003, z), (0, -math.degrees(math.atan2(leg[1], leg[0])), 0)
            ):
                box((0, 0, -0.05), (length, 0.05, 0.2), self.framing)
                box((0, 0, -0.15), (length - 0.1, 0.15, 0.024), self.framing)
                heads = [(along, -0.075) for along in spread(int(length / 0.14), 0.14)]
                rivets(heads, self.framing, 0.016, -0.025)


def chequer_plate(centre, size=1.0, material=DECK):
    """A square of deck with its top at `centre`."""
    box(np.add(centre, (0, 0, -0.02)), (size - _SEAM, size - _SEAM, 0.04), material)
    lozenge = np.array([(0.03, 0, 0), (0, 0.008, 0), (-0.03, 0, 0), (0, -0.008, 0)])
    tread = loft_mesh(
        [lozenge, lozenge * 0.7 + (0, 0, 0.004), lozenge * 0.01 + (0, 0, 0.004)], 0.6, False
    )
    places = list(enumerate(spread(int(size / 0.062), 0.06)))
    for parity, angle in enumerate((45, -45)):
        offsets = [(x, y, 0) for i, x in places for j, y in places if (i + j) % 2 == parity]
        add(tread.transformed(transform(turn=(0, 0, angle))).repeated(offsets), material, centre)


def grating(centre, size=1.0):
    """A square of open deck with its top at `centre`."""
    bars = [(x, 0, -0.02) for x in spread(int(size / 0.058), 0.0588)]
    add(box_mesh((0.012, size - 0.01, 0.04), 0.002).repeated(bars), STEEL, centre)
    ties = [(0, y, -0.023) for y in spread(7, size / 6.2)]
    add(box_mesh((size, 0.015, 0.04), 0.002).repeated(ties), IRON, centre)


def deck(plan, size=1.0, material=DECK):
    """A floor from rows of text, the far row first: "#" is plate, "=" grating and " " a hole."""
    for row, line in enumerate(plan):
        for x, kind in zip(spread(len(line), size), line):
            centre = (x, -(row + 0.5) * size, 0)
            if kind == "#":
                chequer_plate(centre, size, material)
            elif kind == "=":
                grating(centre, size)
    width, depth = len(plan[0]) * size, len(plan) * size
    box((0, -depth / 2, -0.42), (width, depth, 0.04), IRON)
    box((0, 0.03, -0.22), (width, 0.04, 0.42), IRON)


def porthole(radius, framing=HULL_FRAME):
    """Fits an opening of `circle(radius + 0.02)`."""
    collar = [(0.22, 0), (0.22, 0.04), (0.1, 0.04), (0.1, 0.02)]
    rim = [(0.125, 0), (0.125, 0.08), (0.035, 0.08), (0.03, 0.05), (0, 0.04), (0, -0.04)]
    for profile, material in ((collar, framing), (rim + [(-0.012, -0.04), (-0.012, -0.06)], BRASS)):
        lathe(ORIGIN, np.add(profile, (radius, 0)), material, sides=80, capped=False, bevel=0.008)
    bolts(along_outline(circle(radius + 0.078), 0.19), 0.017, -0.08)
    rivets(along_outline(circle(radius + 0.175), 0.11), framing, y=-0.04)


@dataclass(frozen=True)
class Doorway:
    """An opening with rounded corners, measured from its centre."""

    width: float = 0.9
    height: float = 1.8
    corner: float = 0.18

    def outline(self, margin=0.0):
        return circle(self.corner + margin, 48, self._stretch)

    def moulding(self, profile, material, capped=False):
        """A profile of (margin, height) run round the opening."""
        profile = np.add(profile, (self.corner, 0))
        lathe(
            ORIGIN, profile, material, sides=48, stretch=self._stretch, capped=capped, bevel=0.008
        )

    def frame(self):
        """Fits an opening of `outline(0.02)`, and reaches 0.06 into the wall."""
        self.moulding([(0.16, 0), (0.16, 0.045), (0.06, 0.045)], HAZARD_PAINT)
        self.moulding([(0.07, 0), (0.07, 0.09), (0, 0.09), (0, -0.06)], IRON)
        bolts(along_outline(self.outline(0.036), 0.2), 0.013, -0.09)

    @property
    def _stretch(self):
        return (self.width / 2 - self.corner, self.height / 2 - self.corner)


def floor_hatch(centre, radius, material, lid, blind=True):
    """A round hatch whose part `lid` opens by turning about X. A `blind` one hides the floor."""
    with at(centre, FACE_UP):
        coaming = [(radius + 0.13, 0), (radius + 0.13, 0.05), (radius, 0.1), (radius, 0.004)]
        lathe(ORIGIN, coaming, HAZARD_PAINT, capped=False)
        if blind:
            lathe(ORIGIN, [(radius, 0), (radius, 0.005)], BLACK_PAINT)
        with at((0, -0.1, radius + 0.05)), part(lid), at((0, 0, -radius - 0.05)):
            top = [(0.01, 0), (radius + 0.03, 0), (radius + 0.03, 0.04), (radius * 0.6, 0.09)]
            lathe(ORIGIN, top, material)
            handwheel((0, -0.2, 0), radius * 0.45)
            handwheel((0, 0.06, 0), radius * 0.45)
