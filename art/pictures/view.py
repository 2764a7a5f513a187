"""A stage's camera on its room: where things fall in the picture, and how each state looks."""

import functools

import cv2
import numpy as np

from kit.scene import build_scene
from pictures.frame import Frame, project
from pictures.grade import grade
from pictures.patch import Patch, difference_patch
from pictures.pose import Pose
from pictures.shot import Shot, view_digest
from pictures.studio import Studio

_DRAFT_SAMPLES = 6

shared_studio = functools.cache(Studio)


class View:
    """Every list of changes that its methods take is made on top of the stage's background."""

    def __init__(self, stage, draft=False):
        self._stage = stage
        self._scene = build_scene(stage.room)
        self._camera = self._scene.cameras[stage.camera]
        self._samples = _DRAFT_SAMPLES if draft else stage.samples
        self._setting = [*stage.setting, *(c for prop in stage.props for c in prop.left_out())]
        self.frame = Frame(pixels_per_unit=1.5) if draft else Frame()

    def digest(self, changes=()):
        return view_digest(self._pose(changes), self._camera, self.frame)

    def outline(self, parts, changes=()):
        """Where the vertices of some parts fall, in content units."""
        return project(self._camera, self._pose(changes).vertices(parts))

    def pivot(self, part, changes=()):
        return project(self._camera, self._pose(changes).pivot(part))[0]

    def picture(self, changes=()):
        """A whole frame."""
        return grade(self._light(changes, self.frame.whole)[0])

    def overlay(self, changes, region, over=(), opaque=False, see_through=False):
        """The patch that shows `changes` on a picture that already shows `over`.

        One that is `see_through` is solid only where the changed parts themselves show, clear
        parts of their pictures left out, and has no veil.
        """
        before = self._graded(over, region) if over else self._background[region.slices]
        after = self._graded([*over, *changes], region)
        if see_through:
            parts = tuple(change.part for change in changes)
            solid = self._light([*over, *changes], region, only=parts)[1].astype("f4")
            return difference_patch(before, after, solid, region, self.frame, veiled=False)
        solid = np.full(after.shape[:2], opaque, "f4")
        for state in (over, [*over, *changes]):
            for face in self._pose(state).faces([change.part for change in changes]):
                corners = self.frame.to_pixels(project(self._camera, face)) - (
                    region.left,
                    region.top,
                )
                if len(corners):
                    cv2.fillPoly(solid, [corners.astype("i4")], 1)
        return difference_patch(before, after, solid, region, self.frame)

    def cut_out(self, parts, changes, region, occluded=False):
        """Some parts on their own, lit as they are in the room."""
        light, alpha = self._light(changes, region, parts, occluded)
        frame = self._background_light.copy()
        frame[region.slices] = np.where(alpha[..., None] > 0, light, frame[region.slices])
        return _with_alpha(grade(frame, within=region.slices), alpha, region)

    def surround(self, parts, changes, region):
        """The background, with a hole wherever some parts would show."""
        _, alpha = self._light(changes, region, only=parts, occluded=True)
        return _with_alpha(self._background[region.slices], 1 - alpha, region)

    @functools.cached_property
    def _background_light(self):
        return self._light((), self.frame.whole)[0]

    @functools.cached_property
    def _background(self):
        return grade(self._background_light)

    def _graded(self, changes, region):
        """Grades the whole frame, since bloom reaches into the region from outside it."""
        frame = self._background_light.copy()
        frame[region.slices] = self._light(changes, region)[0]
        return grade(frame, within=region.slices)

    def _pose(self, changes):
        return Pose(self._scene, [*self._setting, *changes])

    def _light(self, changes, region, only=(), occluded=False):
        pose = self._pose(changes)
        shot = Shot(pose, self._camera, self.frame, region, self._samples, tuple(only), occluded)
        exposure = shared_studio().take(shot)
        return self._stage.haze.applied(shot, exposure) * self._stage.exposure, exposure.alpha


def _with_alpha(colour, alpha, region):
    return Patch(np.dstack([colour, (alpha * 255 + 0.5).astype("u1")]), region)
