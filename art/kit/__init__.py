"""Materials, shapes and parts from which every room is modelled.

Lengths are metres and angles degrees. Z is up, and a thing on a wall faces -Y, so that seen from
the front X runs to the right. Nothing here needs Blender: a model is plain data.
"""
