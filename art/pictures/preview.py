"""The quickest look at a model: a stage's view alone, as a draft, with nothing cut out of it."""

from dataclasses import replace

from pictures.jobs import descriptions
from pictures.patch import save_picture
from pictures.stage import Stage
from pictures.view import View
from pipeline.paths import CACHE
from pipeline.runner import matches


def make_previews(patterns):
    """Renders the stages whose names match, and yields their files."""
    folder = CACHE / "previews"
    folder.mkdir(parents=True, exist_ok=True)
    for stage in descriptions():
        if isinstance(stage, Stage) and any(matches(stage.name, each) for each in patterns):
            file = folder / f"{stage.name}.jpg"
            save_picture(View(replace(stage, props=()), draft=True).picture(), file)
            yield file
