"""Hashes of whatever a job's result depends on."""

import ast
import dataclasses
import functools
import hashlib
import inspect
import textwrap
from pathlib import Path

_DOCUMENTED = (ast.Module, ast.ClassDef, ast.FunctionDef)


def fingerprint(*sources):
    """A hash of files, folders, modules, functions, classes and plain data, nested at will.

    Python counts by its meaning: comments, docstrings and layout make no difference. A function
    counts by its own text only, not by that of what it calls.
    """
    digest = hashlib.sha256()
    for chunk in _chunks(sources):
        digest.update(len(chunk).to_bytes(8, "little"))
        digest.update(chunk)
    return digest.hexdigest()[:24]


def _chunks(source):
    if isinstance(source, bytes):
        yield source
    elif source is None or isinstance(source, (str, int, float)):
        yield repr(source).encode()
    elif isinstance(source, Path):
        yield from _path_chunks(source)
    elif inspect.ismodule(source):
        yield from _path_chunks(Path(source.__file__))
    elif inspect.isroutine(source) or inspect.isclass(source):
        yield _meaning(textwrap.dedent(inspect.getsource(source)))
    elif isinstance(source, functools.partial):
        yield from _chunks((source.func, source.args, source.keywords))
    elif dataclasses.is_dataclass(source):
        yield from _chunks([getattr(source, field.name) for field in dataclasses.fields(source)])
    elif isinstance(source, dict):
        yield from _chunks(list(source.items()))
    elif isinstance(source, (list, tuple)):
        yield b"[%d" % len(source)
        for element in source:
            yield from _chunks(element)
    else:
        raise TypeError(f"cannot fingerprint {source!r}")


def _path_chunks(path):
    if path.is_dir():
        for child in sorted(path.iterdir()):
            if child.name != "__pycache__":
                yield child.name.encode()
                yield from _path_chunks(child)
    elif path.suffix == ".py":
        yield _meaning(path.read_text())
    else:
        yield path.read_bytes()


@functools.cache
def _meaning(python):
    tree = ast.parse(python)
    for node in ast.walk(tree):
        if isinstance(node, _DOCUMENTED) and ast.get_docstring(node) is not None:
            node.body = node.body[1:]
    return ast.dump(tree).encode()
