"""What the crew sat on, watched and ate from. Each stands on its origin, its back at y = 0."""

import math

import numpy as np

from kit import fonts
from kit.cloth import drape
from kit.dictaphone import dictaphone
from kit.fittings import bolts, louvres
from kit.geometry import FACE_UP, ORIGIN, circle, rectangle
from kit.lettering import lettering
from kit.materials import (
    BAKELITE,
    BLACK_PAINT,
    BRASS,
    CHROME,
    COPPER,
    IRON,
    LEATHER,
    RED_PLASTIC,
    RUBBER,
    WARM_WHITE,
    WHITE_PAINT,
    SIGNAL_AMBER,
    STEEL,
    Glass,
    Plain,
    Printed,
    Worn,
)
from kit.paper import DEAD_SCREEN, flat_face, sheet
from kit.scene import area_light, at, camera, part, point_light
from kit.shapes import ball, box, cylinder, lathe, ring, slab, tube
from rooms.items import wardroom as items
from rooms.items.operations import disk
from rooms.wardroom import papers
from rooms.wardroom.menus import MENUS
from rooms.wardroom.watch import watch
from rooms.wardroom.palette import (
    BURNT_ORANGE,
    CANVAS_SUIT,
    LAMPSHADE,
    MUSTARD,
    SILVER_PLASTIC,
    TV_CASE,
    VENDING_ORANGE,
    WALNUT,
)

#: The television's screen, width by height, and how many frames of static it has.
SCREEN_SIZE = (0.44, 0.33)
STATIC_FRAMES = 6
TAPE_FRAMES = 3
CUSHIONS = ("left", "middle", "right")
#: Under each cushion.
FINDS = {"left": "token", "middle": "napkin", "right": "biscuit"}


def television():
    """A walnut-cased set on its video recorder, on a low cabinet, with a dictaphone on top."""
    with part("tv cabinet"):
        box((0, -0.22, 0.2), (0.76, 0.44, 0.4), WALNUT, 0.01)
        box((0, -0.445, 0.2), (0.7, 0.01, 0.32), TV_CASE, 0.004)
        for x in (-0.17, 0.17):
            cylinder((x, -0.455, 0.2), 0.014, 0.012, BRASS)
    with at((0, -0.2, 0.4)), part("recorder"):
        box((0, -0.02, 0.045), (0.5, 0.36, 0.09), SILVER_PLASTIC, 0.006)
        box((-0.08, -0.201, 0.055), (0.22, 0.004, 0.028), BLACK_PAINT)
        for number in range(5):
            box((0.1 + number * 0.028, -0.203, 0.04), (0.02, 0.008, 0.012), BAKELITE)
        with at((0.14, -0.2, 0.07)):
            box(ORIGIN, (0.1, 0.003, 0.012), Plain((0.6, 0.15, 0.04), glow=3))
    with at((-0.13, -0.405, 0.445)), part("recorder label"):
        sheet(ORIGIN, papers.recorder_label(), 0.16, curl=0.004)
    with at((0, -0.22, 0.5)), part("tv"):
        box((0, 0, 0.2), (0.62, 0.42, 0.42), TV_CASE, 0.03)
        box((0, -0.2105, 0.21), (0.52, 0.004, 0.38), BLACK_PAINT, 0.02)
        for x in (0.25, 0.25):
            cylinder((x, -0.212, 0.12), 0.018, 0.012, CHROME)
        louvres((0.25, -0.212, 0.3), 0.05, 5, TV_CASE, 0.018)
    with at((-0.04, -0.434, 0.71)):
        with part("tv screen"):
            flat_face(SCREEN_SIZE, DEAD_SCREEN)
        for frame in range(1, STATIC_FRAMES + 1):
            with part(f"static {frame}", hidden=True), at((0, -0.001, 0)):
                flat_face(SCREEN_SIZE, Printed(papers.static(frame), 0.2, glow=2.2))
        for frame in range(1, TAPE_FRAMES + 1):
            with part(f"tape frame {frame}", hidden=True), at((0, -0.002, 0)):
                flat_face(SCREEN_SIZE, Printed(papers.tape_frame(frame), 0.2, glow=2.2))
        for still in papers.TAPE_STILLS:
            with part(f"tape still {still}", hidden=True), at((0, -0.003, 0)):
                flat_face(SCREEN_SIZE, Printed(papers.tape_still(still), 0.2, glow=2.2))
    # It leans back on the set, against the wall behind.
    with at((0.17, -0.1, 0.96), (-35, 0, -10)):
        # It has to be read from across the television, so it is stencilled large.
        dictaphone("tv dictaphone", "4", "print", label_size=18)
    camera("tv", (-0.05, -1.35, 0.8), (-0.03, -0.3, 0.62), view_height=0.78)
    with part("tv light", hidden=True):
        area_light((-0.6, -1.0, 1.3), (0, -0.3, 0.6), WARM_WHITE, 14, size=0.6)


