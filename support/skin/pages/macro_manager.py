"""CMacroManager (551 x 301, pictures named in its "SCREEN" section): the
macro list with New and Delete under it, the event list with the record
delays and repeat toggles and the play count box under it, and the record
and delete-event buttons beside it. Lists and the count box sit in frames
drawn just outside their rectangles."""
from skingen import icons
from skingen.layout import Caption, Control, ListEntries, Page, Painted, Rect, ScreenNames
from skingen.palette import BACKGROUND, PANEL_EDGE, RED, TEXT_DIM, mix
from skingen.widgets import CheckBox, PushButton, Widget

from .common import (CONTENT_SIZE, FONT_16x6, FONT_17x6, GREY_TEXT, WHITE_TEXT, card, heading_mark,
                     well_frame)

MACRO_LIST = Rect(14, 32, 160, 222)
EVENT_LIST = Rect(193, 32, 200, 222)
COUNT_BOX = Rect(388, 267, 36, 20)
HINT_CARD = (410, 118, 538, 254)
# An event line's text: inside the list, right of the 5-pixel margin and the
# 20 pixels of its icon, left of the 13-pixel scroll bar, a few pixels spare.
EVENT_TEXT_ROOM = EVENT_LIST.w - 5 - 20 - 13 - 3
# The key names of the language modules are texts 2000 + the key's usage;
# the mouse buttons are the usages 0xF1..0xF5, shown with the word for
# down (text 210) or up (211).
KEY_NAMES = range(2000, 2256)
MOUSE_BUTTON_NAMES = range(2000 + 0xF1, 2000 + 0xF6)


class Framed(Widget):
    """A window that covers its rectangle (a list, the count box): the
    picture gives it a recessed frame and its own background colour."""
    reacts = False

    def __init__(self, fill=BACKGROUND):
        self.fill = fill

    def paint(self, c, w, h, state):
        c.fill((0, 0, w, h), self.fill)

    def decorate(self, c, rect):
        well_frame(c, rect, self.fill)


def _record_icon(c, box, colour):
    icons.dot(c, box, RED if colour != TEXT_DIM else mix(RED, BACKGROUND, 0.2), 0.62)


def _hint(c):
    """The event list has a menu: a mouse with its right button lit beside
    a small menu."""
    card(c, HINT_CARD)
    x0, y0, x1, y1 = HINT_CARD
    icons.mouse(c, (x0 + 8, y0 + 30, x0 + 64, y0 + 100), mix(PANEL_EDGE, BACKGROUND, -0.5),
                mix(RED, BACKGROUND, 0.2), side=1)
    menu = (x0 + 66, y0 + 40, x1 - 14, y0 + 112)
    c.rounded(menu, 3, fill=BACKGROUND, outline=RED)
    for k in range(5):
        y = menu[1] + 8 + k * 13
        if k == 1:
            c.fill((menu[0] + 3, y - 4, menu[2] - 3, y + 6), mix(RED, BACKGROUND, 0.15))
        c.hline(menu[0] + 8, menu[2] - 10 - (k % 2) * 8, y, TEXT_DIM if k == 1 else
                mix(TEXT_DIM, BACKGROUND, 0.5))


def _backdrop(c):
    c.fill((0, 0, *CONTENT_SIZE), BACKGROUND)
    heading_mark(c, 14, 12)
    heading_mark(c, 193, 12)
    _hint(c)


def page(kit):
    controls = [
        Control('1', 'new macro', Rect(14, 264, 78, 28), PushButton(), 1928,
                Caption(208, (18, 7))),
        Control('2', 'delete macro', Rect(96, 264, 78, 28), PushButton(),
                1929, Caption(209, (18, 7))),
        Control('3', 'record delays', Rect(190, 270, 14, 14), CheckBox(),
                1930),
        Control('4', 'repeat', Rect(368, 270, 14, 14), CheckBox(),
                1931),
        Control('5', 'record', Rect(410, 32, 128, 36), PushButton(_record_icon),
                1932, Caption(204, FONT_17x6)),
        Control('6', 'delete event', Rect(410, 74, 128, 30), PushButton(icons.trash),
                1933, Caption(209, FONT_17x6)),
        Control('7', 'macro list', MACRO_LIST, Framed(), ''),
        Control('8', 'event list', EVENT_LIST, Framed(), ''),
        Control('9', 'play count', COUNT_BOX, Framed((0xE5, 0xE5, 0xE5)), 1934),
    ]
    painted = [
        Painted(202, FONT_17x6, GREY_TEXT, at=(14, 12)),
        Painted(203, FONT_17x6, GREY_TEXT, at=(193, 12)),
        Painted(206, FONT_16x6, WHITE_TEXT, at=(206, 269)),
        Painted(207, FONT_16x6, WHITE_TEXT, at=(295, 269)),
    ]
    names = [n for n in KEY_NAMES if n in kit.texts]
    lines = names + [(n, word) for n in MOUSE_BUTTON_NAMES for word in (210, 211)]
    entries = [ListEntries('the event list', tuple(lines), EVENT_TEXT_ROOM)]
    return Page('macro', 'CMacroManager', CONTENT_SIZE,
                ScreenNames('macro_manager.ini', 'page_mask.bmp', 'macro'), _backdrop, controls,
                painted, keys=tuple(str(k) for k in range(1, 10)), entries=entries)

