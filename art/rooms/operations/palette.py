"""Institutional green and cream enamel, over brown linoleum."""

from kit.materials import Grained, OpenWater, Plain, Worn

PLATING = Worn((0.46, 0.44, 0.31), wear=0.75, dado=((0.05, 0.17, 0.09), 1.02))
FRAMING = Worn((0.045, 0.13, 0.08), wear=0.9)
OFFICE_GREEN = Worn((0.1, 0.2, 0.13), wear=0.6)
BEIGE = Worn((0.55, 0.48, 0.33), roughness=0.45, wear=0.25)
CHARCOAL = Plain((0.025, 0.024, 0.022), 0.45)
IVORY = Plain((0.62, 0.57, 0.44), 0.35)
TEAK = Grained((0.3, 0.125, 0.035), (0.11, 0.04, 0.012), (3, 0.08, 0.08), 0.35, 0.0003)
LINOLEUM = (
    Grained((0.15, 0.07, 0.032), (0.07, 0.033, 0.016), (1.2, 0.3, 0.3), 0.3, 0.0004),
    Grained((0.26, 0.15, 0.07), (0.12, 0.065, 0.03), (0.3, 1.2, 0.3), 0.33, 0.0004),
)
WATER = OpenWater(deep=(0.002, 0.05, 0.14), shallow=(0.07, 0.62, 1.05))
STRIP_LIGHT = (0.8, 1, 0.88)
