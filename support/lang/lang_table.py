#!/usr/bin/env python3
"""The language tables: one string table per language (Lang.rc, Lang_DE.rc,
...), each holding every text number of text_ids.h once.

    lang_table.py check TEXT_IDS TABLE --language N [--stamp FILE]
        refuses a table (exit 1, one line per fault) that lacks a text,
        holds one twice or one text_ids.h does not know, spells a number
        other than its constant's, breaks the house rules for texts, or
        declares another LANGUAGE than N (Windows' primary language id);
        writes FILE when the table is sound (the build's mark)

The skin generator reads the texts of every table through read_texts.
"""
import argparse
import re
import sys

_CONSTANT = re.compile(r'X\((k\w+),\s*(\d+)\)')
# number, "text"  // kConstant   ("" stands for one quote)
_ENTRY = re.compile(r'^\s*(\d+)\s*,\s*"((?:[^"]|"")*)"\s*//\s*(k\w+)\s*$')
_LANGUAGE = re.compile(r'^\s*LANGUAGE\s+(\w+)\s*,\s*(\w+)')
# The buffer every text is loaded into holds 519 characters and the NUL.
LONGEST = 519


def read_text_ids(path):
    """The constants of text_ids.h: name -> number."""
    with open(path, encoding='utf-8') as f:
        return {name: int(number) for name, number in _CONSTANT.findall(f.read())}


class Table:
    """A string table as written: its entries, its LANGUAGE statement and
    the lines between BEGIN and END that are no entry."""

    def __init__(self, path):
        self.path = path
        self.entries = []  # (line, number, text, constant)
        self.unreadable = []  # (line, text)
        self.language = None  # (primary, sub) as written
        inside = False
        with open(path, encoding='utf-8') as f:
            for line_number, line in enumerate(f, 1):
                line = line.rstrip('\n')
                if not inside:
                    match = _LANGUAGE.match(line)
                    if match:
                        self.language = (int(match.group(1), 0), int(match.group(2), 0))
                    inside = line.strip() == 'BEGIN'
                    continue
                if line.strip() == 'END':
                    break
                stripped = line.strip()
                if not stripped or stripped.startswith('//'):
                    continue
                match = _ENTRY.match(line)
                if match:
                    text = match.group(2).replace('""', '"')
                    self.entries.append((line_number, int(match.group(1)), text, match.group(3)))
                else:
                    self.unreadable.append((line_number, line))

    def texts(self):
        """Text number -> text."""
        return {number: text for _, number, text, _ in self.entries}


def text_faults(text):
    """Why a text would not show as written: menus and DrawText take '&'
    for an accelerator, tabs and line breaks split single-line captions, no
    page formats a text, blanks at the ends shift it."""
    faults = []
    if not text:
        faults.append('is empty')
    if any(ch in text for ch in '&%\t\r\n\\'):
        faults.append("holds '&', '%', a backslash, a tab or a line break")
    if text != text.strip(' '):
        faults.append('begins or ends with a blank')
    if len(text) > LONGEST:
        faults.append(f'is longer than {LONGEST} characters')
    return faults


def check(table, constants, language=None):
    """Faults of a table against the constants of text_ids.h, as lines."""
    faults = [f'{table.path}:{line}: not an entry: {text.strip()}'
              for line, text in table.unreadable]
    if language is not None and (table.language is None or table.language[0] != language):
        faults.append(f'{table.path}: LANGUAGE should name primary language {language}, '
                      f'not {table.language}')
    seen = {}
    for line, number, text, name in table.entries:
        where = f'{table.path}:{line}: {name}'
        if name not in constants:
            faults.append(f'{where} is no text constant of text_ids.h')
        elif constants[name] != number:
            faults.append(f'{where} is text {constants[name]}, not {number}')
        if name in seen:
            faults.append(f'{where} is already on line {seen[name]}')
        seen.setdefault(name, line)
        faults += [f'{where}: {fault}' for fault in text_faults(text)]
    for name, number in sorted(constants.items(), key=lambda item: item[1]):
        if name not in seen:
            faults.append(f'{table.path}: {name} ({number}) has no text')
    return faults


def read_texts(path):
    """Text number -> text of a table (the skin generator's input)."""
    return Table(path).texts()


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest='command', required=True)
    checking = sub.add_parser('check')
    checking.add_argument('text_ids')
    checking.add_argument('table')
    checking.add_argument('--language', type=lambda v: int(v, 0), required=True)
    checking.add_argument('--stamp')
    args = parser.parse_args(argv)
    faults = check(Table(args.table), read_text_ids(args.text_ids), args.language)
    if faults:
        print('\n'.join(faults), file=sys.stderr)
        return 1
    if args.stamp:
        with open(args.stamp, 'w', encoding='ascii') as f:
            f.write('checked\n')
    return 0


if __name__ == '__main__':
    sys.exit(main())