def sofa():
    """Three sagging cushions on a mustard frame, a dictaphone on its right arm."""
    # The cushions rest on the base, whose top is the seat.
    width, seat = 1.7, 0.31
    with part("sofa"):
        box((0, -0.45, 0.18), (width, 0.8, 0.26), MUSTARD, 0.05)
        box((0, -0.1, 0.55), (width, 0.2, 0.72), MUSTARD, 0.07)
        for side in (-1, 1):
            box((side * (width / 2 - 0.09), -0.45, 0.4), (0.18, 0.82, 0.42), MUSTARD, 0.06)
        for x in (-0.7, 0.7):
            for y in (-0.1, -0.8):
                cylinder((x, y, 0), 0.02, 0.05, WALNUT, FACE_UP)
    for place, name in enumerate(CUSHIONS):
        x = (place - 1) * 0.45
        with at((x, -0.5, seat)):
            with part(f"{name} cushion"):
                _cushion((0, 0, 0), 0)
            with part(f"{name} cushion lifted", hidden=True):
                _cushion((0, -0.1, 0.3), -62)
            with part(f"{name} find", hidden=name == "left"):
                _find(FINDS[name])
    with at((0.62, -0.62, 0.63), FACE_UP), at(turn=(0, 0, -14)):
        dictaphone("sofa dictaphone", "5", "pell")
    camera("sofa", (0.05, -2.3, 1.3), (0.05, -0.45, 0.42), view_height=1.0)
    camera("napkin", (0.02, -1.0, 0.82), (0.0, -0.6, 0.315), view_height=0.26)
    with part("sofa light", hidden=True):
        area_light((-0.5, -1.6, 1.6), (0, -0.5, 0.4), WARM_WHITE, 22, size=0.8)


def _cushion(centre, tilt):
    with at(centre, (tilt, 0, 0)):
        box((0, 0, 0.06), (0.44, 0.6, 0.12), BURNT_ORANGE, 0.05)
        box((0, 0.0, 0.121), (0.36, 0.5, 0.004), MUSTARD, 0.002)


def _find(name):
    """What lies in the crack of the sofa, under a cushion."""
    if name == "token":
        with at((0.05, -0.2, 0.003)):
            cylinder(ORIGIN, 0.018, 0.003, BRASS, FACE_UP)
            lettering("B", (0, 0, 0.0031), 0.014, IRON, fonts.POSTER, FACE_UP)
    elif name == "napkin":
        sheet((0, -0.1, 0.004), papers.napkin(), 0.2, (-90, 0, 20), curl=0.02)
    else:
        with at((-0.06, -0.22, 0.006), (0, 0, 30)):
            box(ORIGIN, (0.06, 0.035, 0.01), papers.BISCUIT, 0.004)


