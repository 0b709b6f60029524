"""Draws the default skin of Option and the program's own pictures.

The package is a small, deterministic picture toolkit (supersampled canvas,
Windows-like font sizing, widget painters, file writers) plus the model of a
page's layout description. The page descriptions themselves live in
``pages/``; ``generate.py`` ties them together.
"""
