"""The changes that make one state of a room out of another, and the room as they leave it."""

from dataclasses import dataclass, replace

import numpy as np

from kit.geometry import ORIGIN, apply, transform


@dataclass(frozen=True)
class Change:
    part: str
    visible: bool | None = None
    ghostly: bool | None = None
    brightness: float = 1
    offset: tuple = ORIGIN
    angles: tuple = ORIGIN


def show(part):
    return Change(part, visible=True, ghostly=False)


def hide(part):
    return Change(part, visible=False)


def ghost(part):
    """Hides a part from the camera, but keeps its shadows and reflections."""
    return Change(part, ghostly=True)


def move(part, x=0, y=0, z=0):
    return Change(part, offset=(x, y, z))


def turn(part, x=0, y=0, z=0):
    """Turns a part about its pivot. Seen from the front, a positive `y` is clockwise."""
    return Change(part, angles=(x, y, z))


def dim(part, brightness):
    """Multiplies the power of the lights in a part."""
    return Change(part, brightness=brightness)


@dataclass(frozen=True)
class PartState:
    matrix: np.ndarray
    visible: bool = True
    ghostly: bool = False
    brightness: float = 1


class Pose:
    """A scene with some changes made to it."""

    def __init__(self, scene, changes):
        scene.family(*(change.part for change in changes))
        self.scene = scene
        self.changes = tuple(changes)
        self.states = {}
        for name, part in scene.parts.items():
            own = _changed(part, [change for change in changes if change.part == name])
            parent = self.states.get(part.parent, PartState(np.eye(4)))
            self.states[name] = PartState(
                parent.matrix @ own.matrix,
                parent.visible and own.visible,
                parent.ghostly or own.ghostly,
                parent.brightness * own.brightness,
            )

    def visible_parts(self):
        """The name, part and state of each part that is shown."""
        return [
            (name, self.scene.parts[name], state)
            for name, state in self.states.items()
            if state.visible
        ]

    def lights(self):
        return [
            replace(light, matrix=state.matrix @ light.matrix, watts=light.watts * state.brightness)
            for _, part, state in self.visible_parts()
            for light in part.lights
            if state.brightness
        ]

    def vertices(self, names):
        """Every vertex of some parts, whether they are shown or not."""
        return np.vstack(
            [np.zeros((0, 3))]
            + [
                apply(self.states[name].matrix, piece.mesh.vertices)
                for name in self.scene.family(*names)
                for piece in self.scene.parts[name].pieces
            ]
        )

    def faces(self, names):
        """The corners of each face of some parts, as far as they are shown."""
        family = self.scene.family(*names)
        for name, part, state in self.visible_parts():
            for piece in part.pieces if name in family else ():
                vertices = apply(state.matrix, piece.mesh.vertices)
                yield from vertices[piece.mesh.quads]
                yield from (vertices[loop] for fill in piece.mesh.fills for loop in fill)

    def pivot(self, name):
        return (self.states[name].matrix @ self.scene.parts[name].pivot)[:3, 3]


def _changed(part, changes):
    state = PartState(np.eye(4), visible=not part.hidden)
    for change in changes:
        motion = part.pivot @ transform(change.offset, change.angles) @ np.linalg.inv(part.pivot)
        state = PartState(
            motion @ state.matrix,
            state.visible if change.visible is None else change.visible,
            state.ghostly if change.ghostly is None else change.ghostly,
            state.brightness * change.brightness,
        )
    return state
