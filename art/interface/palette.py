"""The interface's colours: old brass and enamel, seen in cold water."""

INK = "#061116"
DEEP = "#0E2730"
STEEL = "#2F4F58"
MIST = "#93ADB0"
CREAM = "#F3EBD6"
PAPER = "#E9DFC4"
BRASS = "#E3B04B"
BRASS_LIGHT = "#FBE7A8"
BRASS_DARK = "#7C5420"
SEA = "#4FD1C0"
RUST = "#D9603B"
WHITE = "#FFFFFF"

#: Ossel's five rings of light, from the innermost out.
RINGS = ("#FFD978", "#D9DC82", "#A5DA96", "#72D6AE", SEA)
