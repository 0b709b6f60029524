#!/usr/bin/env python3
"""Stages the program folder for the setup program and the portable archive.

From the program folder the build assembled it takes every file except the
user's own data (config.ini, the contents of config\\, the virtual mouse's
memory, temporary files of interrupted saves), so whatever the build adds
to the folder is installed without a change here. It writes:

  STAGE/program/   the program folder without the virtual mouse, plus
                   LICENSE.txt (our licence, then the notes on the user's
                   data and the third-party font) and hidgate.ini set for
                   the real mouse
  STAGE/virtual/   the virtual mouse (the setup program's optional part)
  STAGE/files.nsh  what the uninstaller removes: exactly the staged files
                   and folders, never anything else of the user's folder
"""

import argparse
import fnmatch
import re
import shutil
import sys
from pathlib import Path, PurePosixPath

# The virtual mouse: installed only with the optional part.
VIRTUAL_MOUSE_FILES = ("VirtualMouse.exe", "vmousectl.exe")

# The user's own data, written by the programs beside themselves: never
# shipped, never overwritten, and removed only when the user asks. Patterns
# of paths relative to the folder ('*' also crosses folders).
USER_DATA = (
    "config.ini",
    "config/*",
    "virtualmouse.flash",
    "virtualmouse.flash.bad",
    "*.tmp",
)


def is_user_data(relative: PurePosixPath) -> bool:
    text = relative.as_posix().lower()
    return any(fnmatch.fnmatchcase(text, pattern) for pattern in USER_DATA)


def hid_settings(virtual_text: str, vendor_id: str, product_id: str) -> str:
    """The program folder's hidgate.ini with the real mouse as its backend."""
    text, count = re.subn(r"(?m)^Backend=.*$", "Backend=hid", virtual_text)
    if count != 1:
        raise SystemExit("stage: hidgate.ini has no single Backend line")
    for key, value in (("VendorId", vendor_id), ("ProductId", product_id)):
        if value:
            text, count = re.subn(rf"(?m)^;?{key}=.*$", f"{key}={value}", text)
            if count != 1:
                raise SystemExit(f"stage: hidgate.ini has no single {key} line")
    return text.replace("\r\n", "\n").replace("\n", "\r\n")


def nsis_path(relative: PurePosixPath) -> str:
    return "$INSTDIR\\" + str(relative).replace("$", "$$").replace("/", "\\")


def removal_macro(name: str, files: list, folders: list) -> str:
    lines = [f"!macro {name}"]
    lines += [f'  Delete "{nsis_path(f)}"' for f in files]
    # Deepest first; RMDir removes a folder only when it is empty.
    lines += [f'  RMDir "{nsis_path(d)}"'
              for d in sorted(folders, key=lambda d: (-len(d.parts), str(d)))]
    lines.append("!macroend")
    return "\n".join(lines) + "\n"


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dist", type=Path, help="the program folder the build assembled")
    parser.add_argument("stage", type=Path, help="the folder to stage into (emptied first)")
    parser.add_argument("--licence", type=Path, required=True, help="our licence")
    parser.add_argument("--notes", type=Path, required=True,
                        help="what LICENSE.txt adds after the licence")
    parser.add_argument("--vendor-id", default="", help="the real mouse's USB vendor id")
    parser.add_argument("--product-id", default="", help="the real mouse's USB product id")
    args = parser.parse_args()

    if not (args.dist / "Helper.exe").is_file():
        print(f"stage: {args.dist} holds no Helper.exe", file=sys.stderr)
        return 1
    if args.stage.exists():
        shutil.rmtree(args.stage)
    program = args.stage / "program"
    virtual = args.stage / "virtual"
    program.mkdir(parents=True)
    virtual.mkdir()

    staged = {"program": [], "virtual": []}
    folders = set()
    for source in sorted(p for p in args.dist.rglob("*") if p.is_file()):
        relative = PurePosixPath(source.relative_to(args.dist).as_posix())
        if is_user_data(relative):
            continue
        part = "virtual" if str(relative) in VIRTUAL_MOUSE_FILES else "program"
        target = args.stage / part / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(source, target)
        staged[part].append(relative)
        folders.update(p for p in relative.parents if str(p) != ".")
    missing = [f for f in VIRTUAL_MOUSE_FILES if PurePosixPath(f) not in staged["virtual"]]
    if missing:
        print(f"stage: the program folder lacks {', '.join(missing)}", file=sys.stderr)
        return 1

    # The licence and the notes, with Windows line ends.
    notice = "\n\n".join(
        path.read_text(encoding="utf-8").replace("\r\n", "\n").strip("\n")
        for path in (args.licence, args.notes)) + "\n"
    (program / "LICENSE.txt").write_bytes(notice.replace("\n", "\r\n").encode("utf-8"))
    if PurePosixPath("LICENSE.txt") not in staged["program"]:
        staged["program"].append(PurePosixPath("LICENSE.txt"))

    settings = program / "hidgate.ini"
    if not settings.is_file():
        print("stage: the program folder lacks hidgate.ini", file=sys.stderr)
        return 1
    settings.write_bytes(
        hid_settings(settings.read_text(encoding="ascii"), args.vendor_id,
                     args.product_id).encode("ascii"))

    (args.stage / "files.nsh").write_text(
        "; Written by stage.py: the files the setup program installs.\n" +
        removal_macro("RemoveProgramFiles", staged["program"], sorted(folders)) +
        removal_macro("RemoveVirtualMouseFiles", staged["virtual"], []),
        encoding="utf-8")
    print(f"stage: {len(staged['program'])} program files, "
          f"{len(staged['virtual'])} of the virtual mouse")
    return 0


if __name__ == "__main__":
    sys.exit(main())
