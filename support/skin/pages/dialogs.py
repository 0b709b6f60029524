"""Pieces of the three small pop-up windows: chrome, edit wells and the
buttons that the rename and restore dialogs share through Restore.ini."""
from skingen import icons
from skingen.layout import Caption, Control, Rect
from skingen.widgets import IconButton, PushButton

from .common import FONT_18x7, chamfered, dialog_chrome, well_frame

CUT = 8


def mask_of(width, height):
    points = chamfered(width, height, CUT)

    def draw(mask):
        mask.polygon(points, fill=(0, 0, 0))
    return draw


def chrome(width, height, wells=()):
    def draw(c):
        dialog_chrome(c, width, height, CUT)
        for rect in wells:
            well_frame(c, rect, (0, 0, 0))
    return draw


def close_button(key, rect):
    return Control(key, 'close', rect, IconButton(icons.close, danger=True, size=20), 1937)


def ok_cancel(ok_key, cancel_key, x, y):
    return [
        Control(ok_key, 'ok', Rect(x, y, 70, 28), PushButton(primary=True), '',
                Caption(702, FONT_18x7)),
        Control(cancel_key, 'cancel', Rect(x + 76, y, 82, 28), PushButton(), '',
                Caption(703, FONT_18x7)),
    ]


# Restore.ini serves both the rename and the restore dialog: one set of
# buttons for windows of the same size.
SMALL_SIZE = (314, 134)


def small_dialog_buttons():
    return ok_cancel('1', '2', 142, 96) + [close_button('3', Rect(284, 2, 24, 20))]
