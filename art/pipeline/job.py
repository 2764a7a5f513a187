"""What a provider hands to the runner, and what the runner hands to a job."""

from dataclasses import dataclass
from pathlib import Path
from typing import Any, Callable

from pipeline.paths import DRAFT_ROOT, ROOT


class Workshop:
    """Where one job works. Its outputs reach the repository only once all of them are made."""

    def __init__(self, folder: Path, draft: bool):
        #: Whether speed matters more than quality.
        self.draft = draft
        #: An empty folder for intermediate files.
        self.scratch = folder / "scratch"
        self.scratch.mkdir()
        #: The temporary file of each output, by its path from the repository's root.
        self.outputs: dict[str, Path] = {}
        self._staging = folder / "outputs"

    def output(self, path) -> Path:
        """The file to write in order to make `path`, which is relative to the repository's root."""
        staged = self._staging / path
        staged.parent.mkdir(parents=True, exist_ok=True)
        self.outputs[str(path)] = staged
        return staged

    def input(self, path) -> Path:
        """The file to read for an earlier job's output."""
        return built_file(path, self.draft)


def built_file(path, draft: bool) -> Path:
    """Where an output lies. Drafts fall back on the final files."""
    return DRAFT_ROOT / path if draft and (DRAFT_ROOT / path).exists() else ROOT / path


@dataclass(frozen=True)
class Job:
    """One step that makes a few files, and is run again when its sources change."""

    #: Words joined by slashes, from the general to the particular: "sound/effects/lever".
    name: str
    make: Callable[[Workshop], None]
    #: Anything that `fingerprint` takes. If it is costly to gather, wrap it in `Lazy`.
    sources: Any
    #: Names of jobs whose outputs this one reads. They run first, and count among its sources.
    needs: tuple[str, ...] = ()


@dataclass(frozen=True)
class Lazy:
    """Sources that are gathered only if the job is asked for."""

    gather: Callable[[], Any]
