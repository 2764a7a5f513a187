"""Renders shots of one scene with Cycles, into a file for each pass."""

import math
from multiprocessing.connection import Connection

import bpy
from mathutils import Matrix

from pictures.blender.meshes import blender_mesh
from pictures.blender.shaders import blender_world
from pictures.pose import Pose
from pictures.shot import FARTHEST_METRES, Shot

_PASSES = {
    "colour": "Image",
    "alpha": "Alpha",
    "albedo": "Denoising Albedo",
    "normal": "Denoising Normal",
    "distance": "Mist",
}


class Renderer:
    def __init__(self, model, folder):
        bpy.ops.wm.read_factory_settings(use_empty=True)
        self._model = model
        self._scene = bpy.context.scene
        self._objects = {}
        self._lamps = []
        self._scene.camera = self._link(bpy.data.cameras.new("camera"))
        self._scene.world = blender_world(*model.ambience)
        self._set_up_cycles()
        self._set_up_passes(folder)

    def render(self, shot):
        self._pose_parts(shot)
        self._place_lamps(shot.pose.lights())
        self._aim(shot)
        self._scene.cycles.samples = shot.samples
        self._scene.render.film_transparent = bool(shot.only)
        bpy.ops.render.render()

    def _link(self, data):
        linked = bpy.data.objects.new(data.name, data)
        self._scene.collection.objects.link(linked)
        return linked

    def _set_up_cycles(self):
        self._scene.render.engine = "CYCLES"
        self._scene.render.use_persistent_data = True
        cycles = self._scene.cycles
        # Debian's Blender has no denoiser, and fails if asked for one.
        cycles.use_denoising = False
        cycles.use_adaptive_sampling = cycles.use_auto_tile = False
        cycles.max_bounces = 4
        cycles.diffuse_bounces = cycles.glossy_bounces = 2
        cycles.caustics_reflective = cycles.caustics_refractive = False
        cycles.sample_clamp_indirect = 3
        cycles.blur_glossy = 1
        cycles.filter_width = 1.3

    def _set_up_passes(self, folder):
        layer = self._scene.view_layers[0]
        layer.cycles.denoising_store_passes = layer.use_pass_mist = True
        mist = self._scene.world.mist_settings
        mist.start, mist.depth, mist.falloff = 0, FARTHEST_METRES, "LINEAR"
        self._scene.use_nodes = True
        tree = self._scene.node_tree
        files = tree.nodes.new("CompositorNodeOutputFile")
        files.base_path = folder
        files.format.file_format, files.format.exr_codec = "OPEN_EXR", "NONE"
        files.file_slots.clear()
        for name, output in _PASSES.items():
            tree.links.new(tree.nodes["Render Layers"].outputs[output], files.file_slots.new(name))

    def _pose_parts(self, shot):
        pictured = self._model.family(*shot.only) if shot.only else self._model.parts
        for name, state in shot.pose.states.items():
            part = self._model.parts[name]
            if part.pieces and state.visible and name not in self._objects:
                self._objects[name] = self._link(blender_mesh(part.pieces))
            if name in self._objects:
                _update(
                    self._objects[name],
                    matrix_world=Matrix(state.matrix),
                    hide_render=not state.visible,
                    visible_camera=not state.ghostly and (name in pictured or shot.occluded),
                    is_holdout=shot.occluded and name not in pictured,
                    visible_shadow=part.casts_shadow,
                    visible_diffuse=part.casts_shadow,
                )

    def _place_lamps(self, lights):
        """Reuses its lamps: new ones come in another order, which gives a shot other noise."""
        while len(self._lamps) > len(lights):
            bpy.data.lights.remove(self._lamps.pop().data)
        while len(self._lamps) < len(lights):
            self._lamps.append(
                self._link(bpy.data.lights.new(f"lamp{len(self._lamps):03}", "POINT"))
            )
        for lamp, light in zip(self._lamps, lights):
            _update(lamp, matrix_world=Matrix(light.matrix), visible_camera=False)
            _update(lamp.data, type=light.kind, color=light.colour, energy=light.watts)
            if light.kind == "AREA":
                _update(lamp.data, size=light.size, shape="DISK")
            else:
                _update(lamp.data, shadow_soft_size=light.size)
            if light.kind == "SPOT":
                _update(lamp.data, spot_size=math.radians(light.cone_degrees), spot_blend=0.8)

    def _aim(self, shot):
        camera, render, region = self._scene.camera, self._scene.render, shot.region
        camera.matrix_world = Matrix(shot.camera.matrix)
        camera.data.sensor_fit, camera.data.clip_start = "HORIZONTAL", 0.02
        camera.data.lens = camera.data.sensor_width / (
            shot.frame.width * shot.camera.slope_per_unit
        )
        width, height = render.resolution_x, render.resolution_y = shot.frame.pixel_size
        render.use_border = render.use_crop_to_border = region != shot.frame.whole
        # Blender rounds a border down, and counts from the bottom.
        render.border_min_x = (region.left + 0.25) / width
        render.border_max_x = (region.right + 0.25) / width
        render.border_min_y = (height - region.bottom + 0.25) / height
        render.border_max_y = (height - region.top + 0.25) / height


def _update(target, **properties):
    """Sets only what differs, since Cycles prepares again whatever has been touched."""
    for name, value in properties.items():
        if getattr(target, name) != value:
            setattr(target, name, value)


def serve(descriptor, folder):
    """Receives a scene, then renders each shot that arrives until the connection closes."""
    connection = Connection(descriptor)
    model = connection.recv()
    renderer = Renderer(model, folder)
    while True:
        try:
            changes, settings = connection.recv()
        except EOFError:
            return
        renderer.render(Shot(Pose(model, changes), **settings))
        connection.send("rendered")
