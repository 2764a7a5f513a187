"""The committed record of what each job last made, and from what."""

import json
from pathlib import Path


class Record:
    """One small file for each job, so that people who build different things never conflict."""

    def __init__(self, root: Path):
        self.root = root
        self._folder = root / "art" / "record"

    def is_current(self, name, fingerprint):
        entry = self._read(name)
        return entry["sources"] == fingerprint and all(
            (self.root / path).exists() for path in entry["outputs"]
        )

    def outputs(self, name):
        return self._read(name)["outputs"]

    def store(self, name, fingerprint, outputs):
        """Moves a job's files into place and deletes those that it no longer makes."""
        self.forget(name, keep=outputs)
        for path, staged in outputs.items():
            (self.root / path).parent.mkdir(parents=True, exist_ok=True)
            staged.replace(self.root / path)
        entry = {"sources": fingerprint, "outputs": sorted(outputs)}
        file = self._file(name)
        file.parent.mkdir(parents=True, exist_ok=True)
        partial = file.with_suffix(".partial")
        partial.write_text(json.dumps(entry, indent=2) + "\n")
        partial.replace(file)

    def forget(self, name, keep=()):
        """Deletes a job's entry and its outputs."""
        for path in set(self.outputs(name)) - set(keep):
            (self.root / path).unlink(missing_ok=True)
        self._file(name).unlink(missing_ok=True)

    def _file(self, name):
        return self._folder / f"{name}.json"

    def _read(self, name):
        file = self._file(name)
        return json.loads(file.read_text()) if file.exists() else {"sources": None, "outputs": []}
