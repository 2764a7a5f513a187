"""Which picture goes where."""

from interface import backings, controller, emblems, icons
from interface.palette import BRASS, SEA

ASSETS = "zarn/assets/images"
THEME = "vorlix"

#: The glyph of each HUD button.
HUD_BUTTONS = {
    "camera": "camera",
    "photoAlbum-closed": "album",
    "photoAlbum-open": "albumOpen",
    "locations": "map",
    "hints": "bulb",
    "menu": "menu",
    "back": "back",
    "inventory-closed": "case",
    "inventory-open": "caseOpen",
    "reset": "reset",
}

#: The glyph of each button on a photo or a loose paper.
PHOTO_BUTTONS = {
    "close": "close",
    "edit": "pencil",
    "delete": "bin",
    "popout": "popOut",
    "clear": "eraser",
    "rotate": "rotate",
    "scale": "resize",
}

#: The glyph of each state in game/config/cursors.cfg.
CURSORS = {
    "default": "dot",
    "interact": "ring",
    "look": "eye",
    "inspect": "lens",
    "take": "hand",
    "grab": "fist",
    "press": "finger",
    "walk": "forward",
    "down": "down",
    "open": "door",
    "insert": "insert",
    "remove": "extract",
    "talk": "speech",
    "play": "play",
}


def hud():
    folder = f"{ASSETS}/hud/{THEME}"
    for button, glyph in HUD_BUTTONS.items():
        yield f"{folder}/button-{button}-default.png", icons.medallion(
            glyph, bright=button == "back"
        )
        yield f"{folder}/button-{button}-over.png", icons.medallion(glyph, pressed=True)
    yield f"{folder}/icon-newLocation.png", icons.haloed("star", SEA)
    yield f"{ASSETS}/inventory/{THEME}/icon-examine.png", icons.haloed("lens")


def cursors():
    for state, glyph in CURSORS.items():
        yield f"game/images/cursors/{state}.png", icons.cursor(glyph)
    yield "game/images/zoomMask.png", backings.zoom_mask()


def papers():
    for button, glyph in PHOTO_BUTTONS.items():
        yield f"{ASSETS}/photoAlbum/button-{button}-default.png", icons.bare(glyph)
    yield f"{ASSETS}/photoAlbum/photo-back.png", backings.photo_back()
    yield f"{ASSETS}/photoAlbum/mask.jpg", backings.album_mask()
    yield f"{ASSETS}/hints/button-popout-default.png", icons.bare("popOut")
    yield f"{ASSETS}/hints/hint-back.png", backings.hint_back()
    yield f"{ASSETS}/flyers/button-close.png", icons.medallion("close")


def locations():
    folder = "game/images/locations"
    yield f"{folder}/worldBar-horizontal.png", backings.map_bar()
    yield f"{folder}/over.png", backings.map_highlight()
    yield f"{folder}/unknown.png", backings.map_unknown()
    yield f"{folder}/new.png", icons.haloed("star", SEA)
    yield f"{folder}/current.png", icons.haloed("pin")
    popup = "game/images/frontend/newLocationPopup"
    yield f"{popup}/title.png", emblems.new_location_banner()
    yield f"{popup}/star.png", icons.haloed("star", BRASS)


def menus():
    yield "game/images/frontend/title.png", emblems.title()
    yield "game/images/icon.png", emblems.application_icon()
    yield "game/images/controls/switch.png", controller.diagram()
    for number in range(1, emblems.LOGO_SEGMENTS + 1):
        yield f"zarn/libs/kelpo/images/logo/{number}.png", emblems.logo_segment(number)


def particles():
    yield "game/emitters/bubble.png", backings.bubble()


#: Each yields pairs of a path from the repository's root and its picture.
SETS = (hud, cursors, papers, locations, menus, particles)
