"""The kinds of prop that a stage's description lists, from the back to the front.

Every kind takes the same further arguments:

- `on`: the name of a part, or a list of names, round which its hotspot is drawn. A prop without
  one is scenery.
- `visual`: keys to add to its visual record, such as {"alpha": 0.01}.
- Anything else goes into its data as it is: `name`, `verb`, `description`, `stage`,
  `inventoryID`, `index` and so on. Names and descriptions get their translation bars.
"""

import numpy as np

from pictures.frame import Region
from pictures.hotspot import hotspot_around, hotspot_size
from pictures.patch import common_region, save_picture
from pictures.pose import ghost, hide, show
from pictures.sprite_sheet import write_sprite_sheets

#: For a prop that scripts show by raising its alpha, and that can be clicked all the while.
UNLIT = {"alpha": 0.01}

_TRANSLATED_KEYS = ("name", "description")


def translatable(text):
    return [translatable(each) for each in text] if isinstance(text, list) else f"|{text}|"


def _as_list(names):
    return [names] if isinstance(names, str) else list(names)


class Prop:
    """A prop whose visual record is written out by hand, such as an emitter or a video."""

    def __init__(self, id, on=(), visual=None, **data):
        self.id = id
        #: What its files are called. Props that share an id differ by `index` or `value`.
        self.stem = f"{id}{data.get('index', data.get('value', ''))}"
        self._on, self._extra_visual, self._data = _as_list(on), visual or {}, data

    def left_out(self):
        """The changes that take it out of the background."""
        return []

    def picture_sources(self, view):
        """All that its pictures depend on, or None if it has none."""

    def render(self, view, output):
        """Writes its pictures to `output(file name)`, and returns their visual record."""

    def record(self, view):
        """Its entry in the stage's data, but for what only rendering can tell."""
        record = {"id": self.id}
        for key, value in self._data.items():
            record[key] = translatable(value) if key in _TRANSLATED_KEYS else value
        record["visual"] = self._visual(view) | self._extra_visual
        if self._on:
            record["visual"].setdefault("hotspot", self._hotspot(view))
        else:
            record.setdefault("isScenery", True)
        return record

    def _visual(self, view):
        return {}

    def _states(self):
        """The lists of changes in which it is seen, all of which its hotspot covers."""
        return [[]]

    def _hotspot(self, view):
        states = [[], *self._states()]
        return hotspot_around(np.vstack([view.outline(self._on, state) for state in states]))


class Hotspot(Prop):
    """Something in the background that can be clicked. `on` defaults to the id."""

    def __init__(self, id, on=None, **common):
        super().__init__(id, on or id, **common)

    def _visual(self, view):
        hotspot = self._hotspot(view)
        width, height = hotspot_size(hotspot)
        place = {"x": hotspot["x"], "y": hotspot["y"], "width": width, "height": height}
        return {"type": "shape", "alpha": 0, **place}


class Anchored(Prop):
    """A hand-written visual, such as a label or an emitter, at the pivot of a part.

    `offset` moves it from there, in content units, with y growing downwards.
    """

    def __init__(self, id, at, offset=(0, 0), **common):
        super().__init__(id, **common)
        self._at, self._offset = at, offset

    def _visual(self, view):
        x, y = (view.pivot(self._at) + self._offset).round(1).tolist()
        return {"x": x, "y": y}


class _Overlays(Prop):
    """Pictures of the room in other states, cropped to what differs from the background.

    `over` lists changes that other props will already be showing beneath it. `reach` is how far,
    in content units, its shadows or its light fall beyond the parts that change. One that
    relights much of the room should be `opaque`, and then hides any overlay beneath it. One that
    is `see_through` shows what lies behind the clear parts of its own pictures, such as the holes
    of a stencil, from the props beneath it rather than as the room was when it was rendered; it
    casts no veil of shadow or light. `around` names parts whose outlines it covers as well as
    those that change, for a change such as a light's that has no outline of its own.
    """

    def __init__(
        self, id, states, over=(), reach=32, opaque=False, see_through=False, around=(), **common
    ):
        super().__init__(id, **common)
        self._changes, self._over, self._reach = states, list(over), reach
        self._opaque, self._see_through, self._around = opaque, see_through, list(around)

    def picture_sources(self, view):
        digests = [view.digest(state) for state in (self._over, *self._states())]
        sources = digests, self._region(view), self._opaque
        return (*sources, "see through") if self._see_through else sources

    def _states(self):
        return [[*self._over, *changes] for changes in self._changes]

    def _region(self, view):
        parts = [change.part for changes in self._changes for change in changes] + self._around
        points = [view.outline(parts, state) for state in (self._over, *self._states())]
        return view.frame.region_around(np.vstack(points), self._reach)

    def _write(self, view, files):
        region = self._region(view)
        patches = [
            view.overlay(changes, region, self._over, self._opaque, self._see_through)
            for changes in self._changes
        ]
        return _write_alike(view, patches, files)


def _write_alike(view, patches, files):
    """Saves patches at one size, and returns where they go."""
    region = common_region(patches)
    for patch, file in zip(patches, files):
        save_picture(patch.cropped(region).pixels, file)
    return view.frame.placement(region)


