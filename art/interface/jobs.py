"""One job for each set of interface pictures."""

from functools import partial

from interface import svg
from interface.catalogue import SETS
from pipeline.job import Job


def jobs():
    for pictures in SETS:
        documents = {path: picture.document() for path, picture in pictures()}
        yield Job(
            f"interface/{pictures.__name__}", partial(_draw, documents), (documents, svg.save)
        )


def _draw(documents, workshop):
    for path, document in documents.items():
        svg.save(document, workshop.output(path))
