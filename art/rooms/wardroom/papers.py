"""What is written, printed and shown in the wardroom."""

import math
import random

from kit import fonts
from kit.drawing import INK, NOTHING, Drawing
from kit.materials import Grained
from kit.writing import HANDS, written

BISCUIT = Grained((0.5, 0.3, 0.1), (0.32, 0.17, 0.05), (0.01, 0.01, 0.01), 0.9, 0.001)
ORANGE, LEAF = "#f07a12", "#3c7a26"
#: The set meals on the machine's front, and the pictures of their courses.
SET_MEALS = {
    "STOKER'S SUPPER": ("tea", "soup", "tea", "stew", "cola", "appleTart", "coffee"),
    "ADMIRAL'S BANQUET": ("orange", "calamari", "cola", "swan", "coffee", "breadPudding", "tea"),
    "MERMAID'S LUNCH": ("cola", "naan", "orange", "pizza", "tea", "bananaSplit", "orange"),
}
CAPTIONS = {
    "tea": "TEA",
    "coffee": "COFFEE",
    "orange": "ORANGE",
    "cola": "COLA",
    "soup": "SOUP",
    "calamari": "CALAMARI",
    "naan": "NAAN",
    "pizza": "PIZZA",
    "stew": "STEW",
    "swan": "SWAN",
    "bananaSplit": "BANANA SPLIT",
    "appleTart": "APPLE TART",
    "breadPudding": "BREAD PUDDING",
}


def grinning_orange(drawing, centre, radius):
    """Big Orange himself: the machine's mascot, on its header, its sticker and the napkin."""
    x, y = centre
    drawing.circle(centre, radius, ORANGE, INK, radius * 0.06)
    drawing.polygon(
        [
            (x, y - radius),
            (x + radius * 0.5, y - radius * 1.35),
            (x + radius * 0.2, y - radius * 0.9),
        ],
        LEAF,
    )
    for side in (-1, 1):
        drawing.circle((x + side * radius * 0.35, y - radius * 0.2), radius * 0.12, INK)
    smile = [
        (x + radius * t / 10 - radius * 0.5, y + radius * (0.25 + 0.25 * (1 - ((t - 5) / 5) ** 2)))
        for t in range(11)
    ]
    drawing.line(smile, radius * 0.09)


