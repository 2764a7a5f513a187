"""Operations' green and cream, a shade darker for a passage that nobody sits in."""

from kit.materials import Worn
from rooms.operations.palette import FRAMING, LINOLEUM, STRIP_LIGHT, WATER

__all__ = ["FRAMING", "LINOLEUM", "STRIP_LIGHT", "WATER"]

PLATING = Worn((0.36, 0.35, 0.25), wear=0.85, dado=((0.035, 0.12, 0.065), 1.02))
STORES_GREY = Worn((0.2, 0.23, 0.2), wear=0.7)
SPARK = (0.6, 0.8, 1)
WARDROOM_GLOW = (1, 0.55, 0.22)
