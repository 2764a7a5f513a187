"""The kit's materials as Cycles shaders."""

import functools

import bpy
import numpy as np

from kit.materials import Glass, Grained, OpenWater, Plain, Printed, Worn
from kit.noise import fractal_noise
from pictures.blender.nodes import NodeTree

#: The mesh attribute that holds each face's exposure and its piece's shade.
WEAR_ATTRIBUTE = "wear"

_RUST_RUN = (0.11, 0.04, 0.014)
_RUST = (0.13, 0.052, 0.02)
_PITTED = (0.035, 0.02, 0.014)
_BARE_METAL = (0.3, 0.28, 0.25)


def _image(rgba, is_data):
    height, width = rgba.shape[:2]
    image = bpy.data.images.new("image", width, height, alpha=True, float_buffer=is_data)
    image.pixels.foreach_set(rgba.astype("f4").ravel())
    return image


@functools.cache
def _grime_image():
    blotches = fractal_noise(1, 1.45)
    chips = fractal_noise(2, 1.25, lowest_frequency=14)
    runs = fractal_noise(3, 1.3, streak=14, lowest_frequency=10)
    return _image(np.dstack([blotches, chips, runs, np.ones_like(runs)]), is_data=True)


def _grime(tree, tile_size):
    """Blotches, chips and runs, which repeat every `tile_size` metres."""
    position = tree.node("TexCoord")["Object"]
    scaled = tree.node("VectorMath", {0: position, 1: tile_size}, operation="DIVIDE")[0]
    colour = tree.node("TexImage", {0: scaled}, image=_grime_image(), projection="BOX")[0]
    return tree.components(colour)


def _paint_colour(tree, material):
    x, y, z = tree.components(tree.node("TexCoord")["Object"])
    if material.stripes:
        diagonal = tree.multiply_add(tree.multiply_add(x, 1, tree.multiply_add(y, 1, z)), 6)
        phase = tree.node("Math", {0: diagonal}, operation="FRACT")[0]
        return tree.mix(tree.ramp(phase, 0.49, 0.51), material.colour, material.stripes)
    if material.dado:
        colour, height = material.dado
        return tree.mix(tree.ramp(z, height, height + 0.001), colour, material.colour)
    return material.colour


def _worn(tree, material):
    blotches, chips, runs = _grime(tree, (2, 2, 2))
    _, speckle, _ = _grime(tree, (0.37, 0.37, 0.37))
    chips = tree.multiply_add(
        tree.multiply_add(speckle, 0.4, -0.16), 1, tree.multiply_add(chips, 0.92)
    )
    exposure, shade, _ = tree.components(tree.node("VertexColor", layer_name=WEAR_ATTRIBUTE)[0])

    dirt = tree.ramp(tree.multiply_add(speckle, 0.25, blotches), 0.28, 0.92, 1.1, 0.62)
    tone = tree.multiply_add(dirt, tree.ramp(shade, 0, 1, 0.84, 1.14))
    colour = tree.mix(1, _paint_colour(tree, material), tone, "MULTIPLY")
    roughness = material.roughness
    roughness = tree.ramp(
        tree.multiply_add(chips, 0.4, blotches), 0.4, 1, roughness - 0.1, roughness + 0.16
    )
    if material.wet:
        roughness = tree.multiply_add(roughness, tree.ramp(blotches, 0.48, 0.58, 1, 0.25))
    else:
        run = tree.ramp(tree.multiply_add(blotches, 0.5, runs), 0.8, 1.15, 0, 0.85 * material.wear)
        colour = tree.mix(run, colour, _RUST_RUN)

    damage = tree.multiply_add(exposure, 0.27, tree.multiply_add(blotches, 0.55, chips))
    flakes_at = 1.33 - 0.22 * material.wear
    colour = tree.mix(tree.ramp(damage, flakes_at - 0.14, flakes_at, 0, 0.65), colour, _RUST)
    flaked = tree.ramp(damage, flakes_at, flakes_at + 0.02)
    colour = tree.mix(flaked, colour, tree.mix(exposure, _PITTED, _BARE_METAL))
    polished = tree.multiply_add(flaked, exposure)
    metallic = tree.multiply_add(polished, (1 - material.metallic) * 0.7, material.metallic)
    return tree.surface({"Base Color": colour, "Metallic": metallic, "Roughness": roughness})


def _plain(tree, material):
    return tree.surface(
        {
            "Base Color": material.colour,
            "Roughness": material.roughness,
            "Metallic": material.metallic,
            "Emission": material.colour,
            "Emission Strength": material.glow,
        }
    )


def _grained(tree, material):
    blotches, chips, _ = _grime(tree, material.grain)
    height = tree.multiply_add(chips, 0.6, blotches)
    colour = tree.mix(tree.ramp(height, 0.5, 1.1), material.second_colour, material.colour)
    normal = tree.node("Bump", {"Height": height, "Distance": material.relief})[0]
    return tree.surface(
        {"Base Color": colour, "Roughness": material.roughness, "Normal": normal, "Specular": 0.25}
    )


def _printed(tree, material):
    image = _image(np.asarray(material.drawing.paint())[::-1] / 255, is_data=False)
    colour, alpha = tree.node("TexImage", image=image, extension="EXTEND")
    inputs = {"Roughness": material.roughness, "Alpha": alpha, "Specular": 0.15}
    if material.glow:
        inputs |= {"Emission": colour, "Emission Strength": material.glow, "Specular": 0.3}
        colour = tree.mix(0.9, colour, (0, 0, 0))
    return tree.surface(inputs | {"Base Color": colour})


def _glass(tree, material):
    clear = tree.node("BsdfTransparent", {0: material.tint})[0]
    mirror = tree.node("BsdfGlossy", {"Roughness": 0.06})[0]
    return tree.mix_shaders(material.reflection, clear, mirror)


def _open_water(tree, material):
    towards_x, _, towards_z = tree.components(tree.node("NewGeometry")["Incoming"])
    height = tree.ramp(towards_z, 0.12, -0.22)
    slant = tree.multiply_add(towards_z, -0.3, towards_x)
    rays = tree.node("TexNoise", {"W": slant, "Scale": 38, "Detail": 2}, noise_dimensions="1D")[0]
    light = tree.multiply_add(
        tree.multiply_add(height, height), tree.ramp(rays, 0.2, 0.8, 0.55, 1.1)
    )
    water = tree.mix(light, material.deep, material.shallow)
    murk = tree.ramp(tree.node("CameraData")["View Distance"], *material.fade)
    return tree.node("Emission", {0: tree.mix(murk, (0, 0.012, 0.02), water)})[0]


_SHADERS = {
    Worn: _worn,
    Plain: _plain,
    Grained: _grained,
    Printed: _printed,
    Glass: _glass,
    OpenWater: _open_water,
}


@functools.cache
def blender_material(material):
    made = bpy.data.materials.new(type(material).__name__)
    # Small glowing things would take most of the samples and give next to no light.
    made.cycles.sample_as_light = False
    tree = NodeTree(made)
    tree.node("OutputMaterial", {0: _SHADERS[type(material)](tree, material)})
    return made


def blender_world(below, above):
    world = bpy.data.worlds.new("world")
    tree = NodeTree(world)
    _, _, upwards = tree.components(tree.node("TexCoord")["Generated"])
    colour = tree.mix(tree.ramp(upwards, -0.2, 0.9), below, above)
    tree.node("OutputWorld", {0: tree.node("Background", {0: colour})[0]})
    return world
