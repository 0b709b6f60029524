"""CSystemExDlg, the Windows pointer page (551 x 301, pictures named in its
"SCREEN" section): one card per setting with its heading (painted by the
page) above its slider; the acceleration and one-screen toggles sit beside
the pointer speed and wheel scroll sliders, left of their painted labels."""
from skingen.layout import Control, Page, Painted, Rect, ScreenNames
from skingen.palette import BACKGROUND
from skingen.widgets import CheckBox, SliderTrack

from .common import CONTENT_SIZE, FONT_17x6, GREY_TEXT, WHITE_TEXT, card

CARDS = [(4, 4, 547, 60), (4, 71, 547, 127), (4, 134, 547, 190), (4, 200, 547, 256)]


def _backdrop(c):
    c.fill((0, 0, *CONTENT_SIZE), BACKGROUND)
    for box in CARDS:
        card(c, box)


def _steps(low, high, step=1):
    return tuple(range(low, high + 1, step))


def page(kit):
    controls = [
        Control('2', 'acceleration', Rect(313, 99, 15, 15), CheckBox(),
                1924),
        Control('4', 'one screen', Rect(313, 229, 15, 15), CheckBox(),
                1925),
        Control('5', 'double click speed', Rect(13, 32, 280, 20),
                SliderTrack(0, 700, _steps(0, 700, 100), (0, 700), sample=400), ''),
        Control('6', 'pointer speed', Rect(13, 100, 280, 20),
                SliderTrack(1, 8, _steps(1, 8), (1, 8), sample=4), ''),
        Control('7', 'tilt speed', Rect(13, 163, 280, 20),
                SliderTrack(1, 8, _steps(1, 8), (1, 8), sample=3), ''),
        Control('8', 'scroll speed', Rect(13, 229, 280, 20),
                SliderTrack(1, 8, _steps(1, 8), (1, 8), sample=3), ''),
    ]
    painted = [
        Painted(1502, FONT_17x6, GREY_TEXT, at=(13, 10)),
        Painted(1503, FONT_17x6, GREY_TEXT, at=(13, 78)),
        Painted(1505, FONT_17x6, GREY_TEXT, at=(13, 141)),
        Painted(1506, FONT_17x6, GREY_TEXT, at=(13, 207)),
        Painted(1504, FONT_17x6, WHITE_TEXT, at=(331, 98)),
        Painted(1507, FONT_17x6, WHITE_TEXT, at=(331, 228)),
    ]
    return Page('system', 'CSystemExDlg', CONTENT_SIZE,
                ScreenNames('skin_system_page.ini', 'page_mask.bmp', 'system'), _backdrop, controls,
                painted, keys=('2', '4', '5', '6', '7', '8'))
