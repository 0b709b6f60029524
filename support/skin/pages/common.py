"""Pieces several pages share: sizes, cards, frames and the dialog chrome."""
from skingen.geometry import inset
from skingen.palette import BACKGROUND, PANEL, PANEL_EDGE, RAISED_EDGE, RED, RED_DARK, mix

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


def heading_mark(c, x, y, height=17):
    """A short red mark left of a heading the page paints at (x, y)."""
    c.fill((x - 7, y + height * 0.3, x - 4, y + height * 0.78), RED)


def chamfered(width, height, cut):
    """The outline of a small window with cut corners."""
    return [(cut, 0), (width - cut, 0), (width, cut), (width, height - cut), (width - cut, height),
            (cut, height), (0, height - cut), (0, cut)]


def dialog_chrome(c, width, height, cut=8):
    """Background and frame of a small pop-up window: a one-pixel edge along
    its cut outline, red along the top, and a soft band behind the title."""
    outline = chamfered(width, height, cut)
    inner = inset(outline, 1)
    c.polygon(outline, fill=mix(PANEL_EDGE, BACKGROUND, -0.2))
    c.polygon(inner, fill=BACKGROUND)
    c.gradient((1, 1, width - 1, 44), (0x2A, 0x2A, 0x2A), BACKGROUND)
    c.band(outline, inner, (0,), RED_DARK)
    c.fill((cut + 8, 0, cut + 60, 2), RED)
