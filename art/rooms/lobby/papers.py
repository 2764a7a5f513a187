"""What is written, typed and printed in the lobby."""

import re

from kit import fonts
from kit.drawing import INK, NOTHING, OLD_PAPER, RED_INK, Drawing, text_width, wrapped
from kit.emblems import draw_emblem
from kit.writing import HANDS, written
from rooms.items.lobby import CARD_BLACK, CARD_WHITE, MASK_SIZE, reading_mask_face
from rooms.lobby.lever_panel import LEVERS

_PAGE = (230, 280)


def cold_start():
    """Renwick's remarks, with the word of each lever underlined."""
    text, (font, colour) = written("coldStart"), HANDS["renwick"]
    page, size, left = Drawing(*_PAGE), 10.6, 24
    page.rectangle((55, 12), (112, 25), "#141c24", radius=1.5)
    page.text((111, 25.5), text["title"], 21, "#efe6cd", fonts.STENCIL)
    baseline = 55
    for remark in text["lines"]:
        page.circle((left - 7, baseline - 4), 1.3, colour)
        for line in wrapped(remark.upper(), 184, size, font):
            page.line([(10, baseline + 2.6), (222, baseline + 2.6)], 0.25, "#a9b4ae")
            page.text((left, baseline), line, size, colour, font, "ls", weight=0.25)
            for word in re.finditer(rf"\b({'|'.join(LEVERS)})\b", line):
                start, end = (left + text_width(line[:cut], size, font) for cut in word.span())
                page.line([(start, baseline + 2), (end, baseline + 1.6)], 0.9, RED_INK)
            baseline += 13.2
        baseline += 3.6
    page.mug_ring((196, 262), 34)
    page.age(0.6)
    return page


def mask_page(cut):
    text = written("readingMask")
    page = Drawing(*_PAGE, CARD_BLACK)
    width, height = MASK_SIZE
    left, top = 40, 96
    page.text((120, 48), text["title"], 26, CARD_WHITE, fonts.STENCIL)
    page.line([(40, 66), (200, 66)], 0.6, CARD_WHITE)
    for row, sentence in enumerate(text["lines"][0].split(". ", 1)):
        page.text(
            (120, 226 + row * 16), sentence.rstrip(".") + ".", 12, CARD_WHITE, fonts.BOOK_ITALIC
        )
    for x in range(left - 3, left + width, 10):
        for y in (top - 3, top + height + 3):
            page.line([(x, y), (x + 6, y)], 1.1, CARD_WHITE)
    for y in range(top - 3, top + height + 2, 10):
        for x in (left - 3, left + width + 3):
            page.line([(x, y), (x, y + 5)], 1.1, CARD_WHITE)
    page.text((left + 12, top - 11), "\N{BLACK SCISSORS}", 20, CARD_WHITE, fonts.SYMBOLS)
    if cut:
        page.rectangle((left, top), MASK_SIZE, NOTHING)
    else:
        reading_mask_face(page, (left, top))
    return page


def flyleaf():
    """The blank page that shows through the mask."""
    page = Drawing(*_PAGE)
    for y in range(30, 270, 13):
        page.line([(8, y), (220, y)], 0.25, "#a9b4ae")
    page.age()
    return page


def standing_order():
    """Pell's memo. Where a key was missing, the bare type bar has only dented the paper."""
    text, (font, colour) = written("standingOrder"), HANDS["pell"]
    memo = Drawing(235, 184, "#ebe2c8")

    def type_line(line, left, baseline, size):
        pitch = text_width("m", size, font)
        memo.text((left, baseline), line.replace("_", " "), size, colour, font, "ls")
        for gap in re.finditer("_", line):
            x = left + gap.start() * pitch
            memo.line([(x + pitch * 0.14, baseline), (x + pitch * 0.86, baseline)], 0.8, "#6f6550")

    draw_emblem(memo, "trident", (27, 21), 20, "#1d3a55", "#ebe2c8")
    memo.text((42, 21), "NORTHERN SEABED LTD", 8.5, "#1d3a55", fonts.POSTER, "ls")
    memo.text((42, 29), "From the desk of the Director", 5.6, "#1d3a55", fonts.BOOK_ITALIC, "ls")
    memo.line([(16, 35), (219, 35)], 0.5, "#1d3a55")
    type_line(text["title"], 60, 52, 12)
    for row, line in enumerate(text["lines"][:-1]):
        type_line(line, 16, 70 + row * 13, 8.5)
    type_line(text["lines"][-1], 126, 153, 8.5)
    memo.age(0.6)
    return memo


def lever_label():
    font, colour = HANDS["renwick"]
    label = Drawing(330, 58, "#dfcf9e")
    label.text((165, 27), written("leverLabel")["lines"][0], 23, colour, font, weight=0.6)
    for x in (2, 312):
        label.rectangle((x, 0), (16, 58), "#b89f5e")
    label.age()
    return label


def tea_label():
    label = Drawing(120, 67, "#174a30")
    label.rectangle((4, 4), (112, 59), outline="#d9b858", thickness=1.2)
    label.circle((60, 33), (40, 20), "#a82418", "#d9b858", 1.2)
    label.text((60, 34), "TEA", 27, OLD_PAPER, fonts.BOOK_BOLD)
    label.text((60, 9.5), "STOKER'S CHOICE", 6, OLD_PAPER, fonts.POSTER)
    label.text((60, 58), "EXTRA STRONG", 6, OLD_PAPER, fonts.POSTER)
    label.age(0.7)
    return label


def portrait():
    """Pell has had himself done in silhouette, with his pipe, and signed it."""
    picture = Drawing(135, 170, "#cdbb92")
    picture.circle((67, 76), (54, 68), "#e6d9b6", "#6b5630", 1.2)
    profile = [(50, 104), (52, 92), (43, 78), (39, 60), (43, 41), (55, 30), (72, 28), (84, 35)]
    profile += [(89, 48), (90, 56), (88, 60), (98, 73), (91, 76), (93, 81), (89, 84), (91, 90)]
    profile += [
        (88, 98),
        (77, 99),
        (76, 106),
        (88, 116),
        (96, 131),
        (67, 141),
        (33, 127),
        (38, 113),
    ]
    picture.polygon(profile, "#221a14")
    picture.line([(88, 83), (98, 88), (106, 92)], 2.2, "#221a14")
    picture.rectangle((103, 82), (8, 12), "#221a14", radius=3)
    picture.polygon([(52, 98), (76, 106), (78, 112), (50, 104)], "#e6d9b6")
    picture.text((67, 156), "To me, with admiration", 10, INK, fonts.SCRAWL, slant=3)
    picture.age()
    return picture


def tartan():
    cloth = Drawing(300, 200, "#9c1c16")
    for width, shift, colour in ((18, 0, "#3a1c1a"), (8, 5, "#143a26"), (1.6, 33, "#e0c050")):
        for place in range(0, 300, 50):
            cloth.rectangle((place + shift, 0), (width, 200), colour)
            cloth.rectangle((0, place + shift), (300, width), colour)
    return cloth
