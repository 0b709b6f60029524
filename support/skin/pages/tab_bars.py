"""The two tab bars of the left column (179 x 257): CDlgSetPage with tabs
0..3 while no button slot is chosen, CDlgSetButtonPage with tabs 0..7 once
one is. The first four tabs sit at the same places in both, so choosing a
slot only adds the four chooser tabs below a divider."""
from skingen import icons
from skingen.layout import Caption, Control, FixedNames, Page, Rect
from skingen.palette import BACKGROUND, HAIRLINE, MUTED, RED, TEXT_DIM, mix
from skingen.widgets import Tab

SIZE = (179, 257)
TAB_H = 28
FONT = (18, 7)
TOPS = [0, 31, 62, 93, 136, 167, 198, 229]
TEXTS = [412, 413, 414, 415, 416, 417, 418, 419]
TIPS = [1911, 1912, 1913, 1914, 1915, 1916, 1917, 1918]
ICONS = [
    icons.home,
    lambda c, b, col: icons.gauge(c, b, col, RED),
    icons.pointer,
    lambda c, b, col: icons.mouse(c, b, col),
    lambda c, b, col: icons.mouse(c, b, col, RED),
    icons.keycap,
    lambda c, b, col: icons.macro(c, b, col, RED),
    icons.grid,
]


def _divider(c, y):
    """Between the general tabs and the chooser tabs of a chosen slot."""
    c.hline(10, 169, y, HAIRLINE)
    c.fill((10, y - 1, 34, y + 1), RED)


def _hint(c):
    """Where the chooser tabs will appear: a mouse with a pointer on its
    left button, pointing up at the mouse picture."""
    top = 121
    c.rounded((0, top + 8, 179, 257), 6, outline=mix(HAIRLINE, BACKGROUND, -0.2), width=1)
    icons.mouse(c, (62, top + 28, 118, top + 92), mix(MUTED, BACKGROUND, 0.2), RED)
    icons.pointer(c, (94, top + 44, 120, top + 70), TEXT_DIM)


def _backdrop_with(extra):
    def draw(c):
        c.fill((0, 0, *SIZE), BACKGROUND)
        extra(c)
    return draw


def _tabs(count):
    return [
        Control(str(i + 1), f'tab {i}', Rect(0, TOPS[i], SIZE[0], TAB_H), Tab(ICONS[i]), TIPS[i],
                Caption(TEXTS[i], FONT, 'left')) for i in range(count)
    ]


def no_button_page(kit):
    return Page('no_button_tab', 'CDlgSetPage', SIZE,
                FixedNames('no_button_tab', 'tab_mask.bmp', 'skin_set_tab.ini'),
                _backdrop_with(_hint), _tabs(4), keys=('1', '2', '3', '4'))


def button_page(kit):
    return Page('button_tab', 'CDlgSetButtonPage', SIZE,
                FixedNames('button_tab', 'tab_mask.bmp', 'skin_set_button_tab.ini'),
                _backdrop_with(lambda c: _divider(c, 128)), _tabs(8),
                keys=tuple(str(k) for k in range(1, 9)))

