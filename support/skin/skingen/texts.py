"""The English texts of the language module, read from its resource script.

The generator needs them to size captions and to keep the areas free where
the pages paint their own texts.
"""
import re

_ENTRY = re.compile(r'^\s*(\d+)\s*,\s*"((?:[^"\\]|\\.)*)"')


def read_texts(rc_path):
    """Map of text number to text from a STRINGTABLE resource script."""
    texts = {}
    with open(rc_path, encoding='utf-8') as f:
        for line in f:
            match = _ENTRY.match(line)
            if match:
                value = match.group(2).replace('\\"', '"').replace('\\\\', '\\')
                texts[int(match.group(1))] = value
    return texts
