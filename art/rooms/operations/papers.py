"""What is written and printed in Operations."""

import math

from kit import fonts
from kit.drawing import INK, NOTHING, Drawing
from kit.emblems import draw_emblem
from kit.writing import HANDS, written
from rooms.items.operations import CARD_BUFF
from rooms.operations.charts import compass_rose

_PLATE, _PLATE_INK = "#18232b", "#efe6cd"
_SEAWEED = "#5d6428"


def failed_logins():
    text, ground = written("failedLogins"), "#ecebdc"
    paper = Drawing(440, 290, ground)
    paper.text((220, 42), text["title"], 21, INK, fonts.SCREEN)
    for row, line in enumerate(text["lines"]):
        y = 84 + row * 34
        if row % 2 == 0:
            paper.rectangle((24, y - 17), (392, 34), "#bcd9b8")
        guess, verdict = line.split("   ")
        paper.text((32, y), guess, 22, INK, fonts.SCREEN, "lm")
        paper.text((122, y), verdict, 16, INK, fonts.SIGN, "lm")
    remark = written("failedLoginsRemark")["lines"][0]
    paper.text((222, 261), remark, 15, HANDS["farrow"][1], fonts.PENCIL, slant=1.5, weight=0.3)
    paper.age(0.35)
    for y in range(10, 290, 15):
        for x in (10, 430):
            paper.circle((x, y), 3, NOTHING)
    return paper


def computer_card():
    card, baseline = Drawing(100, 72, "#eee6c8"), 21
    for line in written("computerCard")["lines"]:
        baseline = card.paragraph((7, baseline), line, 7, 88, HANDS["farrow"][1], fonts.MARKER) + 7
    card.age(0.5)
    card.polygon([(0, 0), (24, 0), (22, 9), (0, 11)], "#cdb877")
    return card


def _log_page(name):
    text, (font, colour) = written(name), HANDS["aune"]
    page = Drawing(165, 200, "#e9e1c6")
    for y in range(45, 195, 13):
        page.line([(6, y), (159, y)], 0.25, "#a9b4ae")
    page.text((82, 20), text["title"], 16, colour, font)
    page.line([(38, 30), (126, 29)], 0.7, colour)
    baseline = 43
    for line in text["lines"]:
        baseline = page.paragraph((16, baseline), line, 10, 136, colour, font, pitch=1.3) + 13
    return page


def shelf_page():
    page, colour = _log_page("diveLogShelf"), HANDS["aune"][1]
    page.circle((126, 160), 6, outline=colour, thickness=0.7)
    page.circle((126, 152), 2.6, colour)
    cardigan = [(122, 166), (113, 171), (110, 186), (115, 187), (118, 177), (118, 192), (134, 192)]
    cardigan += [(134, 177), (137, 187), (142, 186), (139, 171), (130, 166), (126, 175)]
    for stroke in (cardigan + cardigan[:1], [(126, 175), (126, 192)], [(124, 162), (128, 162)]):
        page.line(stroke, 0.7, colour)
    for y in (179, 184, 189):
        page.circle((128, y), 0.7, colour)
    stem = [(20 + step * 6, 188 - step * 2 + 2 * math.sin(step)) for step in range(11)]
    page.line(stem, 1.1, _SEAWEED)
    for step, (x, y) in enumerate(stem[1:]):
        lean = 9 if step % 2 else -9
        leaf = [(x, y), (x + 1, y + lean * 0.7), (x + 9, y + lean), (x + 6, y + lean * 0.3)]
        page.polygon(leaf, _SEAWEED)
    page.age(0.6)
    return page


def deep_page():
    page, (font, colour) = _log_page("diveLogDeep"), HANDS["aune"]
    page.paragraph((16, 173), written("diveLogFoot")["lines"][0], 10, 110, colour, font, pitch=1.3)
    page.line([(15, 190), (80, 189)], 0.7, colour)
    page.age(0.6)
    return page


def bookmark():
    card = Drawing(50, 130, "#dfe0c6")
    card.rectangle((2, 2), (46, 126), outline="#16283f", thickness=0.7)
    compass_rose(card, (25, 34), 17)
    for row, word in enumerate(("DIVE", "LOG", "M. AUNE")):
        card.text((25, 76 + row * 15), word, 13 if row < 2 else 10, "#16283f", fonts.STENCIL)
    card.age(0.6)
    return card


def punch_plate():
    plate = Drawing(250, 110, _PLATE)
    plate.rectangle((14, 8), (60, 94), "#cfe6dc", _PLATE_INK, 2, radius=4)
    plate.polygon([(33, 16), (64, 16), (64, 94), (24, 94), (24, 25)], CARD_BUFF)
    plate.line([(33, 16), (64, 16), (64, 94), (24, 94), (24, 25), (33, 16)], 1.2, INK)
    for corner in ((20, 36), (20, 74), (60, 36), (60, 74)):
        plate.rectangle(corner, (8, 5), INK)
    heading, rule = written("punchPlate")["lines"][0].rstrip(".").split(". ")
    plate.text((162, 34), heading, 31, _PLATE_INK, fonts.STENCIL)
    plate.line([(88, 54), (236, 54)], 1, _PLATE_INK)
    plate.text((162, 77), rule, 22, _PLATE_INK, fonts.STENCIL)
    return plate


def hatch_plate():
    plate = Drawing(256, 48, _PLATE)
    plate.text((128, 16), written("hatchPlate")["lines"][0], 16, _PLATE_INK, fonts.SIGN)
    seabed = [(x, 37 + 3.5 * math.sin(x / 17) + 1.5 * math.sin(x / 6)) for x in range(0, 257, 2)]
    plate.polygon([(0, 48), *seabed, (256, 48)], "#3fae68")
    return plate


def can_label():
    label = Drawing(214, 105, "#e8660c")
    label.circle((107, 62), 26, "#ffa21f", "#fff1d0", 2)
    for x in (98, 116):
        label.circle((x, 55), 3, INK)
    label.line([(93, 67), (100, 75), (107, 77), (114, 75), (121, 67)], 2.6, INK)
    label.text((107, 20), "BIG ORANGE", 19, "#fff1d0", fonts.STENCIL)
    return label


def standing_orders():
    ground = "#e6ddc2"
    cover = Drawing(300, 220, ground)
    draw_emblem(cover, "trident", (38, 34), 30, "#1d3a55", ground)
    cover.text((168, 28), "STANDING ORDERS", 21, INK, fonts.TYPEWRITER)
    cover.text((168, 47), "Nos. 1 to 214 (abridged)", 11, INK, fonts.TYPEWRITER)
    cover.mug_ring((262, 190))
    cover.age(0.6)
    return cover
