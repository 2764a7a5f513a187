"""What things are made of. Colours are linear red, green and blue from 0 to 1."""

from dataclasses import dataclass

from kit.drawing import Drawing


@dataclass(frozen=True)
class Worn:
    """Paint or metal with blotches, rust runs, chips and bare corners."""

    colour: tuple
    metallic: float = 0
    roughness: float = 0.42
    #: From 0, new, to about 1.2, derelict.
    wear: float = 0.8
    #: Puddles in place of rust runs.
    wet: bool = False
    #: The colour of diagonal warning stripes.
    stripes: tuple | None = None
    #: A second colour and the height up to which it is painted.
    dado: tuple | None = None


@dataclass(frozen=True)
class Plain:
    """An even surface: plastic, rubber, enamel, or with `glow` a lit lens."""

    colour: tuple
    roughness: float = 0.4
    metallic: float = 0
    #: It looks bright, but add a light as well if it should brighten the room.
    glow: float = 0


@dataclass(frozen=True)
class Grained:
    """Two colours mottled together in relief: cloth, leather, wood, rock, sand."""

    colour: tuple
    second_colour: tuple
    #: The size of the pattern along each axis. A long one gives wood its grain.
    grain: tuple = (0.3, 0.3, 0.3)
    roughness: float = 0.8
    #: The depth of the relief.
    relief: float = 0.002


@dataclass(frozen=True)
class Printed:
    """A drawing on a `surface`: a paper, a poster, or with `glow` a screen."""

    drawing: Drawing
    roughness: float = 0.75
    glow: float = 0


@dataclass(frozen=True)
class Glass:
    """A thin pane that reflects a little and bends nothing."""

    tint: tuple = (1, 1, 1)
    reflection: float = 0.06


@dataclass(frozen=True)
class OpenWater:
    """A silhouette seen through a window, which fades into the water with distance."""

    deep: tuple = (0.003, 0.11, 0.18)
    shallow: tuple = (0.12, 1.15, 1.2)
    #: The distances from the camera at which it starts to fade and has gone.
    fade: tuple = (5, 15)


STEEL = Worn((0.34, 0.35, 0.36), metallic=0.9, roughness=0.36, wear=0.65)
IRON = Worn((0.035, 0.046, 0.05), metallic=0.3, roughness=0.4)
BRASS = Worn((0.72, 0.48, 0.18), metallic=1, roughness=0.3, wear=0.5)
COPPER = Worn((0.62, 0.27, 0.14), metallic=1, roughness=0.33, wear=0.7)
CHROME = Plain((0.7, 0.72, 0.74), roughness=0.22, metallic=1)

RED_PAINT = Worn((0.42, 0.03, 0.018), roughness=0.33)
ORANGE_PAINT = Worn((0.62, 0.2, 0.025), wear=0.9)
YELLOW_PAINT = Worn((0.7, 0.46, 0.04), wear=0.85)
CREAM_PAINT = Worn((0.58, 0.53, 0.39), roughness=0.38, wear=0.55)
TEAL_PAINT = Worn((0.06, 0.2, 0.21), wear=0.75)
OLIVE_PAINT = Worn((0.13, 0.17, 0.07))
WHITE_PAINT = Worn((0.88, 0.83, 0.7), wear=0.2)
BLACK_PAINT = Plain((0.01, 0.011, 0.012), roughness=0.6)
HAZARD_PAINT = Worn((0.7, 0.45, 0.03), wear=1, stripes=(0.015, 0.015, 0.015))

HULL = Worn((0.32, 0.37, 0.33), wear=0.95, dado=((0.05, 0.17, 0.18), 1.02))
HULL_FRAME = Worn((0.07, 0.15, 0.16), wear=1)
DECK = Worn((0.17, 0.18, 0.18), metallic=0.5, roughness=0.4, wet=True)

RUBBER = Plain((0.01, 0.011, 0.012), roughness=0.45)
BAKELITE = Plain((0.02, 0.012, 0.008), roughness=0.25)
RED_PLASTIC = Worn((0.5, 0.025, 0.015), roughness=0.28, wear=0.25)
PAPER = Plain((0.72, 0.66, 0.5), roughness=0.75)
DIAL = Plain((0.78, 0.66, 0.42), roughness=0.6, glow=0.12)
WOOD = Grained((0.2, 0.09, 0.03), (0.07, 0.028, 0.01), (4, 0.12, 0.12), 0.45, 0.0006)
CANVAS = Grained((0.22, 0.19, 0.1), (0.1, 0.09, 0.05), (0.4, 0.4, 0.4), 0.9)
ROPE = Grained((0.4, 0.29, 0.14), (0.16, 0.1, 0.04), (0.08, 0.08, 0.08), 0.9)
LEATHER = Grained((0.1, 0.035, 0.015), (0.03, 0.012, 0.006), (0.2, 0.2, 0.2), 0.5, 0.0006)

#: Colours of light.
TUNGSTEN = (1, 0.6, 0.29)
WARM_WHITE = (1, 0.8, 0.58)
SEA_LIGHT = (0.12, 0.72, 0.9)
ALARM_RED = (1, 0.05, 0.02)
SIGNAL_GREEN = (0.12, 1, 0.3)
SIGNAL_AMBER = (1, 0.42, 0.05)
