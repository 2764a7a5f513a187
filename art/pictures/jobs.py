"""The picture jobs: those of everything that the modules under `stages` list in `PICTURES`."""

import importlib
import pkgutil

import stages


def descriptions():
    for module in pkgutil.walk_packages(stages.__path__, "stages."):
        yield from getattr(importlib.import_module(module.name), "PICTURES", ())


def jobs():
    for description in descriptions():
        yield from description.jobs()
