"""A model, and the words that build one: `at` places things and `part` names them."""

import contextlib
import contextvars
import functools
import hashlib
from dataclasses import dataclass, field

import numpy as np

from kit.geometry import ORIGIN, Mesh, apply, looking, quantised, transform

#: The part that holds whatever was given no name.
STRUCTURE = ""


@dataclass(frozen=True)
class Piece:
    """A mesh in the room's coordinates, with its material."""

    mesh: Mesh
    material: object

    @functools.cached_property
    def digest(self):
        shape = quantised(self.mesh.vertices) + self.mesh.quads.astype("<i4").tobytes()
        return hashlib.sha256(shape + repr(self.material).encode()).digest()

    @functools.cached_property
    def bounding_sphere(self):
        low, high = self.mesh.vertices.min(0), self.mesh.vertices.max(0)
        return (*(low + high) / 2, np.linalg.norm(high - low) / 2)


@dataclass(frozen=True)
class Light:
    kind: str
    matrix: np.ndarray
    colour: tuple
    watts: float
    size: float
    cone_degrees: float = 0
    #: How strongly it lights up the haze.
    halo: float = 1


@dataclass(frozen=True)
class Camera:
    matrix: np.ndarray
    #: The tangent of the angle that one content unit spans at the centre of the picture.
    slope_per_unit: float


@dataclass
class Part:
    """Something that a stage can point at, show, hide, move or turn, with the parts inside it."""

    parent: str | None
    #: Where it turns, and the axes it turns about and moves along.
    pivot: np.ndarray
    hidden: bool = False
    casts_shadow: bool = True
    pieces: list = field(default_factory=list)
    lights: list = field(default_factory=list)


@dataclass
class Scene:
    #: Parents come before their children.
    parts: dict = field(default_factory=lambda: {STRUCTURE: Part(None, np.eye(4))})
    cameras: dict = field(default_factory=dict)
    #: The colours of the light that arrives from all round: from below and from above.
    ambience: tuple = (ORIGIN, ORIGIN)

    def family(self, *names):
        """The names of some parts and of all the parts inside them."""
        for name in names:
            if name not in self.parts:
                raise KeyError(f"the model has no part named {name!r}")
        members = []
        for name, member in self.parts.items():
            if name in names or member.parent in members:
                members.append(name)
        return members


@dataclass(frozen=True)
class _Cursor:
    scene: Scene
    part: str
    matrix: np.ndarray


_cursor = contextvars.ContextVar("cursor")
_prefix = contextvars.ContextVar("prefix", default="")


@contextlib.contextmanager
def _moved_to(cursor):
    token = _cursor.set(cursor)
    try:
        yield
    finally:
        _cursor.reset(token)


@functools.cache
def build_scene(model):
    """The scene that a function makes by calling the kit."""
    scene = Scene()
    with _moved_to(_Cursor(scene, STRUCTURE, np.eye(4))):
        model()
    return scene


def at(position=ORIGIN, turn=ORIGIN, scale=1):
    """Within this block, positions are measured from here."""
    here = _cursor.get()
    return _moved_to(_Cursor(here.scene, here.part, here.matrix @ transform(position, turn, scale)))


def part(name, hidden=False, casts_shadow=True):
    """Within this block, everything belongs to the named part, whose pivot is here.

    A hidden part is left out until a stage shows it. Naming a part again adds to it, and None
    names no part.
    """
    if name is None:
        return contextlib.nullcontext()
    return _part(_prefix.get() + name, hidden, casts_shadow)


def _part(name, hidden=False, casts_shadow=True):
    here = _cursor.get()
    here.scene.parts.setdefault(name, Part(here.part, here.matrix, hidden, casts_shadow))
    return _moved_to(_Cursor(here.scene, name, here.matrix))


@contextlib.contextmanager
def renamed(prefix):
    """Within this block, the names of parts and cameras begin with `prefix`.

    For a room that is seen from another and built by the same words, so that its parts do not
    join the other room's parts of the same names.
    """
    token = _prefix.set(_prefix.get() + prefix)
    try:
        yield
    finally:
        _prefix.reset(token)


def shadowless():
    """Within this block, things neither block light nor bounce it: bulbs, glass, the sea."""
    return _part(f"{_cursor.get().part}/shadowless", casts_shadow=False)


def add(mesh, material, position=ORIGIN, turn=ORIGIN):
    here = _cursor.get()
    placed = mesh.transformed(here.matrix @ transform(position, turn))
    here.scene.parts[here.part].pieces.append(Piece(placed, material))


def _add_light(kind, position, target, *properties):
    here = _cursor.get()
    matrix = looking(*apply(here.matrix, [position, target]))
    here.scene.parts[here.part].lights.append(Light(kind, matrix, *properties))


def point_light(position, colour, watts, radius=0.04, halo=1):
    _add_light("POINT", position, np.add(position, (0, 0, -1)), colour, watts, radius, 0, halo)


def spot_light(position, target, colour, watts, cone=60, radius=0.1, halo=1):
    _add_light("SPOT", position, target, colour, watts, radius, cone, halo)


def area_light(position, target, colour, watts, size=1):
    _add_light("AREA", position, target, colour, watts, size, 0, 0)


def ambient_light(below, above):
    _cursor.get().scene.ambience = (below, above)


#: The height, in content units, that every shape of screen shows.
SAFE_HEIGHT = 320


def camera(name, position, target, view_height):
    """A camera through which `view_height` metres at the target fill the height of the screen."""
    here = _cursor.get()
    position, target = apply(here.matrix, [position, target])
    slope = view_height / np.linalg.norm(target - position) / SAFE_HEIGHT
    here.scene.cameras[_prefix.get() + name] = Camera(looking(position, target), slope)
