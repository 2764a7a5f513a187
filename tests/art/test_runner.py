"""The job runner makes what has changed, and nothing else."""

import contextlib
import io
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from pipeline import runner
from pipeline.fingerprint import fingerprint
from pipeline.job import Job


def writing(*paths):
    def make(workshop):
        for path in paths:
            workshop.output(path).write_text("draft" if workshop.draft else "final")

    return make


class RunnerTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        cache = self.root / "cache"
        self.enterContext(
            mock.patch.multiple(runner, ROOT=self.root, CACHE=cache, DRAFT_ROOT=cache / "draft")
        )
        self.enterContext(contextlib.redirect_stdout(io.StringIO()))

    def build(self, *jobs, draft=False):
        running = runner.Runner({job.name: job for job in jobs}, draft)
        for job in jobs:
            running.run(job.name)
        return running.made

    def test_a_change_makes_its_job_and_those_that_need_it(self):
        def jobs(version):
            yield Job("map", writing("map"), (), needs=("room",))
            yield Job("room", writing("room"), version)
            yield Job("other", writing("other"), ())

        self.assertEqual(self.build(*jobs(1)), ["room", "map", "other"])
        self.assertEqual(self.build(*jobs(1)), [])
        self.assertEqual(self.build(*jobs(2)), ["room", "map"])
        (self.root / "other").unlink()
        self.assertEqual(self.build(*jobs(2)), ["other"])

    def test_outputs_that_are_no_longer_made_are_deleted(self):
        self.build(Job("room", writing("kept", "dropped"), 1))
        self.build(Job("room", writing("kept"), 2))
        self.assertTrue((self.root / "kept").exists())
        self.assertFalse((self.root / "dropped").exists())

    def test_neither_a_draft_nor_an_interrupted_job_touches_the_final_files(self):
        def interrupted(workshop):
            workshop.output("room").write_text("half")
            raise KeyboardInterrupt

        self.build(Job("room", writing("room"), 1))
        self.build(Job("room", writing("room"), 2), draft=True)
        with self.assertRaises(KeyboardInterrupt):
            self.build(Job("room", interrupted, 2))
        self.assertEqual((self.root / "room").read_text(), "final")
        self.assertEqual(self.build(Job("room", writing("room"), 2)), ["room"])

    def test_python_counts_by_its_meaning(self):
        def of(text):
            (self.root / "source.py").write_text(text)
            return fingerprint(self.root / "source.py")

        self.assertEqual(of("x = (1,2)"), of('"""Words."""\nx = (\n  1, 2  # more words\n)'))
        self.assertNotEqual(of("x = (1,2)"), of("x = (1,3)"))
