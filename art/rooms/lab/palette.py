"""White enamel and steel gone blue in the water light, and Ossel's green and gold."""

from kit.materials import Grained, OpenWater, Plain, Worn

PLATING = Worn((0.5, 0.52, 0.5), wear=0.55, dado=((0.12, 0.2, 0.24), 1.02))
FRAMING = Worn((0.09, 0.13, 0.16), metallic=0.4, wear=0.8)
ENAMEL = Worn((0.72, 0.72, 0.68), roughness=0.3, wear=0.3)
CONSOLE = Worn((0.16, 0.22, 0.26), roughness=0.35, wear=0.5)
RUBBER_FLOOR = Grained((0.05, 0.06, 0.07), (0.03, 0.035, 0.04), (0.2, 0.2, 0.2), 0.6, 0.0008)
WATER = OpenWater(deep=(0.001, 0.03, 0.1), shallow=(0.05, 0.45, 0.9))
PEARL = Plain((0.8, 0.76, 0.84), roughness=0.2, metallic=0.1, glow=0.08)
OSSEL_GOLD = (1, 0.72, 0.2)
OSSEL_GREEN = (0.2, 1, 0.62)
SEA_BLUE = (0.08, 0.42, 1)
