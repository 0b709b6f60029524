#!/usr/bin/env python3
"""Checks that the includes of Option's folders run one way.

    option/skin            the skin toolkit
    option/page_contract   what every page is built on
    option/buttons         the pages (button and macro editing) and
    option/pages           the pages (performance, system, settings)
    option/app             the program, its main window and dialogs

A file may include files of its own folder and of the folders below it,
never of a folder above it or beside it (option/buttons and option/pages
know nothing of each other); the folders every program shares (settings/,
device/, framework/) include nothing of option/ at all.

    layers.py ROOT          checks the checkout at ROOT; lists every
                            include that points the wrong way
    layers.py --self-test   shows that a wrong include is caught
"""
import pathlib
import re
import sys
import tempfile

# Folder -> its level; a file includes only lower levels and its own folder.
LEVELS = {
    "option/skin": 0,
    "option/page_contract": 1,
    "option/buttons": 2,
    "option/pages": 2,
    "option/app": 3,
}
# Shared below everything of Option: they include none of it.
SHARED = ("settings", "device", "framework")

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def folder_of(path):
    """The layered folder a repository path belongs to, or None."""
    for folder in sorted(LEVELS, key=len, reverse=True):
        if path == folder or path.startswith(folder + "/"):
            return folder
    return None


def wrong_includes(root):
    """(file, included) for every include that points the wrong way."""
    root = pathlib.Path(root)
    found = []
    sources = []
    for top in ["option", *SHARED]:
        base = root / top
        if base.is_dir():
            sources += [p for p in base.rglob("*") if p.suffix in (".h", ".cpp")]
    for source in sorted(sources):
        path = source.relative_to(root).as_posix()
        here = folder_of(path)
        for included in INCLUDE.findall(source.read_text(encoding="utf-8", errors="replace")):
            there = folder_of(included)
            if there is None:
                if here is not None and included.startswith("option/"):
                    found.append((path, included))  # a folder the layers do not know
                continue
            if here is None:
                if path.split("/")[0] in SHARED:
                    found.append((path, included))
                continue
            if there != here and LEVELS[there] >= LEVELS[here]:
                found.append((path, included))
    return found


def self_test():
    with tempfile.TemporaryDirectory() as temp:
        root = pathlib.Path(temp)
        files = {
            "option/skin/a.h": '#include "settings/x.h"\n',
            "option/page_contract/b.h": '#include "option/skin/a.h"\n',
            "option/buttons/c.h": '#include "option/page_contract/b.h"\n',
            "option/pages/win32/d.h": '#include "option/buttons/c.h"\n',
            "option/skin/win32/e.h": '#include "option/page_contract/b.h"\n',
            "option/app/f.cpp": '#include "option/pages/win32/d.h"\n#include "option/app/g.h"\n',
            "settings/h.h": '#include "option/skin/a.h"\n',
        }
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        expected = [
            ("option/pages/win32/d.h", "option/buttons/c.h"),
            ("option/skin/win32/e.h", "option/page_contract/b.h"),
            ("settings/h.h", "option/skin/a.h"),
        ]
        got = wrong_includes(root)
        if got != expected:
            print("layers.py self-test: expected", expected, "got", got)
            return 1
    print("layers.py self-test: every wrong include was caught")
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(__doc__)
        return 2
    wrong = wrong_includes(argv[1])
    for path, included in wrong:
        print(f"{path}: includes {included}, a folder above or beside it")
    if wrong:
        return 1
    print("the includes of option/ run one way")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
