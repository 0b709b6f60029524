"""CDlgSetting, the information and maintenance page (551 x 301): the
version card, the factory settings card with the restore button under its
explanation, and the line with the button that opens the web page."""
from skingen import icons
from skingen.layout import Caption, Control, FixedNames, Page, Painted, Rect
from skingen.palette import BACKGROUND, PANEL, RED, RED_DARK, mix
from skingen.widgets import IconButton, PushButton

from .common import CONTENT_SIZE, FONT_16x6, FONT_17x7, FONT_18x7, GREY_TEXT, LIGHT_TEXT, card

INFO_CARD = (4, 4, 330, 62)
RESTORE_CARD = (4, 92, 440, 212)
WEB_CARD = (4, 230, 440, 282)


def _backdrop(c):
    c.fill((0, 0, *CONTENT_SIZE), BACKGROUND)
    card(c, INFO_CARD)
    card(c, RESTORE_CARD, accent=True)
    card(c, WEB_CARD)
    icons.warning(c, (24, 106, 60, 142), mix(RED, RED_DARK, 0.2), PANEL)
    # the brand mark, large and faint, in the free corner
    for i, colour in enumerate((mix(BACKGROUND, RED, 0.22), mix(BACKGROUND, RED, 0.1))):
        x = 470 + i * 26
        c.polygon([(x + 22, 110), (x + 40, 110), (x + 18, 200), (x, 200)], fill=colour)


def page(kit):
    controls = [
        Control('1', 'web page', Rect(246, 240, 44, 30),
                IconButton(lambda c, b, col: _web_icon(c, b, col), plate=True),
                1935),
        Control('2', 'restore', Rect(76, 170, 150, 30), PushButton(icons.restore),
                1936, Caption(1110, FONT_18x7)),
    ]
    painted = [
        Painted('1.1', FONT_16x6, LIGHT_TEXT, at=(170, 12)),
        Painted('1.0', FONT_16x6, LIGHT_TEXT, at=(170, 25)),
        Painted('QM-4821-BK', FONT_16x6, LIGHT_TEXT, at=(170, 38)),
        Painted(1109, FONT_16x6, LIGHT_TEXT, at=(16, 244)),
        Painted(1107, FONT_16x6, LIGHT_TEXT, box=(76, 126, 422, 161)),
        Painted(1103, FONT_17x7, GREY_TEXT, at=(16, 10)),
        Painted(1104, FONT_17x7, GREY_TEXT, at=(16, 23)),
        Painted(1105, FONT_17x7, GREY_TEXT, at=(16, 36)),
        Painted(1106, FONT_17x7, GREY_TEXT, at=(76, 106)),
    ]
    return Page('settings', 'CDlgSetting', CONTENT_SIZE,
                FixedNames('Settings', 'page_mask.bmp', 'Setting.ini'), _backdrop, controls,
                painted,
                keys=('1', '2'))


def _web_icon(c, box, colour):
    x0, y0, x1, y1 = box
    icons.globe(c, (x0 - 5, y0, x1 - 5, y1), colour)
    icons.arrow_out(c, (x0 + 9, y0 - 4, x1 + 9, y1 - 4), colour)
