"""Finds the code that a sound is made by, so that changing one recipe remakes only its users."""

import dataclasses
import functools
import inspect

from pipeline.fingerprint import fingerprint

_fingerprint = functools.cache(fingerprint)


def ingredients(root):
    """A hash of every function and class of this package, and every constant, that `root` leads
    to by name."""
    found, seen = [], {}

    def visit(thing):
        if isinstance(thing, (str, int, float)) or thing is None:
            found.append(thing)
        elif id(thing) not in seen:
            seen[id(thing)] = thing
            if (inspect.isfunction(thing) or inspect.isclass(thing)) and _is_ours(thing):
                found.append(_fingerprint(thing))
            for part in _parts(thing):
                visit(part)

    visit(root)
    return found


def _parts(thing):
    if isinstance(thing, (list, tuple)):
        return thing
    if isinstance(thing, dict):
        return list(thing.items())
    if isinstance(thing, functools.partial):
        return [thing.func, thing.args, thing.keywords]
    if inspect.isfunction(thing) and _is_ours(thing):
        return [thing.__defaults__, *_named_by(thing)]
    if inspect.isclass(thing) and _is_ours(thing):
        return [member for member in vars(thing).values() if inspect.isfunction(member)]
    if dataclasses.is_dataclass(thing):
        return [type(thing), vars(thing)]
    return []


def _named_by(function):
    names = list(_names_in(function.__code__))
    for value in (function.__globals__.get(name) for name in names):
        if inspect.ismodule(value) and value.__name__.startswith("sound."):
            yield from (getattr(value, name) for name in names if hasattr(value, name))
        elif value is not None:
            yield value


def _names_in(code):
    yield from code.co_names
    for constant in filter(inspect.iscode, code.co_consts):
        yield from _names_in(constant)


def _is_ours(thing):
    # What `dataclass` writes for a class has no file.
    is_written = inspect.isclass(thing) or inspect.getfile(inspect.unwrap(thing)).endswith(".py")
    return is_written and thing.__module__.startswith("sound.")
