"""Butter yellow and cream, red gingham and green baize: the one part anyone tried to make nice."""

from kit.materials import Grained, Plain, Worn

PLATING = Worn((0.62, 0.5, 0.2), wear=0.55, dado=((0.42, 0.12, 0.05), 1.02))
FRAMING = Worn((0.5, 0.44, 0.3), wear=0.6)
GINGHAM = Grained((0.5, 0.05, 0.03), (0.75, 0.7, 0.6), (0.06, 0.06, 0.06), 0.8)
BAIZE = Grained((0.03, 0.2, 0.06), (0.015, 0.12, 0.035), (0.2, 0.2, 0.2), 0.95)
MAHOGANY = Grained((0.16, 0.045, 0.02), (0.06, 0.015, 0.008), (3, 0.1, 0.1), 0.35, 0.0003)
MAGENTA = Worn((0.45, 0.02, 0.3), roughness=0.3, wear=0.35)
CORK = Grained((0.42, 0.27, 0.13), (0.25, 0.15, 0.07), (0.05, 0.05, 0.05), 0.9)
TILE = Worn((0.5, 0.62, 0.52), roughness=0.25, wear=0.3)
LINOLEUM = (
    Grained((0.36, 0.25, 0.08), (0.2, 0.13, 0.04), (1.2, 0.3, 0.3), 0.3, 0.0004),
    Grained((0.5, 0.42, 0.26), (0.3, 0.25, 0.15), (0.3, 1.2, 0.3), 0.33, 0.0004),
)
BULBS = ((1, 0.12, 0.05), (1, 0.6, 0.05), (0.15, 1, 0.2), (0.15, 0.35, 1), (1, 0.2, 0.6))
BULB_GLASS = [Plain(colour, glow=7) for colour in BULBS]
ARCADE_PINK = (1, 0.15, 0.6)
