"""One job for each sound, and one for each file of captions."""

import importlib
import pkgutil
import tomllib
from functools import partial

from pipeline.job import Job, Lazy
from pipeline.paths import ART
from sound import captions, recipes
from sound.ingredients import ingredients
from sound.sound import Sound
from sound.speech import Scene, spoken_lines


def jobs():
    script = tomllib.loads((ART / "script.toml").read_text())
    for name, content in captions.configurations(script).items():
        write = partial(captions.write, name, content)
        yield Job(f"sound/captions/{name}", write, write)
    for sound in [*_written(Sound), *spoken_lines(script, _written(Scene))]:
        yield Job(f"sound/{sound.type}/{sound.id}", sound.make, Lazy(partial(ingredients, sound)))


def _written(kind):
    for entry in pkgutil.iter_modules(recipes.__path__):
        module = importlib.import_module(f"{recipes.__name__}.{entry.name}")
        for value in vars(module).values():
            # A module may keep a family of alike sounds in a list.
            yield from (
                each
                for each in (value if isinstance(value, list) else [value])
                if isinstance(each, kind)
            )
