#!/usr/bin/env python3
"""Writes Option's default skin and the program's own pictures.

    generate.py skin --out DIR --font TTF --texts RC [RC ...] [--sheets DIR]
                     [--only PAGE]
        every picture, mask and ini file of the skin folder into DIR, built
        from the layout descriptions in pages/ and checked against the texts
        of every language table given (the first, English, is the one the
        previews show); with --sheets also a contact sheet per page (PNG)
        and the main window with each content page in each language into
        that folder
    generate.py program-pictures --out DIR
        the scroll bar picture, the event icons of the macro list and the
        submenu arrow into DIR
    generate.py font --font TTF --licence TEXT --out DIR
        the stand-in font into the program folder DIR, with its licence

The same inputs give the same bytes on every run.
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # the build leaves the source folder as it is

from skingen.build import Kit, SkinWriter, bmp_bytes, build_page  # noqa: E402
from skingen.fonts import FontFile  # noqa: E402
from skingen.texts import language_of, read_texts  # noqa: E402


def make_skin(args):
    import pages
    languages = {language_of(path): read_texts(path) for path in args.texts}
    kit = Kit(FontFile(args.font), read_texts(args.texts[0]), languages)
    writer = SkinWriter()
    sheets = []
    for page in pages.all_pages(kit):
        if args.only and page.name not in args.only:
            continue
        pictures, mask = build_page(page, kit, writer)
        sheets.append((page, pictures, mask))
    for name, picture in pages.thumb_files().items():
        writer.add(name, bmp_bytes(picture), 'slider thumbs')
    writer.write(args.out)
    if args.sheets:
        write_sheets(args.sheets, sheets, kit)
    return 0


# Content pages shown in the main window previews, with the tab bar and
# its checked tab beside. The main window shows a lighting mode and a colour
# chosen; with the chooser tabs a slot is chosen on the mouse picture.
WINDOW_VIEWS = [('start', 'no_button_tab', '1'), ('speed', 'no_button_tab', '2'),
                ('system', 'no_button_tab', '3'), ('settings', 'no_button_tab', ''),
                ('mouse_functions', 'button_tab', '5'), ('key_shortcut', 'button_tab', '6'),
                ('macro', 'button_tab', '7'), ('FUNCTIONS', 'button_tab', '8')]
CHOSEN_IN_MAIN = ('24', '28')
CHOSEN_SLOT = ('5', '20', '21')  # the labels show once a slot is chosen


def write_sheets(folder, sheets, kit):
    """A contact sheet per page, and the main window with its pages in place
    in every language (window-<page>.png in English, window-<page>-de.png in
    German, ...)."""
    from skingen.contact_sheet import preview, sheet, window
    os.makedirs(folder, exist_ok=True)
    built = {}
    for page, pictures, mask in sheets:
        sheet(page, pictures, mask, kit).save(os.path.join(folder, f'{page.name}.png'))
        built[page.name] = (page, pictures, mask)
    if not all(name in built for name in ('main', 'mouse', 'no_button_tab', 'button_tab')):
        return

    for language in kit.languages:
        shown_kit = kit.in_language(language)
        suffix = '' if language == 'en' else f'-{language}'

        def shown(name, chosen=()):
            page, pictures, _ = built[name]
            return preview(pictures, page, shown_kit, chosen=chosen)

        main = shown('main', CHOSEN_IN_MAIN)
        for content, tabs, tab in WINDOW_VIEWS:
            if content not in built:
                continue
            slot = CHOSEN_SLOT if tabs == 'button_tab' else ()
            view = window(main, built['main'][2], shown(tabs, (tab,)), shown('mouse', slot),
                          shown(content))
            view.save(os.path.join(folder, f'window-{content}{suffix}.png'))


def make_program_pictures(args):
    from skingen.program_pictures import write_all
    write_all(args.out)
    return 0


FONT_NAME = 'RobotoCondensed-Medium.ttf'
LICENCE_NAME = 'RobotoCondensed-LICENSE.txt'
LICENCE_HEADER = (
    'RobotoCondensed-Medium.ttf (Roboto Condensed Medium) is Copyright 2015 Google Inc.\n'
    'It is licensed under the Apache License, Version 2.0, reproduced below.\n\n')


def _write(path, data):
    with open(path, 'wb') as f:
        f.write(data)


def install_font(args):
    os.makedirs(args.out, exist_ok=True)
    with open(args.font, 'rb') as f:
        _write(os.path.join(args.out, FONT_NAME), f.read())
    with open(args.licence, 'rb') as f:
        text = LICENCE_HEADER.encode('ascii') + f.read()
    _write(os.path.join(args.out, LICENCE_NAME), text.replace(b'\r\n', b'\n'))
    return 0


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest='command', required=True)
    skin = sub.add_parser('skin')
    skin.add_argument('--out', required=True)
    skin.add_argument('--font', required=True)
    skin.add_argument('--texts', required=True, nargs='+')
    skin.add_argument('--sheets')
    skin.add_argument('--only', nargs='*')
    skin.set_defaults(run=make_skin)
    pictures = sub.add_parser('program-pictures')
    pictures.add_argument('--out', required=True)
    pictures.set_defaults(run=make_program_pictures)
    font = sub.add_parser('font')
    font.add_argument('--font', required=True)
    font.add_argument('--licence', required=True)
    font.add_argument('--out', required=True)
    font.set_defaults(run=install_font)
    args = parser.parse_args(argv)
    try:
        return args.run(args)
    except ValueError as error:
        print(f'generate.py: {error}', file=sys.stderr)
        return 1


if __name__ == '__main__':
    sys.exit(main())