class Overlay(_Overlays):
    """One other state of the room: a lamp lit, a lever down, an item still in its place."""

    def __init__(self, id, changes, **options):
        super().__init__(id, [changes], **options)

    def render(self, view, output):
        path = f"{self.stem}.webp"
        return {"type": "texture", "path": path, **self._write(view, [output(path)])}


class States(_Overlays):
    """Several states by name, of which a script shows one at a time."""

    def __init__(self, id, states, **options):
        super().__init__(id, list(states.values()), **options)
        self._names = [str(name) for name in states]

    def picture_sources(self, view):
        return super().picture_sources(view), self._names

    def render(self, view, output):
        paths = {name: f"{self.stem}-{name}.webp" for name in self._names}
        place = self._write(view, map(output, paths.values()))
        size = {key: place.pop(key) for key in ("width", "height")}
        states = {name: {"type": "texture", "path": path, **size} for name, path in paths.items()}
        return {"type": "states", "states": states, **place}


class Animation(_Overlays):
    """A list of states, each shown for `ticks` sixtieths of a second."""

    def __init__(self, id, frames, ticks=3, **options):
        super().__init__(id, frames, **options)
        self._ticks = ticks

    def render(self, view, output):
        paths = [f"{self.stem}/{number + 1}.webp" for number in range(len(self._changes))]
        place = self._write(view, map(output, paths))
        return {"type": "animation", "path": paths[0], "count": len(paths), **place}

    def _visual(self, view):
        return {"time": self._ticks}


class Cutout(Prop):
    """A part on its own, for a script to move or turn. The background is rendered without it.

    One that `turns` is centred on the part's pivot. One that `keeps_shadow` leaves its shadow in
    the background, which suits a door or a dial but not a thing that travels across the picture.
    """

    _MARGIN_UNITS = 6

    def __init__(self, id, part, turns=False, keeps_shadow=False, **common):
        super().__init__(id, **common)
        self._part, self._turns, self._keeps_shadow = part, turns, keeps_shadow

    def left_out(self):
        return [ghost(self._part) if self._keeps_shadow else hide(self._part)]

    def picture_sources(self, view):
        return [view.digest(state) for state in self._states()], self._part, self._turns

    def render(self, view, output):
        (patch,) = self._patches(view)
        region = self._centred(view, [patch]) if self._turns else patch.covered_region()
        path = f"{self.stem}.webp"
        save_picture(patch.cropped(region).pixels, output(path))
        return {"type": "texture", "path": path, **view.frame.placement(region)}

    def _states(self):
        return [[show(self._part)]]

    def _patches(self, view, occluded=False):
        points = np.vstack([view.outline([self._part], state) for state in self._states()])
        region = view.frame.region_around(points, self._MARGIN_UNITS)
        return [view.cut_out([self._part], state, region, occluded) for state in self._states()]

    def _centred(self, view, patches):
        """The smallest square about the pivot that holds the patches."""
        x, y = view.frame.to_pixels(view.pivot(self._part)).round().astype(int).tolist()
        covered = common_region(patches)
        half = max(x - covered.left, covered.right - x, y - covered.top, covered.bottom - y)
        return Region(x - half, y - half, x + half, y + half)


class Sprite(Cutout):
    """A part that moves for ever, such as a fan, as a sheet of frames at four scales.

    `cell` is a frame's size on the smallest sheet. `numbers` names the frames, if not from 1 up.
    """

    def __init__(self, id, part, frames, cell, columns, milliseconds, numbers=None, **common):
        super().__init__(id, part, **common)
        self._frames, self._milliseconds = frames, milliseconds
        self._sheet = (cell, columns, list(numbers or range(1, len(frames) + 1)))

    def picture_sources(self, view):
        return super().picture_sources(view), self._sheet

    def render(self, view, output):
        patches = self._patches(view, occluded=True)
        region = self._centred(view, patches)
        pictures = [patch.cropped(region).pixels for patch in patches]
        write_sprite_sheets(pictures, *self._sheet, lambda name: output(f"{self.stem}/{name}"))
        return {"type": "sprite", "path": f"{self.stem}/anim.png", **view.frame.placement(region)}

    def _states(self):
        return [[show(self._part), *changes] for changes in self._frames]

    def _visual(self, view):
        return {"sequenceData": {"time": self._milliseconds, "loopCount": 0}}


class Surround(Prop):
    """The background again, in front of a cut-out, so that it can slide away behind its frame.

    `travel` is how far the cut-out goes, in content units to the right and down.
    """

    def __init__(self, id, part, travel, **common):
        super().__init__(id, **common)
        self._part, self._travel = part, travel

    def picture_sources(self, view):
        return view.digest([show(self._part)]), self._part, self._travel

    def render(self, view, output):
        outline = view.outline([self._part])
        region = view.frame.region_around(np.vstack([outline, outline + self._travel]), 2)
        path = f"{self.stem}.webp"
        save_picture(view.surround([self._part], [show(self._part)], region).pixels, output(path))
        return {"type": "texture", "path": path, **view.frame.placement(region)}
