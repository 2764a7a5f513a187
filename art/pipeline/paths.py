"""Where the pipeline reads and writes."""

from pathlib import Path

ART = Path(__file__).resolve().parent.parent
ROOT = ART.parent
#: Never committed, and safe to delete.
CACHE = ART / ".cache"
#: Drafts go to a tree of the same shape as the repository, so that none can be committed.
DRAFT_ROOT = CACHE / "draft"
