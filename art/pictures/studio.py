"""Gets shots rendered by Blender and denoised, and keeps them so that none is rendered twice."""

import atexit
import multiprocessing
import os
import subprocess
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

import cv2
import numpy as np

from pictures.shot import FARTHEST_METRES
from pipeline.paths import ART, CACHE

os.environ["OPENCV_IO_ENABLE_OPENEXR"] = "1"

_SHOTS = CACHE / "shots"
_KEPT_DAYS = 14


@dataclass(frozen=True)
class Exposure:
    """A rendered region, before haze and grading."""

    #: Linear light, not multiplied by alpha.
    colour: np.ndarray
    alpha: np.ndarray
    #: Metres from the camera.
    distance: np.ndarray


class _Blender:
    """A running Blender that holds one scene."""

    def __init__(self, scene):
        self.scene = scene
        self._folder = tempfile.TemporaryDirectory(prefix="passes-")
        self._log = Path(self._folder.name) / "log"
        self._connection, theirs = multiprocessing.Pipe()
        program = (
            f"import sys; sys.path.insert(0, {str(ART)!r}); "
            "from pictures.blender.renderer import serve; "
            f"serve({theirs.fileno()}, {self._folder.name!r})"
        )
        with self._log.open("w") as log, theirs:
            self._process = subprocess.Popen(
                ["blender", "--background", "--factory-startup", "--python-expr", program],
                pass_fds=[theirs.fileno()],
                stdout=log,
                stderr=log,
                # Blender looks for its Python on the path, and needs the system's.
                env=os.environ | {"PATH": "/usr/bin:/bin"},
            )
        self._ask(scene, answered=False)

    def render(self, shot):
        """The colour, alpha, albedo, normal and distance passes."""
        settings = {name: value for name, value in vars(shot).items() if name != "pose"}
        self._ask((shot.pose.changes, settings))
        return [
            _read_pass(f"{self._folder.name}/{name}0001.exr")
            for name in ("colour", "alpha", "albedo", "normal", "distance")
        ]

    def close(self):
        self._process.kill()
        self._process.wait()
        self._folder.cleanup()

    def _ask(self, message, answered=True):
        try:
            self._connection.send(message)
            if answered:
                self._connection.recv()
        except (EOFError, OSError):
            status, log = self._process.wait(), self._log.read_text()[-2000:]
            raise RuntimeError(f"Blender failed with status {status}:\n{log}") from None


class Studio:
    """Starts Blender only for a shot that is not in the cache, and keeps it for the next."""

    def __init__(self):
        self._blender = None
        atexit.register(self._close)

    def take(self, shot):
        file = _SHOTS / f"{shot.key}.npy"
        if not file.exists():
            _store(file, self._render(shot))
        file.touch()
        layers = np.load(file).astype("f4")
        return Exposure(layers[..., :3], layers[..., 3], layers[..., 4])

    def _render(self, shot):
        from pictures.denoiser import denoise  # Importing PyTorch takes seconds.

        if not self._blender or self._blender.scene is not shot.pose.scene:
            self._close()
            _clear_old_shots()
            self._blender = _Blender(shot.pose.scene)
        noisy, alpha, albedo, normal, mist = self._blender.render(shot)
        alpha = alpha[..., :1].clip(0, 1)
        colour = denoise(noisy, albedo, normal) / np.maximum(alpha, 0.1)
        distance = mist[..., 0] * FARTHEST_METRES
        if shot.only:
            # Along the outline, distances are mixed with that of the emptiness behind.
            distance = np.where(alpha[..., 0] < 1, cv2.erode(distance, np.ones((5, 5))), distance)
        return np.dstack([colour.clip(0, 1e4), alpha, distance])

    def _close(self):
        if self._blender:
            self._blender.close()
        self._blender = None


def _read_pass(file):
    return np.atleast_3d(cv2.imread(file, cv2.IMREAD_UNCHANGED))[..., 2::-1]


def _store(file, layers):
    _SHOTS.mkdir(parents=True, exist_ok=True)
    partial = file.with_suffix(".partial.npy")
    np.save(partial, layers.astype("f2"))
    partial.replace(file)


def _clear_old_shots():
    for file in _SHOTS.glob("*.npy"):
        if time.time() - file.stat().st_mtime > _KEPT_DAYS * 24 * 3600:
            file.unlink()
