"""CSensExDlg, the sensitivity and speed page (551 x 301, pictures named in
its "SCREEN" section): the X and Y sensitivity sliders joined by the link
toggle, four CPI level rows, the polling rate choices and the rapid-fire
speed slider. The page paints its headings, axis names, the polling rates
and the speed marks itself; the controls leave those places free."""
from skingen import icons
from skingen.layout import Control, Page, Painted, Rect, ScreenNames
from skingen.palette import BACKGROUND, HAIRLINE, PANEL_EDGE, RED, mix
from skingen.widgets import DpiRow, IconButton, Radio, SliderTrack

from .common import CONTENT_SIZE, FONT_17x6, GREY_TEXT, WHITE_TEXT

X_SLIDER = Rect(132, 11, 280, 20)
Y_SLIDER = Rect(132, 34, 280, 20)
ROW_TOPS = [64, 101, 138, 175]
CPI_PER_UNIT = 90


def _cpi_ticks():
    minor = tuple(c / CPI_PER_UNIT for c in range(500, 5001, 500))
    major = tuple(c / CPI_PER_UNIT for c in range(1000, 5001, 1000))
    return minor, major


def _backdrop(c):
    c.fill((0, 0, *CONTENT_SIZE), BACKGROUND)
    # the bracket that joins the two sliders to the link toggle
    colour = mix(PANEL_EDGE, BACKGROUND, -0.1)
    right = X_SLIDER.right
    c.hline(right, right + 7, 18, colour)
    c.hline(right, right + 7, 46, colour)
    c.vline(right + 6, 18, 47, colour)
    c.hline(right + 6, 424, 32, colour)
    for y in (60, 215, 250):
        c.hline(0, 520, y, HAIRLINE)
    c.fill((0, 60, 24, 61), RED)
    c.fill((0, 215, 24, 216), RED)
    c.fill((0, 250, 24, 251), RED)


class LinkToggle(IconButton):
    """The link between the X and Y sliders: apart at rest, joined on red
    while the axes are linked (its checked state shows the down picture)."""

    def __init__(self):
        super().__init__(None, plate=True, size=24)

    def paint(self, c, w, h, state):
        joined = state == 'down'
        self.icon = lambda cv, box, colour: icons.link(cv, box, colour, joined=joined)
        super().paint(c, w, h, state)


def page(kit):
    minor, major = _cpi_ticks()
    unit_font = kit.font(16, 6)
    link = LinkToggle()
    controls = [
        Control('2', 'link xy', Rect(424, 19, 26, 26), link, 1919),
        Control('3', 'x sensitivity', X_SLIDER,
                SliderTrack(1, 11, tuple(range(1, 12)), (1, 6, 11), 'down', sample=6), ''),
        Control('4', 'y sensitivity', Y_SLIDER,
                SliderTrack(1, 11, tuple(range(1, 12)), (1, 6, 11), 'up', sample=6), ''),
    ]
    for k, top in enumerate(ROW_TOPS):
        row = DpiRow(4, 56, minor, major, unit_font, sample=(9, 18, 36, 56)[k], name=1406 + k,
                     current=k == 1)
        controls.append(Control(str(5 + k), f'cpi level {k + 1}', Rect(0, top, 500, 36), row, ''))
    rates = ['125', '250', '500', '1000']
    for i, rate in enumerate(rates):
        controls.append(Control(str(10 + i), f'polling {rate}', Rect(107 + 77 * i, 224, 16, 16),
                                Radio(), 1920 + i))
    controls.append(Control('14', 'rapid fire speed', Rect(110, 257, 268, 20),
                            SliderTrack(2, 255, (2, 128.5, 255), (2, 128.5, 255), 'down',
                                        sample=128), ''))
    painted = [
        Painted(1402, FONT_17x6, GREY_TEXT, at=(4, 21)),
        Painted(1403, FONT_17x6, GREY_TEXT, at=(95, 10)),
        Painted(1404, FONT_17x6, GREY_TEXT, at=(95, 38)),
        Painted(1405, FONT_17x6, WHITE_TEXT, at=(455, 24)),
        Painted(1410, FONT_17x6, GREY_TEXT, at=(4, 225)),
        Painted(1411, FONT_17x6, WHITE_TEXT, at=(127, 224)),
        Painted(1412, FONT_17x6, WHITE_TEXT, at=(204, 224)),
        Painted(1413, FONT_17x6, WHITE_TEXT, at=(281, 224)),
        Painted(1414, FONT_17x6, WHITE_TEXT, at=(358, 224)),
        Painted(1415, FONT_17x6, GREY_TEXT, at=(4, 259)),
        Painted(1416, FONT_17x6, GREY_TEXT, at=(110, 278)),
        Painted(1417, FONT_17x6, GREY_TEXT, at=(230, 278)),
        Painted(1418, FONT_17x6, GREY_TEXT, at=(350, 278)),
    ]
    keys = ('2', '3', '4', '5', '6', '7', '8', '10', '11', '12', '13', '14')
    return Page('speed', 'CSensExDlg', CONTENT_SIZE,
                ScreenNames('skin_speed_page.ini', 'page_mask.bmp', 'speed'), _backdrop, controls,
                painted, keys=keys)
