"""JSON that people can read."""

import json

_LINE_LENGTH = 100


def write_json(value, file):
    file.write_text(_formatted(value, "") + "\n", encoding="utf-8")


def _formatted(value, indent):
    """On one line where that fits or the value holds only numbers, else a member a line."""
    flat = json.dumps(value, ensure_ascii=False)
    inner = indent + "  "
    if len(indent + flat) <= _LINE_LENGTH - 20:
        return flat
    if isinstance(value, dict):
        members = [f"{inner}{json.dumps(key)}: {_formatted(value[key], inner)}" for key in value]
        return "{\n" + ",\n".join(members) + f"\n{indent}}}"
    if isinstance(value, list) and not isinstance(value[0], (int, float)):
        return (
            "[\n" + ",\n".join(inner + _formatted(each, inner) for each in value) + f"\n{indent}]"
        )
    return flat
