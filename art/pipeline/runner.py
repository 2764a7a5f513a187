"""Finds the jobs, and runs those that are out of date."""

import fnmatch
import importlib
import tempfile
import time
from pathlib import Path

from pipeline.fingerprint import fingerprint
from pipeline.job import Lazy, Workshop
from pipeline.paths import ART, CACHE, DRAFT_ROOT, ROOT
from pipeline.record import Record


def find_jobs():
    """Every job by name. A provider is a package under `art/` with a `jobs()` in its `jobs.py`."""
    jobs = {}
    for provider in sorted(ART.glob("*/jobs.py")):
        for job in importlib.import_module(f"{provider.parent.name}.jobs").jobs():
            if jobs.setdefault(job.name, job) is not job:
                raise ValueError(f"two jobs are named {job.name}")
    return jobs


def matches(name, pattern):
    """Whether `pattern`, which may hold wildcards, is one or more whole words of a job's name."""
    return fnmatch.fnmatchcase(f"/{name}/", f"*/{pattern}/*")


class Runner:
    """Brings jobs up to date, each after those it needs."""

    def __init__(self, jobs, draft=False, force=False):
        self._jobs = jobs
        self._draft = draft
        self._force = force
        self._final = Record(ROOT)
        self._record = Record(DRAFT_ROOT) if draft else self._final
        self._fingerprints = {}
        self.made = []

    def is_current(self, name):
        return self._record.is_current(name, self._fingerprint(name))

    def run(self, name):
        self._run(name, self._force)

    def _run(self, name, force):
        if name in self.made:
            return
        for needed in self._jobs[name].needs:
            self._run(needed, force=False)
        if force or not self.is_current(name):
            self._make(self._jobs[name])

    def _make(self, job):
        print(f"{job.name} ...", flush=True)
        started = time.monotonic()
        sources = self._fingerprint(job.name)
        CACHE.mkdir(exist_ok=True)
        with tempfile.TemporaryDirectory(dir=CACHE, prefix="job-") as folder:
            workshop = Workshop(Path(folder), self._draft)
            job.make(workshop)
            self._record.store(job.name, sources, workshop.outputs)
        if not self._draft:
            Record(DRAFT_ROOT).forget(job.name)
        self.made.append(job.name)
        print(f"{job.name} made in {time.monotonic() - started:.1f} s", flush=True)

    def _fingerprint(self, name):
        if name not in self._fingerprints:
            job = self._jobs[name]
            sources = job.sources.gather() if isinstance(job.sources, Lazy) else job.sources
            needed = [self._fingerprint(other) for other in job.needs]
            self._fingerprints[name] = fingerprint(sources, needed)
        return self._fingerprints[name]
