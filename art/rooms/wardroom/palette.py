"""Walnut veneer, mustard and burnt-orange cloth and a brown patterned carpet: a 1970s lounge."""

from kit.materials import Grained, Plain, Worn

PLATING = Worn((0.36, 0.31, 0.22), wear=0.85, dado=((0.12, 0.06, 0.025), 1.02))
FRAMING = Worn((0.1, 0.07, 0.045), wear=0.95)
WALNUT = Grained((0.16, 0.075, 0.03), (0.055, 0.024, 0.01), (3, 0.07, 0.07), 0.32, 0.0003)
MUSTARD = Grained((0.42, 0.27, 0.035), (0.25, 0.15, 0.02), (0.05, 0.05, 0.05), 0.92, 0.0015)
BURNT_ORANGE = Grained((0.45, 0.12, 0.025), (0.26, 0.06, 0.012), (0.05, 0.05, 0.05), 0.9, 0.0015)
CARPET = Grained((0.11, 0.05, 0.02), (0.2, 0.1, 0.035), (0.16, 0.16, 0.16), 0.95, 0.002)
CORK = Grained((0.36, 0.22, 0.1), (0.2, 0.11, 0.05), (0.012, 0.012, 0.012), 0.95, 0.0015)
CANVAS_SUIT = Grained((0.3, 0.26, 0.17), (0.17, 0.14, 0.08), (0.2, 0.4, 0.2), 0.9, 0.0012)
VENDING_ORANGE = Worn((0.6, 0.16, 0.02), roughness=0.3, wear=0.45)
TV_CASE = Grained((0.12, 0.055, 0.022), (0.05, 0.022, 0.009), (2, 0.06, 0.06), 0.3, 0.0002)
SILVER_PLASTIC = Plain((0.42, 0.42, 0.4), roughness=0.35, metallic=0.4)
LAMPSHADE = Plain((0.7, 0.42, 0.12), roughness=0.8, glow=0.25)
TV_BLUE = (0.45, 0.7, 1)
