"""Clues drawn in the art that must agree with the answers the game's scripts judge."""

import re
import unittest
from pathlib import Path

try:
    from kit.writing import written
    from rooms.wardroom.papers import PADLOCKS
except ModuleNotFoundError as error:
    if error.name.split(".")[0] in ("kit", "rooms"):
        raise
    raise unittest.SkipTest(f"{error.name} comes with art/build")

ROOT = Path(__file__).resolve().parents[2]


def padlocks_between(start, end):
    """The padlocks on the one way from one room of Renwick's plan to another."""
    passages = {}
    for (a, b), count in PADLOCKS.items():
        passages.setdefault(a, []).append((b, count))
        passages.setdefault(b, []).append((a, count))
    ways = [(start, None, 0)]
    while ways:
        room, came_from, total = ways.pop()
        if room == end:
            return total
        ways += [(next, room, total + n) for next, n in passages[room] if next != came_from]
    raise ValueError(f"no way from {start} to {end}")


class RoundsTest(unittest.TestCase):
    def test_each_days_round_passes_as_many_padlocks_as_the_key_box_wants(self):
        script = (ROOT / "game/stages/area1/corridor/keyBox/key_box.h").read_text()
        wanted = [int(n) for n in re.search(r"keysForDay\{([\d, ]+)\}", script)[1].split(",")]
        counted = []
        for line in written("rounds")["lines"][1:]:
            day, way = line.split(": ")
            rooms = way.split(" TO ")
            counted.append(padlocks_between(*rooms) if len(rooms) == 2 else 0)
        self.assertEqual(counted, wanted)
