"""One request to the renderer."""

import hashlib
from dataclasses import dataclass

import numpy as np

from kit.geometry import apply, quantised
from kit.scene import Camera
from pictures.frame import Frame, Region, in_view
from pictures.pose import Pose
from pipeline.fingerprint import fingerprint

#: Pictures are known by what they show, not by the code that renders them, so that tidying that
#: code renders nothing. Raise this after a change to it that every picture should get.
LOOK_VERSION = 1
#: Distances are recorded up to this far.
FARTHEST_METRES = 200


@dataclass(frozen=True)
class Shot:
    pose: Pose
    camera: Camera
    frame: Frame
    region: Region
    samples: int
    #: If given, only these parts are pictured, on a transparent ground and lit as in the room.
    only: tuple = ()
    #: Whether what stands in front of those parts cuts into them.
    occluded: bool = False

    @property
    def key(self):
        view = view_digest(self.pose, self.camera, self.frame)
        return fingerprint(view, self.region, self.samples, self.only, self.occluded)


def view_digest(pose, camera, frame):
    """A hash of the lights and of all that is in view; what is out of view hardly alters it."""
    entries = []
    for _, part, state in pose.visible_parts():
        if part.pieces:
            spheres = np.array([piece.bounding_sphere for piece in part.pieces])
            spheres[:, :3] = apply(state.matrix, spheres[:, :3])
            how = quantised([*state.matrix.flat, state.ghostly, part.casts_shadow])
            seen = in_view(camera, frame, spheres)
            entries += [piece.digest + how for piece, shows in zip(part.pieces, seen) if shows]
    for light in pose.lights():
        numbers = [*light.matrix.flat, *light.colour, light.size, light.cone_degrees, light.halo]
        entries.append(light.kind.encode() + quantised([*numbers, light.watts**0.5]))
    return fingerprint(
        LOOK_VERSION,
        hashlib.sha256(b"".join(sorted(entries))).digest(),
        quantised([*camera.matrix.flat, camera.slope_per_unit * frame.width]),
        pose.scene.ambience,
        frame,
    )
