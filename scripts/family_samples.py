"""The sample table of a generator family: samples.json in the family's folder, beside its
forms/ and templates/ (engine/sample_table.h; the build makes the family's C++ constants from
the same file, tools/sample_table.cpp).

A template-writing script takes the samples it writes into the templates from here:

    import family_samples
    SAMPLES = family_samples.load(os.path.dirname(os.path.abspath(__file__)))
    SAMPLES.background_1          # a picture's address
    SAMPLES.titles[2]             # a text of a list

Each key of the table becomes an attribute: a text or a number as it stands, a picture
({"picture": address, "width": W, "height": H}) as its address, a list as a list of these.
"""
import json
import os
import types


def _value(value):
    if isinstance(value, list):
        return [_value(v) for v in value]
    if isinstance(value, dict):
        return value["picture"]
    return value


def load(folder):
    """The table of the family whose folder is `folder`."""
    with open(os.path.join(folder, "samples.json"), encoding="utf-8") as f:
        table = json.load(f)
    return types.SimpleNamespace(**{key: _value(value) for key, value in table.items()})
