"""Draws the player marker: a map pin with a diver's brass helmet for its head."""

import sys

from pipeline.job import Job

WIDTH, HEIGHT = 24, 36  # Content units.
PIXELS_PER_UNIT = 4
OVERSAMPLING = 8

INK = "#10181d"
BRASS, BRASS_LIT, BRASS_SHADED = "#d39a3c", "#f6d488", "#94621f"
GLASS, GLINT = "#1c5d6b", "#a9e6ea"


def draw_marker(workshop):
    from PIL import Image, ImageDraw

    scale = PIXELS_PER_UNIT * OVERSAMPLING
    picture = Image.new("RGBA", (WIDTH * scale, HEIGHT * scale), INK + "00")
    pen = ImageDraw.Draw(picture)

    def disc(x, y, radius, colour):
        box = (x - radius, y - radius, x + radius, y + radius)
        pen.ellipse([value * scale for value in box], colour)

    def polygon(points, colour):
        pen.polygon([(x * scale, y * scale) for x, y in points], colour)

    polygon([(3, 19), (21, 19), (12, 35.5)], INK)
    polygon([(4.6, 19.5), (19.4, 19.5), (12, 33.2)], BRASS)
    polygon([(12, 19.5), (19.4, 19.5), (12, 33.2)], BRASS_SHADED)

    disc(12, 12, 11.5, INK)
    disc(12, 12, 10.5, BRASS_SHADED)
    disc(11.4, 11.4, 9.6, BRASS)
    for x, y in [(12, 3.6), (4.7, 7.8), (19.3, 7.8), (4.7, 16.2), (19.3, 16.2), (12, 20.4)]:
        disc(x + 0.2, y + 0.2, 0.9, INK)
        disc(x, y, 0.8, BRASS_LIT)

    disc(12, 12, 6.9, INK)
    disc(12, 12, 6.3, BRASS_LIT)
    disc(12, 12, 5.3, INK)
    disc(12, 12, 4.8, GLASS)
    disc(10.9, 10.9, 2.6, GLINT)
    disc(11.7, 11.7, 2.7, GLASS)

    size = (WIDTH * PIXELS_PER_UNIT, HEIGHT * PIXELS_PER_UNIT)
    picture.resize(size, Image.LANCZOS).save(workshop.output("zarn/assets/images/playerMarker.png"))


def jobs():
    yield Job("marker/player", draw_marker, sources=[sys.modules[__name__]])