def dish(drawing, name, centre, size):
    """A little picture of a course, the same on the front, the menus and the buttons."""
    x, y = centre
    s = size / 2
    if name == "tea":
        drawing.circle((x, y + s * 0.55), s * 0.9, "#d8d2c0", INK, 1)
        drawing.rectangle((x - s * 0.5, y - s * 0.35), (s, s * 0.8), "#f4efe2", INK, 1, s * 0.2)
        drawing.circle((x + s * 0.6, y), s * 0.25, None, INK, 1.2)
    elif name == "coffee":
        drawing.rectangle(
            (x - s * 0.55, y - s * 0.6), (s * 1.1, s * 1.3), "#7c4a24", INK, 1, s * 0.1
        )
        drawing.circle((x + s * 0.7, y), s * 0.3, None, INK, 1.5)
    elif name == "orange":
        drawing.polygon(
            [
                (x - s * 0.5, y - s * 0.8),
                (x + s * 0.5, y - s * 0.8),
                (x + s * 0.38, y + s * 0.8),
                (x - s * 0.38, y + s * 0.8),
            ],
            ORANGE,
        )
        drawing.circle((x + s * 0.5, y - s * 0.8), s * 0.35, "#f9b54c", INK, 1)
    elif name == "cola":
        drawing.rectangle(
            (x - s * 0.3, y - s * 0.3), (s * 0.6, s * 1.1), "#3a1608", INK, 1, s * 0.15
        )
        drawing.rectangle((x - s * 0.12, y - s * 0.9), (s * 0.24, s * 0.6), "#3a1608", INK, 1)
        drawing.rectangle((x - s * 0.3, y), (s * 0.6, s * 0.3), "#c8261a")
    elif name in ("soup", "stew"):
        drawing.circle((x, y), s * 0.85, "#ece6d6", INK, 1)
        drawing.circle((x, y), s * 0.6, "#c0542a" if name == "soup" else "#6e3a1a")
        if name == "stew":
            for dx, dy in ((-0.2, -0.1), (0.2, 0.15), (0.05, -0.3)):
                drawing.circle((x + dx * s, y + dy * s), s * 0.13, "#e2a23a")
    elif name == "calamari":
        for dx in (-0.45, 0, 0.45):
            drawing.circle((x + dx * s, y), s * 0.32, None, "#e8c880", s * 0.16)
    elif name == "naan":
        drawing.polygon(
            [
                (x - s * 0.8, y + s * 0.5),
                (x - s * 0.3, y - s * 0.7),
                (x + s * 0.8, y - s * 0.3),
                (x + s * 0.5, y + s * 0.6),
            ],
            "#e6b86a",
        )
    elif name == "pizza":
        drawing.polygon(
            [(x, y + s * 0.8), (x - s * 0.7, y - s * 0.6), (x + s * 0.7, y - s * 0.6)], "#e8b040"
        )
        for dx, dy in ((0, -0.2), (-0.2, -0.45), (0.25, -0.4)):
            drawing.circle((x + dx * s, y + dy * s), s * 0.12, "#b42a1a")
    elif name == "swan":
        drawing.circle((x, y + s * 0.3), s * 0.55, "#f6f4ee", INK, 1)
        drawing.line(
            [(x - s * 0.4, y + s * 0.1), (x - s * 0.6, y - s * 0.6), (x - s * 0.3, y - s * 0.7)],
            s * 0.14,
            "#f6f4ee",
        )
        drawing.polygon(
            [(x - s * 0.3, y - s * 0.75), (x - s * 0.05, y - s * 0.68), (x - s * 0.3, y - s * 0.6)],
            ORANGE,
        )
    elif name == "bananaSplit":
        drawing.rectangle((x - s * 0.85, y), (s * 1.7, s * 0.5), "#e8e0d0", INK, 1, s * 0.2)
        for dx, colour in ((-0.4, "#f2e8d6"), (0, "#6a3a1a"), (0.4, "#f0a0b0")):
            drawing.circle((x + dx * s, y - s * 0.05), s * 0.28, colour)
        drawing.line(
            [(x - s * 0.8, y + s * 0.05), (x + s * 0.8, y + s * 0.05)], s * 0.12, "#f4d040"
        )
    elif name == "appleTart":
        drawing.polygon(
            [
                (x - s * 0.8, y + s * 0.5),
                (x + s * 0.8, y + s * 0.5),
                (x + s * 0.4, y - s * 0.4),
                (x - s * 0.4, y - s * 0.4),
            ],
            "#d09848",
        )
        drawing.line([(x - s * 0.5, y), (x + s * 0.5, y)], s * 0.12, "#8ab040")
    elif name == "breadPudding":
        drawing.rectangle(
            (x - s * 0.7, y - s * 0.4), (s * 1.4, s * 0.9), "#c88a3a", INK, 1, s * 0.1
        )
        for dx, dy in ((-0.3, -0.1), (0.25, 0.15), (0, -0.2), (0.4, -0.2)):
            drawing.circle((x + dx * s, y + dy * s), s * 0.08, "#4a2010")


def set_meals():
    """Three rows of seven courses, each joined to the next by an arrow."""
    board = Drawing(540, 420, "#f3e7c6")
    board.text((270, 28), "TODAY'S SET MEALS", 26, INK, fonts.POSTER)
    for row, (title, courses) in enumerate(SET_MEALS.items()):
        top = 62 + row * 120
        board.rectangle((12, top), (516, 112), "#fbf3dc", "#c05a10", 2, 8)
        board.text((270, top + 16), title, 18, "#a0400a", fonts.POSTER)
        for place, course in enumerate(courses):
            x = 44 + place * 75
            dish(board, course, (x, top + 56), 34)
            words = CAPTIONS[course].split(" ", 1)
            for line, word in enumerate(words):
                board.text(
                    (x, top + 90 + line * 11 - (len(words) - 1) * 5), word, 10, INK, fonts.SIGN
                )
            if place < len(courses) - 1:
                board.line([(x + 22, top + 56), (x + 50, top + 56)], 2.5, "#a0400a")
                board.polygon(
                    [(x + 54, top + 56), (x + 46, top + 50), (x + 46, top + 62)], "#a0400a"
                )
    board.age(0.3)
    return board


def vending_header():
    header = Drawing(720, 200, "#f2a02a")
    grinning_orange(header, (90, 100), 70)
    header.text((410, 90), "BIG ORANGE", 78, "#7a1c04", fonts.POSTER)
    header.text((410, 160), "HOT MEALS  *  COLD DRINKS  *  ALL HOURS", 22, "#7a1c04", fonts.SIGN)
    return header


def vending_sticker():
    text = written("vendingSticker")
    # Tall and in large print, to be read from where the set meals are.
    sticker = Drawing(130, 200, "#fff6e0")
    grinning_orange(sticker, (65, 32), 21)
    sticker.text((65, 70), text["title"], 17, "#a0400a", fonts.POSTER)
    sticker.paragraph((16, 100), text["lines"][0], 17, 102, INK, fonts.SIGN, pitch=1.25)
    return sticker


