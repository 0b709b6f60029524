"""The texts of the language modules, read from their tables in support/lang.

The generator needs them to size captions and to keep the areas free where
the pages paint their own texts, in every language.
"""
import os
import sys

_LANG = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'lang')
if _LANG not in sys.path:
    sys.path.insert(0, _LANG)

from lang_table import read_texts  # noqa: E402,F401


def language_of(table_path):
    """The language a table is for, from its name: 'Lang.rc' is English
    ('en'), 'Lang_DE.rc' German ('de')."""
    stem = os.path.splitext(os.path.basename(table_path))[0]
    return stem.split('_', 1)[1].lower() if '_' in stem else 'en'
