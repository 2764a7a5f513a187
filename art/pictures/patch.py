"""Pictures that are laid over a background, and how they are cut so that they show no seam."""

from dataclasses import dataclass

import cv2
import numpy as np
from PIL import Image

from pictures.frame import Region

#: Differences below this many levels are the denoiser's, not the model's.
_NOISE_LEVELS = (1.2, 3.5)
_FEATHER_PIXELS = 28
#: Alpha is stored without loss, so fewer levels of it make much smaller files.
_ALPHA_STEP = 3


@dataclass(frozen=True)
class Patch:
    """8-bit RGBA pixels, and where they lie in the frame."""

    pixels: np.ndarray
    region: Region

    def cropped(self, region):
        """The same picture over another region, which is transparent where this does not reach."""
        left, top = self.region.left, self.region.top
        box = (region.left - left, region.top - top, region.right - left, region.bottom - top)
        return Patch(np.asarray(Image.fromarray(self.pixels).crop(box)), region)

    def covered_region(self):
        """The smallest region that holds all that shows, and a clear pixel round it."""
        x, y, width, height = cv2.boundingRect(np.ascontiguousarray(self.pixels[..., 3]))
        left, top = self.region.left + x, self.region.top + y
        return Region(left - 1, top - 1, left + width + 1, top + height + 1)


def common_region(patches):
    regions = [patch.covered_region() for patch in patches if patch.pixels[..., 3].any()]
    if not regions:
        raise ValueError("it changes nothing that the camera sees")
    corners = np.array([(each.left, each.top, each.right, each.bottom) for each in regions])
    return Region(*corners[:, :2].min(0).tolist(), *corners[:, 2:].max(0).tolist())


def difference_patch(before, after, solid, region, frame, veiled=True):
    """The patch that turns `before` into `after`. `solid` marks where the changed parts lie.

    It is opaque only there. Their shadows and glows come out as thin veils of black or of light,
    so that neighbouring patches can be shown together without one wiping the other out. One that
    is not `veiled` is only its solid parts, and keeps their edges as they are.
    """
    if veiled:
        veil_colour, veil = _veil(
            *(cv2.GaussianBlur(p.astype("f4"), (0, 0), 1.5) for p in (before, after))
        )
        solid = cv2.GaussianBlur(cv2.dilate(solid, np.ones((9, 9))), (0, 0), 1)[..., None]
    else:
        veil_colour, veil = after, np.zeros((*after.shape[:2], 1), "f4")
        solid = cv2.GaussianBlur(solid, (0, 0), 0.7)[..., None]
    alpha = solid + veil * (1 - solid)
    colour = (after * solid + veil_colour * veil * (1 - solid)) / np.maximum(alpha, 1e-4)
    alpha = np.round(alpha[..., 0] * _feather(region, frame) * 255 / _ALPHA_STEP) * _ALPHA_STEP
    return Patch(np.dstack([colour.clip(0, 255) + 0.5, alpha]).astype("u1"), region)


def _veil(before, after):
    """The colour and alpha of the most transparent layer that makes the difference."""
    change = after - before
    needed = np.where(change > 0, change / (275 - before), -change / np.maximum(before, 16)).max(2)
    alpha = cv2.GaussianBlur(needed, (0, 0), 1.5).clip(1e-3, 1)[..., None]
    size = np.abs(cv2.GaussianBlur(change, (0, 0), 4)).max(2, keepdims=True)
    return (before + change / alpha).clip(0, 255), alpha * np.interp(size, _NOISE_LEVELS, (0, 1))


def _feather(region, frame):
    """Fades out towards those edges of the region that are not the frame's."""
    width, height = frame.pixel_size
    y, x = np.mgrid[region.slices]
    margins = [
        np.full(x.shape, np.inf),
        *([x - region.left] if region.left > 0 else []),
        *([y - region.top] if region.top > 0 else []),
        *([region.right - 1 - x] if region.right < width else []),
        *([region.bottom - 1 - y] if region.bottom < height else []),
    ]
    return ((np.min(margins, 0) - 3) / _FEATHER_PIXELS).clip(0, 1)


def save_picture(pixels, file):
    """Writes an array or an image in the format that the file's name gives."""
    options = {
        ".jpg": {"quality": 88, "subsampling": 0, "optimize": True},
        ".webp": {"quality": 90, "method": 5},
        ".png": {"optimize": True},
    }
    image = Image.fromarray(pixels) if isinstance(pixels, np.ndarray) else pixels
    image.save(file, **options[file.suffix])
