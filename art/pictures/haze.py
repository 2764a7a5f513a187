"""Damp air and murky water, worked out from distances: rendering them would be slow and noisy."""

import math
from dataclasses import dataclass

import cv2
import numpy as np

from kit.noise import fractal_noise
from pictures.frame import view_rays

#: Haze is smooth, so it is worked out at this fraction of the resolution.
_COARSENESS = 4
#: Two directions at right angles to the sun, from which the shafts fan out.
_ACROSS_SUN, _BELOW_SUN = np.float32([(0.9, -0.436, 0), (0.4, 0.82, -0.41)])
_STEPS = {"POINT": 5, "SPOT": 28}


@dataclass(frozen=True)
class Haze:
    #: How much lamps light it up, in halos and beams.
    scattering: float = 0.0
    #: The share of red, green and blue that is lost in each metre.
    absorption: tuple = (0, 0, 0)
    #: The colours into which far things fade, below the horizon and above it.
    below: tuple = (0, 0, 0)
    above: tuple = (0, 0, 0)
    #: The strength of the shafts of light from the surface.
    shafts: float = 0

    def applied(self, shot, exposure):
        """The exposure's colour, seen through this haze."""
        if self == CLEAR:
            return exposure.colour
        height, width = exposure.distance.shape
        coarse = (math.ceil(width / _COARSENESS), math.ceil(height / _COARSENESS))
        rays = view_rays(shot.camera, shot.frame, shot.region, coarse)
        reach = cv2.resize(exposure.distance, coarse, interpolation=cv2.INTER_AREA)
        beams = np.zeros_like(rays)
        for light in shot.pose.lights():
            if light.halo:
                beams += self._beam(light, shot.camera.matrix[:3, 3], rays, reach)
        kept = np.exp(-exposure.distance[..., None] * np.float32(self.absorption))
        far, beams = (cv2.resize(each, (width, height)) for each in (self.far_colour(rays), beams))
        return exposure.colour * kept + far * (1 - kept) + beams

    def far_colour(self, rays):
        """The colour of the emptiness in each direction."""
        upwards = np.clip(rays[..., 2] * 1.25 + 0.42, 0, 1.3) ** 2.6
        slant = np.arctan2(rays @ _ACROSS_SUN, rays @ _BELOW_SUN)
        pattern = fractal_noise(7, 1.9, size=256, lowest_frequency=9)[0]
        shafts = np.interp(slant, np.linspace(-1, 1, len(pattern)), pattern, period=2.01) - 0.5
        light = (upwards * (1 + self.shafts * shafts)).clip(0)[..., None]
        return (self.below + light * np.subtract(self.above, self.below)).astype("f4")

    def _beam(self, light, eye, rays, reach):
        """The light scattered along each ray, sampled at equal angles as seen from the lamp."""
        to_lamp = (light.matrix[:3, 3] - eye).astype("f4")
        axis = -light.matrix[:3, 2].astype("f4")
        nearest = rays @ to_lamp
        miss = np.sqrt(np.maximum(to_lamp @ to_lamp - nearest**2, 0) + light.size**2)
        first, last = np.arctan2(-nearest, miss), np.arctan2(reach - nearest, miss)
        edge = math.cos(math.radians(light.cone_degrees / 2))
        along_axis, loss = rays @ axis, min(self.absorption)
        steps, total = _STEPS[light.kind], 0
        for step in range(steps):
            angle = first + (last - first) * ((step + 0.5) / steps)
            travelled, from_lamp = nearest + miss * np.tan(angle), miss / np.cos(angle)
            share = np.exp(-loss * (travelled + from_lamp))
            if light.kind == "SPOT":
                aim = (along_axis * travelled - to_lamp @ axis) / from_lamp
                share *= np.clip((aim - edge) / (1 - edge), 0, 1) ** 2
            total += share
        power = light.watts * light.halo * self.scattering / (4 * math.pi) ** 2
        return (total * (last - first) / miss * power / steps)[..., None] * np.float32(light.colour)


CLEAR = Haze()
DAMP_AIR = Haze(0.012, (0.012, 0.012, 0.012), (0.02, 0.05, 0.06), (0.02, 0.05, 0.06))
DEEP_WATER = Haze(
    0.03, (0.028, 0.021, 0.02), (0.001, 0.013, 0.026), (0.011, 0.17, 0.23), shafts=1.3
)
