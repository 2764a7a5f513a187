"""The items of the quarters: the three keys that its puzzles give, the glowsticks and the pink
wire, modelled as they lie in their rooms."""

from rooms.quarters import cupboard, mess, pool


def arcade_key():
    mess.key()


def pool_key():
    pool.pool_key()


def galley_key():
    cupboard.pot_key()


def glowsticks():
    cupboard.glowsticks()


def pink_wire():
    cupboard.zigzag_wire()
