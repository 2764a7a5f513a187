"""A short way to write shader node trees."""

import bpy


class NodeTree:
    """Each method adds a node and returns its output. Inputs are numbers, colours or outputs."""

    def __init__(self, owner):
        owner.use_nodes = True
        self._tree = owner.node_tree
        self._tree.nodes.clear()

    def node(self, kind, inputs=None, **properties):
        """Adds a node of any kind, and returns all its outputs."""
        node = self._tree.nodes.new(f"ShaderNode{kind}")
        for name, value in properties.items():
            setattr(node, name, value)
        for name, value in (inputs or {}).items():
            socket = node.inputs[name]
            if isinstance(value, bpy.types.NodeSocket):
                self._tree.links.new(value, socket)
            else:
                socket.default_value = (*value, 1) if socket.type == "RGBA" else value
        return node.outputs

    def multiply_add(self, value, factor, addend=0):
        return self.node("Math", {0: value, 1: factor, 2: addend}, operation="MULTIPLY_ADD")[0]

    def ramp(self, value, start, end, low=0, high=1):
        """`low` up to `start`, `high` from `end`, and a straight line between."""
        return self.node("MapRange", {0: value, 1: start, 2: end, 3: low, 4: high})[0]

    def mix(self, amount, first, second, blend="MIX"):
        return self.node("MixRGB", {0: amount, 1: first, 2: second}, blend_type=blend)[0]

    def mix_shaders(self, amount, first, second):
        return self.node("MixShader", {0: amount, 1: first, 2: second})[0]

    def components(self, vector):
        return self.node("SeparateXYZ", {0: vector})

    def surface(self, inputs):
        return self.node("BsdfPrincipled", inputs, distribution="GGX")[0]
