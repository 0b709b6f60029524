"""The colours of the skin, as (red, green, blue).

Windows code names colours as 0x00BBGGRR values; the constants here are the
same colours in RGB order, the way the picture files store them.
"""

BACKGROUND = (0x1F, 0x1F, 0x1F)  # every page and list background
DEEP = (0x17, 0x17, 0x17)  # recessed wells: grooves, displays, list insides
PANEL = (0x24, 0x24, 0x24)  # cards that group controls
PANEL_EDGE = (0x30, 0x30, 0x30)  # one-pixel frame of a card
HAIRLINE = (0x2B, 0x2B, 0x2B)  # separators
RAISED = (0x2E, 0x2E, 0x2E)  # face of a button at rest
RAISED_TOP = (0x37, 0x37, 0x37)  # top of a button's gradient
RAISED_EDGE = (0x44, 0x44, 0x44)  # frame of a button at rest
HOVER = (0x3D, 0x3D, 0x3D)  # face of a button under the mouse
HOVER_TOP = (0x4A, 0x4A, 0x4A)
HOVER_EDGE = (0x6A, 0x6A, 0x6A)
TEXT = (0xFD, 0xFD, 0xFD)  # captions drawn by the buttons
TEXT_DIM = (0xB4, 0xB4, 0xB4)  # icons at rest
MUTED = (0x5B, 0x5B, 0x5B)  # headings the pages paint themselves
RED = (0xFF, 0x08, 0x08)  # the accent (0x0808FF in the programs' BGR)
RED_BRIGHT = (0xFF, 0x3A, 0x30)
RED_MID = (0xC8, 0x0A, 0x0A)
RED_DARK = (0x7A, 0x06, 0x06)
RED_DEEP = (0x3A, 0x08, 0x08)
KEY_COLOUR = (0xFF, 0x00, 0xFF)  # cut out of slider thumbs (pixel 0, 0)


def mix(a, b, t):
    """Colour a blended towards b by t (0..1)."""
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))
