"""Pieces several pages share: sizes, cards, frames and the dialog chrome."""
from skingen import icons
from skingen.layout import Rect
from skingen.palette import (BACKGROUND, DEEP, HAIRLINE, PANEL, PANEL_EDGE, RAISED_EDGE, RED,
                             RED_DARK, mix)

# Every content page fills the main window's content area.
CONTENT_SIZE = (551, 301)

# The fonts the pages paint their own texts with (cell height, width).
FONT_17x6 = (17, 6)
FONT_16x6 = (16, 6)
FONT_18x7 = (18, 7)
FONT_17x7 = (17, 7)

# Text colours the pages use, as RGB.
GREY_TEXT = (0x5B, 0x5B, 0x5B)
WHITE_TEXT = (0xFF, 0xFF, 0xFF)
LIGHT_TEXT = (0xFD, 0xFD, 0xFD)
RED_TEXT = (0xFF, 0x08, 0x08)


def card(c, box, accent=False):
    """A slightly raised area that groups the controls of one setting."""
    c.rounded(box, 6, fill=PANEL, outline=PANEL_EDGE)
    if accent:
        x0, y0, _, _ = box
        c.fill((x0 + 10, y0, x0 + 34, y0 + 2), RED)


def well_frame(c, rect, fill=BACKGROUND):
    """A frame just outside rect for a window that covers rect exactly (a
    list or an edit box): the window sits in a recessed well."""
    outer = rect.grown(1)
    c.fill(outer.grown(2).box, PANEL)
    c.rounded(outer.grown(2).box, 4, fill=mix(PANEL_EDGE, BACKGROUND, 0.2))
    c.fill(outer.box, mix(RAISED_EDGE, BACKGROUND, 0.15))
    c.fill(rect.box, fill)


def hairline(c, x0, x1, y):
    c.hline(x0, x1, y, HAIRLINE)


def heading_mark(c, x, y, height=17):
    """A short red mark left of a heading the page paints at (x, y)."""
    c.fill((x - 7, y + height * 0.3, x - 4, y + height * 0.78), RED)


def chamfered(width, height, cut):
    """The outline of a small window with cut corners."""
    return [(cut, 0), (width - cut, 0), (width, cut), (width, height - cut), (width - cut, height),
            (cut, height), (0, height - cut), (0, cut)]


def outline_mask(points):
    def draw(mask):
        mask.polygon(points, fill=(0, 0, 0))
    return draw


def dialog_chrome(c, width, height, cut=8):
    """Background, frame and title rule of a small pop-up window."""
    points = chamfered(width, height, cut)
    c.polygon(points, fill=BACKGROUND)
    c.gradient((0, 0, width, 44), (0x2A, 0x2A, 0x2A), BACKGROUND)
    # frame: one pixel inside the outline, red along the top
    inner = chamfered(width - 1, height - 1, cut)
    c.line(inner + [inner[0]], mix(PANEL_EDGE, BACKGROUND, 0.0), 1)
    c.line([(cut, 0.5), (width - cut, 0.5)], RED_DARK, 1)
    c.fill((cut + 8, 0, cut + 60, 2), RED)


def list_heading_rule(c, x, y):
    """Under a list heading: nothing loud, a dot of red before the text."""
    heading_mark(c, x, y)


def rect(x, y, w, h):
    return Rect(x, y, w, h)


__all__ = ['icons', 'DEEP']
