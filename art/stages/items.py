"""The inventory's pictures. An item's `frame` in inventory.cfg is its place here, from 1."""

from functools import partial

from pictures.icons import Item, ItemSheet
from rooms.items import corridor, ending, equipment, lab, lobby, operations, quarters, wardroom

ITEMS = [
    Item("cameraAndPhotoAlbum", equipment.camera_and_album, turn=(12, 0, -18)),
    Item("magnifyingLens", equipment.magnifying_lens, turn=(0, 42, 14)),
    Item("lever", lobby.lever, turn=(0, 45, 25)),
    Item("scissors", lobby.scissors, turn=(-12, 42, -10)),
    Item("paper", lobby.reading_mask, turn=(-12, -12, -12)),
    Item("punchCard", operations.punch_card, turn=(-10, 14, -12)),
    *(Item(f"disk{n}", partial(operations.disk, n), turn=(-10, -8, -16)) for n in range(1, 7)),
    *(Item(f"{n}Keys", partial(corridor.key_ring, n), turn=(4, 0, -12)) for n in (2, 4, 7, 8, 9)),
    Item("vhsTape", corridor.labelled_tape, turn=(-14, 10, -18)),
    Item("boltCutters", wardroom.bolt_cutters, turn=(20, 0, 35)),
    Item("token", wardroom.token, turn=(0, 0, 20)),
    Item("cctvCamera", wardroom.cctv_camera, turn=(10, 0, -35)),
    Item("dictaphone", ending.pell_dictaphone, turn=(-8, 0, -20)),
    Item("key2", quarters.arcade_key, turn=(75, 0, 25)),
    Item("key3", quarters.pool_key, turn=(75, 0, 25)),
    Item("key4", quarters.galley_key, turn=(75, 0, 25)),
    Item("glowsticks", quarters.glowsticks, turn=(60, 0, 20)),
    Item("wire3", quarters.pink_wire, turn=(55, 0, 0)),
    Item("alien", lab.ossel, turn=(0, 0, 12)),
    Item("wire1", partial(lab.wire, "spots"), turn=(0, 30, 0)),
    Item("wire4", partial(lab.wire, "chequers"), turn=(0, 30, 0)),
    Item("wire5", partial(lab.wire, "stripe"), turn=(0, 30, 0)),
    Item("wire6", partial(lab.wire, "chequers"), turn=(0, 30, 20)),
    Item("wire7", partial(lab.wire, "spots"), turn=(0, 30, 20)),
    Item("divingSuit", lab.diving_suit, turn=(8, 0, -20)),
    Item("capsule", lab.capsule, turn=(0, 35, 10)),
    Item("wheel", quarters.valve_wheel, turn=(-35, 0, 15)),
    Item("key1", partial(quarters.brass_key, "pillow"), turn=(0, 0, -30)),
    Item("spanner", quarters.spanner, turn=(-70, 0, 30)),
    *(Item(f"wire{n}", quarters.wire_coil, turn=(10, 0, -15)) for n in (2, 8)),
]

PICTURES = [ItemSheet(ITEMS)]
