"""The game's copies of the script's words, so that none is written twice."""

import json

#: The reading speed that settings.ini starts with.
_WORD_MS, _SENTENCE_MS = 300, 1000


def configurations(script):
    """The content of each file, by its name in game/config."""
    speech = script["speech"]
    prologue, *chapters = map(_chapter, script["chapters"])
    return {
        "speech": {
            id: [{"delay": step["delay"], "text": _marked(step["text"])} for step in line["steps"]]
            for id, line in speech.items()
            if line["captions"] == "timed"
        },
        "subtitles": {
            "lines": {
                id: _subtitle(line) for id, line in speech.items() if line["captions"] == "subtitle"
            }
        },
        "chapters": {"prologue": prologue, "chapters": chapters},
    }


def write(name, content, workshop):
    text = json.dumps(content, indent=4, ensure_ascii=False)
    workshop.output(f"game/config/{name}.cfg").write_text(text + "\n")


def _subtitle(line):
    """A subtitle's delay is the pause after the one before, whose length the reading speed sets."""
    records, cleared = [], 0
    for step in line["steps"]:
        pause = max(0, step["delay"] - cleared)
        records.append({"text": _marked(step["text"]), "delay": pause})
        cleared += pause + _SENTENCE_MS + _WORD_MS * len(step["text"].split())
    return records if len(records) > 1 else records[0]["text"]


def _chapter(chapter):
    return {key: _marked(chapter[key]) for key in ("title", "quote", "author")}


def _marked(text):
    return f"|{text}|" if text else ""