def side_table():
    """The fringed lamp, the red telephone and Lusk's pocket watch on its stand."""
    with part("side table"):
        cylinder((0, 0, 0.58), 0.26, 0.03, WALNUT, FACE_UP)
        cylinder((0, 0, 0.03), 0.03, 0.55, WALNUT, FACE_UP)
        cylinder((0, 0, 0), 0.16, 0.03, WALNUT, FACE_UP)
    with at((-0.1, 0.05, 0.61)), part("lamp"):
        cylinder(ORIGIN, 0.06, 0.02, BRASS, FACE_UP)
        cylinder((0, 0, 0.02), 0.012, 0.24, BRASS, FACE_UP)
        shade = [(0.07, 0.25), (0.14, 0.25), (0.1, 0.37), (0.05, 0.37)]
        lathe((0, 0, 0.0), shade, LAMPSHADE, FACE_UP, capped=False)
        for angle in range(0, 360, 15):
            x, y = circle(0.142, 24)[angle // 15]
            tube([(x, y, 0.25), (x * 1.02, y * 1.02, 0.21)], 0.003, LAMPSHADE, sides=4)
    with part("lamp light"):
        point_light((-0.1, 0.05, 0.88), (1, 0.55, 0.22), 26, radius=0.04, halo=0.6)
    with part("lamp off", hidden=True):
        dark = Plain((0.2, 0.12, 0.04))
        lathe(
            (-0.1, 0.05, 0.61),
            [(0.071, 0.25), (0.141, 0.25), (0.101, 0.37)],
            dark,
            FACE_UP,
            capped=False,
        )
    with at((0.1, -0.08, 0.61), (0, 0, -20)), part("phone"):
        _telephone()
    with at((-0.17, -0.16, 0.61), (0, 0, 12)):
        _watch_on_stand()
    camera("phone", (0.05, -0.95, 1.15), (0.08, -0.1, 0.66), view_height=0.42)
    camera("keypad", (0.1, -0.35, 0.95), (0.1, -0.1, 0.66), view_height=0.15)
    camera("watch", (-0.12, -0.48, 0.74), (-0.165, -0.17, 0.69), view_height=0.09)
    with part("table light", hidden=True):
        area_light((-0.3, -0.8, 1.2), (0.05, -0.1, 0.66), WARM_WHITE, 6, size=0.4)


#: The telephone's keys, in rows, as they dial.
PHONE_KEYS = ("123", "456", "789", "*0#")


def _telephone():
    box((0, 0, 0.04), (0.2, 0.22, 0.08), RED_PLASTIC, 0.02)
    for row, keys in enumerate(PHONE_KEYS):
        for column, key in enumerate(keys):
            with at(((column - 1) * 0.042, 0.02 - row * 0.03, 0.081)):
                with part(f"phone key {key}"):
                    box((0, 0, 0.004), (0.032, 0.022, 0.008), WHITE_PAINT, 0.003)
                    lettering(key, (0, 0, 0.0082), 0.012, BLACK_PAINT, fonts.SIGN, FACE_UP)
                with part(f"phone key {key} lit", hidden=True):
                    box((0, 0, 0.0085), (0.033, 0.023, 0.001), Plain((1, 0.8, 0.5), glow=2))
                    lettering(key, (0, 0, 0.0092), 0.012, BLACK_PAINT, fonts.SIGN, FACE_UP)
    with part("phone card"):
        # Propped in a clip behind the receiver.
        sheet((0, 0.11, 0.16), papers.phone_card(), 0.12, (-20, 0, 0), curl=0)
        box((0, 0.125, 0.1), (0.03, 0.01, 0.05), CHROME, 0.002)
    with part("receiver"):
        handset = [(-0.09, 0.06, 0.1), (-0.05, 0.07, 0.12), (0.05, 0.07, 0.12), (0.09, 0.06, 0.1)]
        tube(handset, 0.022, RED_PLASTIC, 0.04)
    tube([(0.1, 0.0, 0.03), (0.18, 0.05, 0.0), (0.15, 0.18, 0.0)], 0.004, RUBBER, 0.05)


def _watch_on_stand():
    with part("pocket watch"):
        _watch_stand()
    with at((0, 0, 0.07), (-10, 0, 0)):
        watch()


def _watch_stand():
    box((0, 0, 0.005), (0.06, 0.04, 0.01), WALNUT, 0.002)
    tube([(0, 0.01, 0.01), (0, 0.01, 0.08)], 0.002, BRASS)
    with at((0, 0.02, 0.1), (-10, 0, 0)), part("watch lid"):
        cylinder(ORIGIN, 0.028, 0.004, BRASS)
        sheet((0, -0.0045, 0), papers.watch_lid(), 0.036, curl=0)


def vending_machine():
    """BIG ORANGE: a lit header, three set meals on its front, its screen and its delivery hatch."""
    width, depth, height = 0.8, 0.55, 1.85
    with part("vending machine"):
        # Solid but for the delivery hatch, which is open to the eye through its glass.
        top, bottom = 0.46, 0.26
        box((0, -depth / 2, (top + height) / 2), (width, depth, height - top), VENDING_ORANGE, 0.03)
        box((0, -depth / 2, bottom / 2), (width, depth, bottom), VENDING_ORANGE, 0.02)
        for side in (-1, 1):
            box((side * 0.31, -depth / 2, 0.36), (0.18, depth, 0.2), VENDING_ORANGE, 0.005)
        box((0, -depth + 0.25, 0.36), (0.44, 0.02, 0.2), IRON)
        box((0, -depth - 0.001, 1.72), (0.74, 0.004, 0.2), Plain((1, 0.55, 0.12), glow=3))
        sheet((0, -depth - 0.004, 1.72), papers.vending_header(), 0.72, curl=0)
        with part("set meals"):
            sheet((-0.1, -depth - 0.003, 1.08), papers.set_meals(), 0.5, curl=0, roughness=0.3)
        # Between the window and the machine's edge, below the ordering panel's view.
        with part("vending sticker"):
            sheet((0.308, -depth - 0.003, 0.676), papers.vending_sticker(), 0.17, curl=0.002)
    with at((-0.09, -depth, 0.705)), part("vending window"):
        _product_window()
    with at((0.26, -depth, 1.2)):
        _ordering_panel()
    with at((0, -depth, 0.36)), part("vending hatch"):
        slab((0, 0.02, 0), rectangle(0.5, 0.26), 0.02, IRON, [rectangle(0.44, 0.2)])
        box((0, 0.0, 0), (0.44, 0.004, 0.2), Glass((0.7, 0.6, 0.5), 0.04))
    with part("hatch glow"):
        point_light((0.15, -depth + 0.05, 0.3), (1, 0.75, 0.5), 0.35, halo=0)
    with at((0, -depth + 0.1, 0.27)), part("hatch lit", hidden=True):
        box(ORIGIN, (0.42, 0.18, 0.004), Plain((1, 0.6, 0.2), glow=4))
        box((0, 0.09, 0.09), (0.42, 0.004, 0.18), Plain((1, 0.5, 0.15), glow=2))
        point_light((0, -0.05, 0.12), (1, 0.55, 0.2), 4, halo=0)
    # Wedged in the top of the hatch, where the glass shows them, and later lying in its tray.
    with at((0, -depth + 0.08, 0.4)), part("jammed disks"):
        for number, x, tilt in ((3, -0.05, 12), (6, 0.05, -9)):
            with at((x, 0, 0), (0, tilt, 0)):
                disk(number)
    with at((0, -depth + 0.1, 0.29)), part("delivered disks", hidden=True):
        for number, x, spin in ((3, -0.06, 10), (6, 0.05, -14)):
            with at((x, 0, 0), (-90 + 8, 0, spin)):
                disk(number)
    camera("vending", (0.0, -1.9, 0.95), (0.0, -0.5, 0.8), view_height=1.5)
    camera("vending screen", (0.0, -1.3, 1.12), (0.0, -0.56, 1.12), view_height=0.56)
    with part("vending light", hidden=True):
        area_light((-0.6, -1.4, 1.6), (0, -0.5, 0.9), WARM_WHITE, 18, size=0.8)


def _product_window():
    """What the machine still holds, on its coils behind glass: crisps, chocolate and cans."""
    width, height, bay = 0.52, 0.3, 0.07
    slab(
        (0, -bay, 0),
        rectangle(width + 0.04, height + 0.04),
        0.012,
        IRON,
        [rectangle(width, height)],
    )
    box((0, -0.002, 0), (width, 0.004, height), Plain((0.03, 0.035, 0.04), roughness=0.5))
    for side in (-1, 1):
        box((side * (width / 2 + 0.01), -bay / 2, 0), (0.02, bay, height + 0.04), IRON, 0.004)
    for z in (-height / 2 - 0.01, height / 2 + 0.01):
        box((0, -bay / 2, z), (width + 0.04, bay, 0.02), IRON, 0.004)
    box((0, -bay + 0.004, 0), (width, 0.003, height), Glass((0.85, 0.9, 0.9), 0.03))
    stock = [
        [_packet((0.75, 0.1, 0.05)), _packet((0.75, 0.1, 0.05)), _can((0.5, 0.02, 0.02)), None],
        [_packet((0.1, 0.25, 0.55)), _can((0.8, 0.5, 0.05)), _can((0.8, 0.5, 0.05)), _bar()],
        [None, _bar(), _packet((0.15, 0.45, 0.12)), _can((0.5, 0.02, 0.02))],
    ]
    # Each coil is wide enough to wind round its goods, two deep, as a machine's coils do.
    coil = 0.034
    for row, goods in enumerate(stock):
        z = height / 2 - 0.05 - row * 0.1
        box((0, -0.035, z - 0.04), (width, 0.06, 0.006), STEEL, 0.002)
        for column, item in enumerate(goods):
            x = -width / 2 + 0.065 + column * 0.13
            helix = [
                (x + coil * math.cos(t), -0.005 - 0.05 * t / 18.8, z - 0.003 + coil * math.sin(t))
                for t in np.linspace(0, 18.8, 90)
            ]
            tube(helix, 0.0018, CHROME, 0, sides=6)
            for y in (-0.018, -0.043) if item else ():
                with at((x, y, z - 0.037)):
                    item()
    # A glowing strip, not a lamp, so that the rest of the room's close-ups are lit as before.
    box((0, -bay / 2, height / 2 - 0.005), (width - 0.02, 0.01, 0.006), Plain(COLD_STRIP, glow=8))


COLD_STRIP = (0.75, 0.92, 1)


def _packet(colour):
    def make():
        box((0, 0, 0.035), (0.07, 0.025, 0.07), Plain(colour, roughness=0.35), 0.008)

    return make


def _can(colour):
    def make():
        cylinder(ORIGIN, 0.02, 0.065, Worn(colour, metallic=0.7, roughness=0.3), FACE_UP)

    return make


def _bar():
    box((0, 0, 0.025), (0.08, 0.015, 0.05), Plain((0.25, 0.08, 0.04), roughness=0.4), 0.004)


#: The ordering panel's buttons, as (x, z) from its centre: four drinks above three numbers.
DRINK_BUTTONS = {
    "tea": (-0.045, 0.0),
    "coffee": (0.045, 0.0),
    "orange": (-0.045, -0.05),
    "cola": (0.045, -0.05),
}
NUMBER_BUTTONS = {n: (0.05, -0.1 - (n - 1) * 0.035) for n in (1, 2, 3)}
MENU_WORDS = ("STARTERS", "MAINS", "SWEETS")
ORDER_LIGHTS = 10


def _ordering_panel():
    with part("vending screen"):
        box((0, -0.01, -0.04), (0.17, 0.02, 0.38), IRON, 0.008)
        with at((0, -0.021, 0.09)):
            flat_face((0.13, 0.07), Printed(papers.vending_display(), 0.2, glow=1.5))
        for n, (x, z) in DRINK_BUTTONS.items():
            with at((x, -0.021, z)):
                box((0, -0.004, 0), (0.07, 0.008, 0.04), BAKELITE, 0.004)
                with at((0, -0.0085, 0)):
                    flat_face((0.062, 0.033), Printed(papers.button_face(n), 0.3))
        for n, (x, z) in NUMBER_BUTTONS.items():
            with at((-0.03, -0.021, z)), part(f"menu word {n}"):
                flat_face((0.09, 0.028), Printed(papers.menu_word(MENU_WORDS[n - 1]), 0.3))
            with at((x, -0.021, z)):
                cylinder((0, -0.006, 0), 0.012, 0.008, BAKELITE)
                lettering(str(n), (0, -0.0145, 0), 0.012, WHITE_PAINT, fonts.SIGN)
    for n, (x, z) in DRINK_BUTTONS.items():
        with at((x, -0.031, z)), part(f"drink {n} lit", hidden=True):
            flat_face((0.062, 0.033), Printed(papers.button_face(n), 0.3, glow=1.2))
    for n, (x, z) in NUMBER_BUTTONS.items():
        with at((x, -0.036, z)), part(f"number {n} lit", hidden=True):
            cylinder(ORIGIN, 0.0125, 0.002, Plain((1, 0.75, 0.4), glow=2))

    for menu, dishes in MENUS.items():
        with at((-0.03, -0.0225, -0.135)), part(f"menu {menu}", hidden=True):
            flat_face((0.1, 0.1), Printed(papers.menu_page(dishes), 0.3, glow=0.6))
    for n in range(1, ORDER_LIGHTS + 1):
        with at((-0.072 + (n - 1) * 0.016, -0.021, 0.035)):
            cylinder(ORIGIN, 0.005, 0.004, Plain((0.1, 0.03, 0.01)))
            with part(f"order light {n}", hidden=True):
                cylinder((0, -0.001, 0), 0.0052, 0.004, Plain(SIGNAL_AMBER, glow=8))


#: The diver's gloves and the dark glass of the helmet's ports.
GLOVE = Plain((0.05, 0.035, 0.025), roughness=0.5)
VISOR = Plain((0.004, 0.006, 0.008), roughness=0.06)


def diver():
    """Aune's canvas suit on its back, copper helmet and dark visor, the bolt cutters by its glove."""
    # The close-ups, which see the diver at most at their edges, keep the simpler suit.
    with part("sprawled diver"):
        with at((0, 0, 0.13), (0, 90, 0)):
            sections = [
                (0, 0, z, 0.11, half)
                for z, half in ((-0.5, 0.17), (-0.2, 0.26), (0.2, 0.24), (0.5, 0.2))
            ]
            drape(sections, CANVAS_SUIT, 11, folds=0.02)
        for side in (-1, 1):
            tube([(0.45, side * 0.12, 0.12), (0.95, side * 0.16, 0.1)], 0.08, CANVAS_SUIT, 0.1)
            tube([(-0.45, side * 0.26, 0.15), (-0.1, side * 0.42, 0.08)], 0.07, CANVAS_SUIT)
            ball((0.0, side * 0.45, 0.08), 0.06, RUBBER)
            box((1.0, side * 0.16, 0.1), (0.14, 0.1, 0.14), RUBBER, 0.03)
        with at((-0.7, 0, 0.2)):
            ball(ORIGIN, 0.2, COPPER)
            ring((0.1, 0, 0), 0.15, 0.02, BRASS, (0, 0, 90))
            cylinder((-0.05, 0, 0.12), 0.085, 0.03, BLACK_PAINT, FACE_UP)
            bolts([(0, 0)], 0.012)
    with part("diver", hidden=True):
        _suit()
        with at((-0.78, 0, 0.22)):
            _helmet()
        # The air line, cut, trails off towards the door.
        tube(
            [(-0.9, 0.1, 0.3), (-1.02, 0.22, 0.05), (-1.25, 0.42, 0.03), (-1.55, 0.3, 0.03)],
            0.022,
            RUBBER,
            0.12,
        )
    with at((0.2, -0.62, 0.02), (0, 0, 30)), part("bolt cutters", hidden=True):
        items.bolt_cutters()


def _suit():
    """Torso, limbs, gloves and lead-soled boots, the body lying along x with its head at -x."""
    torso = [(-0.56, 0.07, 0.15), (-0.44, 0.12, 0.27), (-0.2, 0.13, 0.27), (0.05, 0.11, 0.22)]
    torso += [(0.22, 0.1, 0.24), (0.34, 0.09, 0.21)]
    with at((0, 0, 0.13), (0, 90, 0)):
        drape([(0, 0, x, thick, wide) for x, thick, wide in torso], CANVAS_SUIT, 11, folds=0.02)
    with at((-0.47, 0, 0.21), FACE_UP):
        ball(ORIGIN, 0.27, COPPER, length=0.05, sides=40)
        bolts(circle(0.22, 10), 0.013, -0.03)
    # One arm reaches for the cutters; the other lies by the side.
    arms = {
        -1: [(-0.42, -0.25, 0.17), (-0.16, -0.48, 0.08), (0.08, -0.56, 0.07)],
        1: [(-0.42, 0.25, 0.17), (-0.16, 0.37, 0.08), (0.1, 0.39, 0.07)],
    }
    for side, arm in arms.items():
        tube(arm, 0.062, CANVAS_SUIT, 0.1)
        wrist, elbow = np.array(arm[2]), np.array(arm[1])
        reach = (wrist - elbow) / np.linalg.norm(wrist - elbow)
        heading = math.degrees(math.atan2(reach[1], reach[0]))
        cylinder(tuple(wrist - reach * 0.01), 0.068, 0.03, RUBBER, (0, 0, heading + 90))
        ball(tuple(wrist + reach * 0.08), 0.05, GLOVE, (0, 0, heading + 90), length=0.075)
        thumb = wrist + reach * 0.06 + np.array((-reach[1], reach[0], 0)) * side * -0.05
        tube([tuple(wrist + reach * 0.04), tuple(thumb + (0, 0, 0.02))], 0.02, GLOVE, 0)
    legs = {
        -1: [(0.3, -0.11, 0.13), (0.62, -0.17, 0.23), (0.93, -0.2, 0.1)],
        1: [(0.3, 0.11, 0.13), (0.64, 0.14, 0.12), (0.96, 0.15, 0.1)],
    }
    for side, leg in legs.items():
        tube(leg, [0.095, 0.082, 0.07], CANVAS_SUIT, 0)
        x, y, _ = leg[2]
        with at((x + 0.08, y, 0.11)):
            box(ORIGIN, (0.16, 0.14, 0.2), LEATHER, 0.03)
            box((0.09, 0, 0.02), (0.035, 0.16, 0.3), IRON, 0.008)
            box((-0.01, 0, 0.11), (0.1, 0.13, 0.03), BRASS, 0.01)
            ring((-0.07, 0, 0), 0.075, 0.012, BRASS, (0, 0, 90))


def _helmet():
    """The copper helmet, its face port looking at the ceiling."""
    ball(ORIGIN, 0.19, COPPER, sides=40)
    ring((0.16, 0, -0.01), 0.15, 0.025, BRASS, (0, 0, 90))
    with at((0, 0, 0.17), FACE_UP):
        cylinder(ORIGIN, 0.085, 0.025, VISOR)
        ring((0, -0.025, 0), 0.085, 0.014, BRASS)
        for x in (-0.035, 0, 0.035):
            box((x, -0.035, 0), (0.008, 0.008, 0.16), BRASS, 0.002)
    for side in (-1, 1):
        with at((0, side * 0.17, 0.05), (0, 0, 90 + side * 90)):
            cylinder(ORIGIN, 0.055, 0.03, VISOR)
            ring((0, -0.03, 0), 0.056, 0.011, BRASS)
    cylinder((-0.18, 0, 0.05), 0.028, 0.05, BRASS, (0, 0, -90))
