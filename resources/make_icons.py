#!/usr/bin/env python3
"""Draws the program icons (a mouse outline in the skin's red on a dark
rounded square) and writes them as Windows icon files with 16x16, 32x32 and
48x48 images. Deterministic: the same files every time. The drawing lives
with the skin generator (support/skin), which also draws Option's other
pictures at build time.

    resources/make_icons.py            writes helper.ico and option.ico here
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'support', 'skin'))
sys.dont_write_bytecode = True

from skingen.app_icons import HELPER_RED, OPTION_RED, program_icon  # noqa: E402

if __name__ == '__main__':
    for name, accent in (('helper.ico', HELPER_RED), ('option.ico', OPTION_RED)):
        with open(os.path.join(HERE, name), 'wb') as f:
            f.write(program_icon(accent))