def vending_display():
    display = Drawing(120, 90, "#1a0c02")
    display.text((60, 30), "MAKE YOUR", 12, "#ffb040", fonts.SCREEN)
    display.text((60, 50), "SELECTION", 12, "#ffb040", fonts.SCREEN)
    return display


def napkin():
    text, (font, colour) = written("napkin"), HANDS["lusk"]
    paper = Drawing(300, 300, "#f6f2e6")
    for inset in (6, 12):
        paper.rectangle((inset, inset), (300 - 2 * inset, 300 - 2 * inset), None, "#e0a060", 1)
    grinning_orange(paper, (250, 52), 28)
    paper.text((130, 40), text["title"], 18, colour, font)
    baseline = 78
    for line in text["lines"]:
        baseline = paper.paragraph((24, baseline), line, 15, 250, colour, font) + 8
    watch_doodle(paper, (240, 250), 32, colour)
    paper.crease(x=150)
    paper.crease(y=150)
    return paper


def watch_doodle(paper, centre, radius, colour):
    x, y = centre
    paper.circle(centre, radius, None, colour, 2)
    paper.circle((x, y - radius - 6), 5, None, colour, 2)
    paper.line([centre, (x, y - radius * 0.75)], 2, colour)
    paper.line([centre, (x + radius * 0.45, y)], 2, colour)


def phone_card():
    """Six boxes for the number, in pairs, one pair to a meal."""
    text = written("phoneCard")
    card = Drawing(160, 100, "#f8f2dc")
    grinning_orange(card, (30, 30), 20)
    card.text((98, 28), text["title"], 16, "#a0400a", fonts.POSTER)
    for pair, meal in enumerate(text["lines"]):
        left = 9 + pair * 50
        card.text((left + 21, 58), meal, 7.5, INK, fonts.POSTER)
        for box in range(2):
            card.rectangle((left + 1 + box * 21, 64), (18, 24), "#ffffff", INK, 1.2)
    return card


def watch_lid():
    text = written("watchLid")
    lid = Drawing(200, 200, NOTHING)
    lid.circle((100, 100), 98, "#c8963c")
    lid.paragraph((28, 88), text["lines"][0], 15, 150, "#5a3a10", fonts.BOOK_ITALIC)
    return lid


def recorder_label():
    text, (font, colour) = written("recorderLabel"), HANDS["renwick"]
    label = Drawing(220, 70, "#efe8cf")
    label.paragraph((8, 22), text["lines"][0], 11, 204, colour, font)
    return label


#: Renwick's plan: each room's place, by column and row, and the padlocks on each passage. There
#: is one way between any two rooms.
ROUND_ROOMS = {
    "STORES": (1, 0),
    "LOBBY": (0, 1),
    "OPS": (1, 1),
    "WARDROOM": (2, 1),
    "GALLEY": (0, 2),
    "MESS": (1, 2),
    "LAB": (2, 2),
    "AIRLOCK": (3, 2),
    "BUNKS": (1, 3),
}
PADLOCKS = {
    ("STORES", "OPS"): 2,
    ("LOBBY", "OPS"): 1,
    ("OPS", "WARDROOM"): 3,
    ("OPS", "MESS"): 4,
    ("WARDROOM", "LAB"): 4,
    ("GALLEY", "MESS"): 1,
    ("LAB", "AIRLOCK"): 2,
    ("MESS", "BUNKS"): 3,
}


def rounds():
    """Renwick's plan of the station, with his rounds, and the padlocks drawn along each passage."""
    text, (font, colour) = written("rounds"), HANDS["renwick"]
    plan = Drawing(420, 300, "#ece3c8")
    plan.text((210, 22), text["title"], 20, colour, font)
    place = {
        name: (50 + column * 106, 52 + row * 46) for name, (column, row) in ROUND_ROOMS.items()
    }
    for (a, b), count in PADLOCKS.items():
        (ax, ay), (bx, by) = place[a], place[b]
        plan.line([(ax, ay), (bx, by)], 1.5, colour)
        middle = ((ax + bx) / 2, (ay + by) / 2)
        # Along a passage across the page; beside one that runs down it.
        across = ay == by
        for n in range(count):
            offset = (n - (count - 1) / 2) * 9
            x, y = (
                (middle[0] + offset, middle[1] - 8)
                if across
                else (middle[0] + 14 + n * 9, middle[1])
            )
            _padlock(plan, (x, y), colour)
    for name, (x, y) in place.items():
        plan.rectangle((x - 35, y - 12), (70, 24), "#f6f0dc", colour, 1.5)
        plan.text((x, y), name, 9.5, colour, font)
    baseline = 224
    for line in text["lines"]:
        plan.text((16, baseline), line, 10, colour, font, "ls")
        baseline += 13
    plan.age(0.4)
    return plan


