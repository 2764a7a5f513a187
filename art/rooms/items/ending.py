"""The item of the ending: Pell's last dictaphone, found by his torch."""

from kit.dictaphone import dictaphone
from rooms.ship.room import LAST_TAPE_LABEL


def pell_dictaphone():
    """Standing, face towards -Y, as it lies in its cradle."""
    dictaphone("pell dictaphone", *LAST_TAPE_LABEL)
