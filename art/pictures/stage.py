"""The description of a stage, and the two jobs that make its pictures and its data."""

import json
from dataclasses import dataclass, field
from typing import Callable, Sequence

from pictures.data_file import write_json
from pictures.frame import Frame
from pictures.haze import CLEAR, Haze
from pictures.patch import save_picture
from pictures.view import View
from pipeline.job import Job, Lazy

#: The script in the stage's own folder.
OWN_SCRIPT = {"name": "stage"}


def shared_script(name, **parameters):
    return {"name": name, "shared": True, **parameters}


def close_up_script(back, **parameters):
    """For a stage that needs only its way back and, perhaps, a `sound` for arriving from there."""
    return shared_script("closeUp", area=back.split("-")[0], back=back, **parameters)


def stage_folder(name):
    return f"game/stages/{name.replace('-', '/')}"


@dataclass(frozen=True)
class BareStage:
    """A stage with no room behind it, whose props are written out as they stand in its data."""

    name: str
    props: Sequence
    scripts: Sequence = (OWN_SCRIPT,)

    def jobs(self):
        data = {"scripts": list(self.scripts), "props": list(self.props)}

        def make(workshop):
            write_json(data, workshop.output(f"{stage_folder(self.name)}/stage.cfg"))

        yield Job(f"stages/{self.name}/data", make, data)


@dataclass(frozen=True)
class Stage:
    #: As scripts know it: "area0-lockerLeft-clue".
    name: str
    #: The function that models its room, and the name of a camera in it.
    room: Callable[[], None]
    camera: str
    #: From the back to the front.
    props: Sequence = ()
    scripts: Sequence = (OWN_SCRIPT,)
    #: Changes to the room that hold in all its pictures.
    setting: Sequence = ()
    haze: Haze = CLEAR
    exposure: float = 1
    samples: int = 20
    #: Further top-level keys of its stage.cfg.
    extra: dict = field(default_factory=dict)

    @property
    def data_job(self):
        return f"stages/{self.name}/data"

    def jobs(self):
        pictures = f"stages/{self.name}/pictures"
        yield Job(pictures, self._make_pictures, Lazy(self._picture_sources))
        yield Job(self.data_job, self._make_data, Lazy(self._data_sources), needs=(pictures,))

    @property
    def _layout_file(self):
        """Holds what only rendering can tell, so that the data can be made again without it."""
        return f"art/layouts/{self.name}.json"

    def _pictured_props(self, view):
        """Each prop that has pictures, and their sources, by the stem of its files."""
        pictured = {}
        for prop in self.props:
            sources = self._about(prop, prop.picture_sources, view)
            if sources and pictured.setdefault(prop.stem, (prop, sources))[0] is not prop:
                raise ValueError(f"{self.name}: two props are {prop.stem}; give each an index")
        return pictured

    def _picture_sources(self):
        view = View(self)
        props = [
            (stem, type(prop).__name__, sources)
            for stem, (prop, sources) in sorted(self._pictured_props(view).items())
        ]
        return view.digest(), props, self.haze, self.exposure, self.samples

    def _make_pictures(self, workshop):
        view = View(self, workshop.draft)

        def output(file_name):
            return workshop.output(f"{stage_folder(self.name)}/{file_name}")

        save_picture(view.picture(), output("background.jpg"))
        layout = {
            stem: self._about(prop, prop.render, view, output)
            for stem, (prop, _) in self._pictured_props(view).items()
        }
        write_json(layout, workshop.output(self._layout_file))

    def _data_sources(self):
        view = View(self)
        records = [self._about(prop, prop.record, view) for prop in self.props]
        return records, list(self.scripts), self.extra

    def _make_data(self, workshop):
        layout = json.loads(workshop.input(self._layout_file).read_text())
        records, scripts, extra = self._data_sources()
        size = {"width": Frame.width, "height": Frame.height}
        background = {"type": "texture", "path": "background.jpg", **size}
        props = [{"id": "background", "isScenery": True, "visual": background}]
        for prop, record in zip(self.props, records):
            rendered = {} if "type" in record["visual"] else layout[prop.stem]
            visual = {**rendered, **record["visual"], "z": len(props)}
            if hotspot := visual.pop("hotspot", None):
                offset = {axis: round(hotspot[axis] - visual.get(axis, 0), 2) for axis in "xy"}
                visual["hotspot"] = hotspot | offset
            props.append(record | {"visual": visual})
        data = {"scripts": scripts, **extra, "props": props}
        write_json(data, workshop.output(f"{stage_folder(self.name)}/stage.cfg"))

    def _about(self, prop, action, *arguments):
        """Does something with a prop, and says which prop it was if that fails."""
        try:
            return action(*arguments)
        except (KeyError, ValueError) as error:
            raise ValueError(f"{self.name}, prop {prop.stem}: {error}") from error
