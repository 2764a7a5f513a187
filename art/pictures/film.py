"""Video made from a few rendered layers, which are moved over each other frame by frame."""

import subprocess
from dataclasses import dataclass, replace
from typing import Callable, Sequence

import cv2
import numpy as np

from kit.scene import build_scene
from pictures.frame import Frame
from pictures.grade import grade
from pictures.haze import CLEAR, Haze
from pictures.pose import Pose
from pictures.shot import Shot
from pictures.view import shared_studio
from pipeline.job import Job, Lazy

FRAME = Frame(pixels_per_unit=2)
FRAMES_PER_SECOND = 30
_DRAFT_FRAMES_PER_SECOND = 2
_SAMPLES = 20

_SEPIA = "colorchannelmixer=.393:.769:.189:0:.349:.686:.168:0:.272:.534:.131"
#: The ffmpeg filter and the quality of each display mode's file. Few see the variants, so they are
#: kept small; coarse pixels are cheapest when they are the size of the codec's blocks.
_VARIANTS = {
    "": ("null", 7),
    "-greyscale": ("scale=iw*3/4:-2,hue=s=0", 6),
    "-sepia": (f"scale=iw*3/4:-2,{_SEPIA}", 6),
    "-pixellated": ("scale=iw/8:ih/8:flags=area,scale=iw*8:ih*8:flags=neighbor", 5),
}


@dataclass(frozen=True)
class Layer:
    """One part of a scene, to be pictured on its own. Its haze should fade to black."""

    model: Callable[[], None]
    camera: str
    part: str
    #: Its width and height in content units.
    size: tuple
    changes: Sequence = ()
    haze: Haze = CLEAR

    def shot(self):
        scene, frame = build_scene(self.model), Frame(*self.size, FRAME.pixels_per_unit)
        pose, camera = Pose(scene, self.changes), scene.cameras[self.camera]
        return Shot(pose, camera, frame, frame.whole, _SAMPLES, only=(self.part,))

    def cel(self):
        """Four channels: the light that it gives, and how much it hides of what is behind."""
        shot = self.shot()
        exposure = shared_studio().take(shot)
        cover = exposure.alpha * np.exp(-exposure.distance * min(self.haze.absorption))
        lit = replace(exposure, colour=exposure.colour * exposure.alpha[..., None])
        return np.dstack([self.haze.applied(shot, lit), cover]).astype("f4")


def lay(picture, cel, position=(0, 0), scale=1.0, degrees=0.0, gain=1.0, opacity=1.0):
    """Lays a cel on a picture with its centre at `position`, in content units."""
    centre = np.array(cel.shape[1::-1]) / 2
    motion = cv2.getRotationMatrix2D(tuple(centre), degrees, scale)
    motion[:, 2] += FRAME.to_pixels(position) - centre
    if opacity > 0:
        moved = cv2.warpAffine(cel, motion, FRAME.pixel_size)
        picture *= 1 - moved[..., 3:] * np.float32(opacity)
        picture += moved[..., :3] * np.float32(np.multiply(gain, opacity))


@dataclass(frozen=True)
class Film:
    """A Theora video, and its variants for the display modes."""

    name: str
    #: Its path from the repository's root, without the extension.
    path: str
    seconds: float
    layers: dict
    #: Given the layers' cels by name and a time in seconds, it returns a frame of linear light.
    paint: Callable
    #: The modules that `paint` is written in.
    code: Sequence

    def jobs(self):
        yield Job(f"films/{self.name}", self._make, Lazy(self._sources))

    def _sources(self):
        layers = [(name, layer.shot().key, layer.haze) for name, layer in self.layers.items()]
        return self.seconds, layers, list(self.code), _VARIANTS

    def _make(self, workshop):
        cels = {name: layer.cel() for name, layer in self.layers.items()}
        rate = _DRAFT_FRAMES_PER_SECOND if workshop.draft else FRAMES_PER_SECOND
        command = ["ffmpeg", "-v", "error", "-f", "rawvideo", "-pix_fmt", "rgb24", "-r", str(rate)]
        command += ["-s", "{}x{}".format(*FRAME.pixel_size), "-i", "-"]
        for suffix, (effect, quality) in _VARIANTS.items():
            command += [
                "-vf",
                f"{effect},format=yuv420p",
                "-c:v",
                "libtheora",
                "-q:v",
                str(quality),
            ]
            command += ["-g", "60", workshop.output(f"{self.path}{suffix}.ogv")]
        with subprocess.Popen(command, stdin=subprocess.PIPE) as encoder:
            for number in range(round(self.seconds * rate)):
                encoder.stdin.write(grade(self.paint(cels, number / rate)).tobytes())
        if encoder.returncode:
            raise subprocess.CalledProcessError(encoder.returncode, command)
