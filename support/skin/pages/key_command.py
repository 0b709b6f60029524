"""CDlgKeyCommand, the keystroke page (551 x 301): the modifier toggles in
the card the page paints (8, 10)-(297, 59) with their labels, the key name
display, the capture and reset buttons; a keyboard drawn on the right."""
from skingen import icons
from skingen.layout import Caption, Control, FixedNames, Page, Painted, Rect
from skingen.palette import (BACKGROUND, DEEP, PANEL, PANEL_EDGE, RAISED_EDGE, RED, RED_DARK,
                             mix)
from skingen.widgets import CheckBox, PushButton, Static

from .common import CONTENT_SIZE, FONT_17x6, FONT_18x7, GREY_TEXT, LIGHT_TEXT

LABELS = [(602, 28), (603, 83), (604, 131), (605, 185), (606, 227)]
PAINTED_CARD = (8, 10, 297, 59)


def _key_display(c, w, h):
    c.rounded((0, 0, w, h), 6, fill=DEEP, outline=PANEL_EDGE)
    c.rounded((4, 4, w - 4, h - 4), 4, outline=mix(PANEL_EDGE, BACKGROUND, 0.4))
    icons.keycap(c, (10, (h - 26) / 2, 36, (h + 26) / 2), mix(RAISED_EDGE, BACKGROUND, 0.1))


def _keyboard(c, x0, y0, width):
    """A compact keyboard across the page, the left Control key lit."""
    rows = [[1] * 13 + [2], [1.5] + [1] * 12 + [1.5], [1.75] + [1] * 11 + [2.25],
            [2.25] + [1] * 10 + [2.75], [1.25, 1.25, 1.25, 6.25, 1.25, 1.25, 1.25, 1.25]]
    gap, height = 4, 17
    unit = (width - gap * 14) / 15 + gap
    lit = (4, 0)
    for r, row in enumerate(rows):
        x = x0
        y = y0 + r * (height + gap)
        for k, size in enumerate(row):
            w = unit * size - gap
            box = (x, y, x + w, y + height)
            if (r, k) == lit:
                c.glow(box, RED, 6, 0.45, radius=4)
                c.rounded(box, 3, fill=RED_DARK, outline=RED)
            else:
                c.rounded(box, 3, fill=PANEL, outline=mix(PANEL_EDGE, BACKGROUND, 0.25))
            x += unit * size


def _backdrop(c):
    c.fill((0, 0, *CONTENT_SIZE), BACKGROUND)
    x0, y0, x1, y1 = PAINTED_CARD
    c.rounded((x0 - 2, y0 - 2, x1 + 2, y1 + 2), 5, outline=PANEL_EDGE)
    c.fill((x0 + 8, y0 - 2, x0 + 32, y0), RED)
    _keyboard(c, 8, 190, 535)


def page(kit):
    controls = []
    for i, (text, x) in enumerate(LABELS):
        controls.append(Control(str(i + 1), f'modifier {text - 602}', Rect(x - 17, 40, 14, 14),
                                CheckBox(), ''))
    controls += [
        Control('6', 'key name', Rect(8, 76, 535, 52), Static(_key_display), '',
                Caption('Left Control', FONT_18x7)),
        Control('7', 'capture', Rect(8, 140, 160, 30), PushButton(icons.keycap),
                1926, Caption(108, FONT_18x7)),
        Control('8', 'reset', Rect(176, 140, 170, 30), PushButton(icons.restore),
                1927, Caption(903, FONT_18x7)),
    ]
    painted = [Painted(601, FONT_18x7, GREY_TEXT, at=(15, 16))]
    painted += [Painted(text, FONT_17x6, LIGHT_TEXT, at=(x, 38)) for text, x in LABELS]
    return Page('key_shortcut', 'CDlgKeyCommand', CONTENT_SIZE,
                FixedNames('key_shortcut', 'page_mask.bmp', 'KeyCom.ini'), _backdrop, controls,
                painted, keys=tuple(str(k) for k in range(1, 9)))
