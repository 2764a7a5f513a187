"""The HUD, the inventory, the cards and the map. What is tuned is in the music's D minor."""

from sound.clip import mix
from sound.foley.creatures import step_on_steel
from sound.foley.fluids import whoosh
from sound.foley.machines import chime, ping
from sound.foley.solids import BAR, WOOD, click, cloth, paper, ratchet, strike, thud
from sound.score import pitch_of
from sound.sound import interface
from sound.sources import tone


@interface("hud-goBack", level=-10)
def go_back():
    return mix(whoosh(0.24, [1100, 450]).at(0, -3), step_on_steel().below(1400).at(0.09))


@interface("hud-takePhoto", level=-2)
def take_photo():
    """The mirror, the two curtains, the thumb on the winder, and the flash recharging."""
    return mix(
        click(1300).at(0),
        thud(190, 0.06).at(0, -6),
        click(3300).at(0.03, -4),
        click(2100).at(0.095, -1),
        ratchet(0.22, [45, 75], 1700).at(0.3, -8),
        click(1500).at(0.55, -9),
        tone(0.8, [2200, 5200, 7000]).faded(0.1, 0.6).at(0.12, -27),
    )


@interface("inventory-open", level=-9)
def open_inventory():
    return mix(click(2300).at(0, -3), cloth(0.22).at(0.02, -3), whoosh(0.2, [500, 1400]).at(0.03))


@interface("inventory-close", level=-10)
def close_inventory():
    return mix(
        whoosh(0.16, [1200, 450]).at(0, -2), thud(140, 0.1).at(0.13), click(1700).at(0.14, -4)
    )


@interface("inventory-pickupItem", level=-3)
def pick_up():
    return mix(
        cloth(0.2).at(0, -5),
        strike(WOOD, 420, 0.06).at(0.02, -7),
        chime(pitch_of("A4"), 0.6).at(0.07, -3),
        chime(pitch_of("E5"), 1.0).at(0.16),
    )


@interface("inventory-invalidUse-1")
def knock_in_vain():
    return mix(strike(WOOD, 240, 0.09).at(0), strike(WOOD, 190, 0.12).at(0.13, -1)).below(2500)


@interface("inventory-invalidUse-2")
def tap_in_vain():
    return mix(strike(BAR, 330, 0.1).at(0, -2), thud(130, 0.14).at(0.11), cloth(0.2).at(0.1, -9))


@interface("notifications-show")
def show_card():
    return mix(paper(0.12).at(0, -9), chime(pitch_of("D5"), 0.9).at(0.02))


@interface("notifications-clear", level=2)
def clear_card():
    """The game plays it at a quarter of this level."""
    return mix(
        paper(0.2).at(0, -3),
        whoosh(0.3, [900, 2400]).at(0, -4),
        chime(pitch_of("A5"), 0.5).at(0.03),
    )


@interface("locations-unlock", level=-2)
def new_location():
    rising = [chime(pitch_of(note), 1.8) for note in ("D4", "A4", "E5")]
    return mix([note.at(0.13 * n, -3) for n, note in enumerate(rising)], ping().at(0.42, -2))
