"""The only code that runs inside Blender. `pictures.studio` starts it and sends it shots."""
