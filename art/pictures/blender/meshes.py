"""The kit's parts as Blender meshes."""

import math

import bpy
import numpy as np
from mathutils.geometry import tessellate_polygon

from pictures.blender.shaders import WEAR_ATTRIBUTE, blender_material

_SHARP_EDGE_DEGREES = 38


def _triangles(mesh):
    triangles = [np.zeros((0, 3), int)]
    for loops in mesh.fills:
        indices = np.concatenate(loops)
        # The tessellator works in single precision, and loses small letters far from the origin.
        centre = mesh.vertices[indices].mean(0)
        scale = 100 / max(np.ptp(mesh.vertices[indices], axis=0).max(), 1e-9)
        outlines = [((mesh.vertices[loop] - centre) * scale).tolist() for loop in loops]
        triangles.append(indices[np.array(tessellate_polygon(outlines), int).reshape(-1, 3)])
    return np.vstack(triangles)


def _piece_arrays(piece, first_vertex, slot):
    mesh, triangles = piece.mesh, _triangles(piece.mesh)
    corners = np.concatenate([mesh.quads.ravel(), triangles.ravel()])

    def for_each_face(on_quads, on_triangles):
        quads = np.broadcast_to(on_quads, len(mesh.quads))
        return np.concatenate([quads, np.full(len(triangles), on_triangles)])

    sizes = for_each_face(4, 3)
    wear = np.ones((len(corners), 4))
    wear[:, 0] = np.repeat(for_each_face(mesh.exposure, 0), sizes)
    wear[:, 1] = piece.digest[0] / 255
    return {
        "vertices": mesh.vertices,
        "corners": corners + first_vertex,
        "sizes": sizes,
        "smooth": for_each_face(mesh.smooth, False),
        "slots": for_each_face(slot, slot),
        "wear": wear,
        "uv": np.zeros((len(corners), 2)) if mesh.uv is None else mesh.uv[corners],
    }


def blender_mesh(pieces):
    mesh = bpy.data.meshes.new("part")
    slots, arrays, vertex_count = {}, [], 0
    for piece in pieces:
        slot = slots.setdefault(piece.material, len(slots))
        arrays.append(_piece_arrays(piece, vertex_count, slot))
        vertex_count += len(piece.mesh.vertices)
    for material in slots:
        mesh.materials.append(blender_material(material))

    def joined(name, number_type):
        return np.concatenate([each[name] for each in arrays]).astype(number_type).ravel()

    sizes = joined("sizes", "i4")
    mesh.vertices.add(vertex_count)
    mesh.vertices.foreach_set("co", joined("vertices", "f4"))
    mesh.loops.add(int(sizes.sum()))
    mesh.loops.foreach_set("vertex_index", joined("corners", "i4"))
    mesh.polygons.add(len(sizes))
    mesh.polygons.foreach_set("loop_start", (np.cumsum(sizes) - sizes).astype("i4"))
    mesh.polygons.foreach_set("loop_total", sizes)
    mesh.polygons.foreach_set("use_smooth", joined("smooth", bool))
    mesh.polygons.foreach_set("material_index", joined("slots", "i4"))
    mesh.update(calc_edges=True)
    wear = mesh.attributes.new(WEAR_ATTRIBUTE, "FLOAT_COLOR", "CORNER")
    wear.data.foreach_set("color", joined("wear", "f4"))
    mesh.uv_layers.new().data.foreach_set("uv", joined("uv", "f4"))
    mesh.use_auto_smooth = True
    mesh.auto_smooth_angle = math.radians(_SHARP_EDGE_DEGREES)
    return mesh