def _padlock(plan, centre, colour):
    x, y = centre
    plan.circle((x, y - 2.5), 2.4, None, colour, 1.1)
    plan.rectangle((x - 3.2, y - 1.5), (6.4, 5), colour, colour, 0.5, radius=1)


def static(frame):
    """Snow on the screen, different in each frame."""
    rng = random.Random(f"static {frame}")
    snow = Drawing(176, 132, "#2a3038")
    for _ in range(900):
        x, y = rng.uniform(0, 176), rng.uniform(0, 132)
        grey = rng.randint(80, 240)
        snow.rectangle(
            (x, y), (rng.uniform(0.6, 2.4), 0.8), f"#{grey:02x}{grey:02x}{min(255, grey + 12):02x}"
        )
    for _ in range(3):
        y = rng.uniform(0, 132)
        snow.rectangle((0, y), (176, rng.uniform(1, 4)), "#8890a0")
    return snow


#: The stills of the security tape, as seen on the screen: two lamps of the stores panel each, lit
#: in the round mirror across the corridor, with a gloved finger by each. The first is dark.
TAPE_STILLS = {1: (), 2: ((1, 2), (2, 1)), 3: ((1, 5), (3, 4)), 4: ((3, 1), (4, 2))}
TAPE_STILLS |= {5: ((4, 5), (5, 5)), 6: ((2, 3), (5, 2))}


def _grain(picture, seed, count=420):
    rng = random.Random(seed)
    for _ in range(count):
        x, y = rng.uniform(0, 176), rng.uniform(0, 132)
        grey = rng.randint(90, 200)
        picture.rectangle((x, y), (rng.uniform(0.5, 1.5), 0.6), f"#{grey:02x}{grey:02x}{grey:02x}")
    for _ in range(2):
        y = rng.uniform(0, 132)
        picture.rectangle((0, y), (176, rng.uniform(0.6, 1.6)), "#7a7c78")


def _mirror(picture, lit=()):
    """The stores panel, square-on in the mirror: hinges on the right and STORES backwards."""
    picture.circle((88, 66), 60, "#2e302e", "#b8bcb4", 5)
    picture.rectangle((52, 22), (72, 88), "#4a4e4a", "#8a8e88", 1.5)
    picture.text((88, 30), "STORES"[::-1], 9, "#d8dcd4", fonts.STENCIL)
    for z in (44, 90):
        picture.rectangle((122, z), (6, 12), "#9a9e98")
    for row in range(1, 6):
        for column in range(1, 6):
            x, y = 58 + (column - 1) * 12, 40 + (row - 1) * 13
            on = (row, column) in lit
            picture.rectangle((x, y), (9, 9), "#f4f6e8" if on else "#5a5e5a", "#2a2c2a", 0.6)
            if on:
                picture.polygon(
                    [(x + 10, y + 12), (x + 6, y + 5), (x + 9, y + 3), (x + 15, y + 10)], "#1e1a16"
                )


def tape_still(still):
    picture = Drawing(176, 132, "#3c3e3c")
    _mirror(picture, TAPE_STILLS[still])
    _grain(picture, f"still {still}")
    picture.text((146, 122), f"CAM 2  0{still}", 8, "#e8e8e0", fonts.SCREEN)
    return picture


def tape_frame(frame):
    """The film between the stills: the mirror, dark, through moving grain."""
    picture = Drawing(176, 132, "#3a3c3a")
    _mirror(picture)
    _grain(picture, f"frame {frame}", 700)
    picture.text((146, 122), "CAM 2  REC", 8, "#e8e8e0", fonts.SCREEN)
    return picture


