"""The vending machine's three food menus and their dishes, by numbered button."""

MENUS = {
    "starters": ("soup", "calamari", "naan"),
    "entree": ("pizza", "stew", "swan"),
    "sweet": ("bananaSplit", "appleTart", "breadPudding"),
}
DRINKS = ("tea", "coffee", "orange", "cola")
