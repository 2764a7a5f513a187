"""Rust orange and hazard yellow on blue-grey steel."""

from kit.materials import Grained, Worn

PLATING = Worn((0.3, 0.36, 0.37), wear=0.95, dado=((0.045, 0.12, 0.16), 1.02))
FRAMING = Worn((0.06, 0.12, 0.15), wear=1)
MACHINE_GREEN = Worn((0.12, 0.22, 0.17), wear=0.8)
LOCKER_BLUE = Worn((0.1, 0.2, 0.26), wear=0.85)
LOCKER_LINING = Worn((0.34, 0.37, 0.33), wear=0.7)
OILSKIN = Grained((0.75, 0.48, 0.02), (0.45, 0.26, 0.015), (0.9, 0.9, 0.9), 0.3, 0.002)