def symbol(drawing, name, centre, size, colour=INK):
    """The drum's eight symbols, each a few strokes that read at a glance."""
    x, y = centre
    s = size / 2
    if name == "bell":
        drawing.polygon(
            [
                (x - s * 0.6, y + s * 0.6),
                (x - s * 0.4, y - s * 0.5),
                (x, y - s * 0.8),
                (x + s * 0.4, y - s * 0.5),
                (x + s * 0.6, y + s * 0.6),
            ],
            colour,
        )
        drawing.circle((x, y + s * 0.75), s * 0.18, colour)
    elif name == "wheel":
        drawing.circle(centre, s * 0.8, None, colour, s * 0.16)
        for angle in range(0, 360, 45):
            a = math.radians(angle)
            drawing.line([centre, (x + math.cos(a) * s, y + math.sin(a) * s)], s * 0.12, colour)
    elif name == "star":
        points = []
        for corner in range(10):
            a, reach = math.radians(corner * 36 - 90), s if corner % 2 == 0 else s * 0.42
            points.append((x + math.cos(a) * reach, y + math.sin(a) * reach))
        drawing.polygon(points, colour)
    elif name == "shell":
        for rib in range(5):
            a = math.radians(-150 + rib * 30)
            drawing.line(
                [(x, y + s * 0.7), (x + math.cos(a) * s, y + math.sin(a) * s * 0.8)],
                s * 0.14,
                colour,
            )
        drawing.circle((x, y + s * 0.7), s * 0.2, colour)
    elif name == "key":
        drawing.circle((x - s * 0.5, y), s * 0.35, None, colour, s * 0.14)
        drawing.line([(x - s * 0.15, y), (x + s * 0.9, y)], s * 0.14, colour)
        for tooth in (0.55, 0.8):
            drawing.line([(x + s * tooth, y), (x + s * tooth, y + s * 0.3)], s * 0.12, colour)
    elif name == "crab":
        drawing.circle(centre, (s * 0.55, s * 0.38), colour)
        for side in (-1, 1):
            drawing.circle((x + side * s * 0.75, y - s * 0.55), s * 0.2, None, colour, s * 0.12)
            for leg in (-0.1, 0.15, 0.4):
                drawing.line(
                    [(x + side * s * 0.4, y + s * leg), (x + side * s * 0.9, y + s * (leg + 0.3))],
                    s * 0.08,
                    colour,
                )
    elif name == "fish":
        drawing.circle((x - s * 0.15, y), (s * 0.6, s * 0.35), colour)
        drawing.polygon(
            [(x + s * 0.35, y), (x + s * 0.9, y - s * 0.4), (x + s * 0.9, y + s * 0.4)], colour
        )
    elif name == "anchor":
        drawing.line([(x, y - s * 0.7), (x, y + s * 0.8)], s * 0.14, colour)
        drawing.line([(x - s * 0.4, y - s * 0.35), (x + s * 0.4, y - s * 0.35)], s * 0.12, colour)
        drawing.circle((x, y - s * 0.85), s * 0.18, None, colour, s * 0.1)
        arc = [
            (
                x + math.sin(math.radians(a)) * s * 0.7,
                y + s * 0.1 + math.cos(math.radians(a)) * s * 0.7,
            )
            for a in range(-80, 81, 20)
        ]
        drawing.line(arc, s * 0.12, colour)


def drum_face(stop):
    """One face of the drum: four numbers over four symbols."""
    from rooms.wardroom.fixtures import DRUM_FACES

    numbers, symbols = DRUM_FACES[stop]
    face = Drawing(240, 120, "#d8b060")
    for place, (number, name) in enumerate(zip(numbers, symbols)):
        x = 30 + place * 60
        face.text((x, 34), str(number), 34, INK, fonts.POSTER)
        symbol(face, name, (x, 88), 34)
    return face


def reading_mask_on_drum():
    """The cut-out from the lobby, laid over the drum's frame: a round hole and a square one."""
    mask = Drawing(240, 120, "#e8dcc0")
    mask.circle((150, 34), 22, NOTHING)
    mask.rectangle((70, 68), (40, 40), NOTHING)
    mask.text((200, 100), "CUT OUT", 10, INK, fonts.SIGN)
    return mask


def button_face(name):
    """A drink button: its picture and its name."""
    face = Drawing(120, 64, "#f6ead0")
    dish(face, name, (30, 32), 40)
    face.text((84, 32), CAPTIONS[name], 15, INK, fonts.SIGN)
    return face


def menu_word(word):
    label = Drawing(180, 56, "#f07a12")
    label.text((90, 28), word, 28, "#2a0e02", fonts.POSTER)
    return label


def menu_page(dishes):
    """An open menu: its three dishes by their buttons, over the words STARTERS, MAINS, SWEETS."""
    page = Drawing(200, 200, "#fff4dc")
    for place, name in enumerate(dishes):
        y = 34 + place * 66
        page.text((18, y), str(place + 1), 24, "#a0400a", fonts.POSTER)
        dish(page, name, (64, y), 44)
        page.text((140, y), CAPTIONS[name], 14 if len(CAPTIONS[name]) < 9 else 11, INK, fonts.SIGN)
    return page
