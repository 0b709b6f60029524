"""COptionDlg, the main window: 770 x 680, cut to a shape by its mask.

Three child pages cover fixed areas (the left column of tabs, the mouse
picture and the content page); the window's own controls sit around them:
the logo in the crest of the header, the settings and window buttons in the
header, the profile selector and language in the left panel, the lighting
and colour buttons in the right panel (beside the legend the window paints
at x = 599) and OK, Apply and Cancel under the tabs.
"""
from skingen import icons
from skingen.geometry import inset
from skingen.layout import Caption, Control, FixedNames, Page, Painted, Rect, Reserved
from skingen.palette import BACKGROUND, HAIRLINE, MUTED, PANEL_EDGE, RED, RED_DARK, TEXT, mix
from skingen.widgets import IconButton, LightMode, Pill, PushButton, Static, Swatch, well_plate

from .common import FONT_18x7, card

SIZE = (770, 680)
LEFT_COLUMN = Rect(21, 379, 179, 257)
PICTURE = Rect(165, 63, 401, 299)
CONTENT = Rect(209, 372, 551, 301)
STATUS = Rect.from_box(308, 252, 348, 282)

# The outline: a crest in the middle of the header, cut corners. The edges
# of the cut corners and of the crest are drawn red.
OUTLINE = [(0, 36), (28, 8), (292, 8), (304, 0), (466, 0), (478, 8), (742, 8), (770, 36),
           (770, 665), (755, 680), (15, 680), (0, 665)]
RED_EDGES = (0, 2, 3, 4, 6, 9, 11)
EDGE = (0x3A, 0x3A, 0x3A)

LEFT_PANEL = (21, 66, 158, 362)
RIGHT_PANEL = (572, 66, 760, 362)

# Legend rows the window paints at x = 599: (y, text number, colour).
LEGEND = [(98, 401, (255, 255, 255)), (120, 402, (255, 255, 255)), (142, 403, (255, 255, 255)),
          (205, 405, (255, 255, 255)), (226, 406, (255, 0, 0)), (247, 407, (255, 255, 0)),
          (268, 410, (0, 255, 0)), (290, 411, (0, 255, 255)), (312, 408, (0, 0, 255)),
          (332, 409, (255, 0, 255))]
# Colour buttons 0..6 in the order of their legend rows.
SWATCHES = [None, (255, 24, 24), (255, 222, 0), (0, 220, 60), (0, 220, 230), (30, 90, 255),
            (240, 40, 240)]


def _heading(c, w, h):
    c.fill((w / 2 - 12, h - 2, w / 2 + 12, h), RED)


def _logo(kit):
    big = kit.font(30, 0)
    small = kit.font(11, 0)

    def draw(c, w, h):
        word = 'TALVO'
        spacing = 3
        widths = [big.measure(ch) for ch in word]
        total = sum(widths) + spacing * (len(word) - 1)
        mark = 14
        x = (w - total - mark - 8) / 2
        # the mark: two red slashes
        for i, colour in enumerate((RED, mix(RED, BACKGROUND, 0.45))):
            dx = x + i * 6
            c.polygon([(dx + 5, 11), (dx + 9, 11), (dx + 4, 31), (dx, 31)], fill=colour)
        x += mark + 8
        for ch, cw in zip(word, widths):
            c.text(x, 3, ch, big, TEXT)
            x += cw + spacing
        tag = 'GAMING MOUSE'
        tw = sum(small.measure(ch) for ch in tag) + 2 * (len(tag) - 1)
        tx = (w - tw) / 2 + 11
        for ch in tag:
            c.text(tx, 32, ch, small, MUTED)
            tx += small.measure(ch) + 2
    return draw


def _backdrop(c):
    w, h = SIZE
    inner = inset(OUTLINE, 1)
    c.polygon(OUTLINE, fill=EDGE)
    c.polygon(inner, fill=BACKGROUND)
    # header: a soft band, lighter towards the crest
    c.gradient((1, 1, w - 1, 58), (0x2B, 0x2B, 0x2B), BACKGROUND)
    c.glow((300, -16, 470, 18), RED_DARK, 24, 0.45, ellipse=True)
    c.hline(28, 742, 57, HAIRLINE)
    c.gradient((230, 57, 385, 58), HAIRLINE, RED, horizontal=True)
    c.gradient((385, 57, 540, 58), RED, HAIRLINE, horizontal=True)
    # the edge: red on the cut corners and around the crest
    c.band(OUTLINE, inner, RED_EDGES, RED)
    # panels beside the mouse picture, frames around the page areas
    card(c, LEFT_PANEL)
    card(c, RIGHT_PANEL)
    for area in (LEFT_COLUMN, PICTURE, CONTENT):
        c.frame(area.grown(1).box, PANEL_EDGE)
    c.fill((CONTENT.x - 1, CONTENT.y - 1, CONTENT.x + 60, CONTENT.y), RED)
    c.fill((LEFT_COLUMN.x - 1, LEFT_COLUMN.y - 1, LEFT_COLUMN.x + 40, LEFT_COLUMN.y), RED)


def _mask(mask):
    mask.polygon(OUTLINE, fill=(0, 0, 0))


def page(kit):
    button = PushButton()
    controls = [
        Control('0', 'logo', Rect(300, 6, 170, 46), Static(_logo(kit))),
        Control('21', 'settings', Rect(40, 20, 116, 28), PushButton(icons.gear),
                1900, Caption(420, FONT_18x7)),
        Control('1', 'minimise', Rect(686, 20, 28, 26), IconButton(icons.minimise, size=22),
                1901),
        Control('2', 'close', Rect(716, 20, 28, 26), IconButton(icons.close, danger=True, size=22),
                1902),
        # left panel: profile selector and profile commands
        Control('19', 'profile caption', Rect(21, 70, 137, 22), Static(_heading), '',
                Caption(1187, FONT_18x7)),
        Control('7', 'previous profile', Rect(25, 100, 24, 30),
                IconButton(lambda c, b, col: icons.chevron(c, b, col, 'left'), plate=True),
                1903),
        Control('6', 'profile', Rect(51, 100, 77, 30), Static(well_plate), '',
                Caption('Profile 1/5', FONT_18x7)),
        Control('8', 'next profile', Rect(130, 100, 24, 30),
                IconButton(lambda c, b, col: icons.chevron(c, b, col, 'right'), plate=True),
                1904),
        Control('9', 'link game', Rect(25, 144, 129, 28), PushButton(icons.gamepad),
                1905, Caption(105, FONT_18x7)),
        Control('10', 'rename', Rect(25, 176, 129, 28), PushButton(icons.pencil),
                1906, Caption(108, FONT_18x7)),
        Control('11', 'import', Rect(25, 208, 129, 28),
                PushButton(lambda c, b, col: icons.tray_arrow(c, b, col, True)),
                1907, Caption(106, FONT_18x7)),
        Control('12', 'export', Rect(25, 240, 129, 28),
                PushButton(lambda c, b, col: icons.tray_arrow(c, b, col, False)),
                1908, Caption(107, FONT_18x7)),
        Control('18', 'language caption', Rect(21, 292, 137, 22), Static(_heading), '',
                Caption(1186, FONT_18x7)),
        Control('20', 'language', Rect(64, 322, 51, 24), Pill(), 1939,
                Caption('EN', FONT_18x7)),
        # right panel: lighting and colour
        Control('22', 'lighting caption', Rect(572, 70, 188, 22), Static(_heading), '',
                Caption(400, FONT_18x7)),
        Control('26', 'colour caption', Rect(572, 176, 188, 22), Static(_heading), '',
                Caption(404, FONT_18x7)),
        # OK, Apply and Cancel under the tabs, each as wide as its longest
        # caption in any language needs
        Control('3', 'ok', Rect(21, 644, 31, 28), PushButton(primary=True),
                1909, Caption(117, FONT_18x7)),
        Control('4', 'apply', Rect(57, 644, 60, 28), button, 1910,
                Caption(118, FONT_18x7)),
        Control('5', 'cancel', Rect(122, 644, 78, 28), button, 1902,
                Caption(119, FONT_18x7)),
    ]
    for key, (row, mode) in zip(('23', '24', '25'),
                                zip((98, 120, 142), ('steady', 'breathing', 'off'))):
        controls.append(Control(key, f'lighting {mode}', Rect(574, row, 22, 19), LightMode(mode),
                                ''))
    colour_rows = [y for y, _, _ in LEGEND[3:]]
    for index, (row, colour) in enumerate(zip(colour_rows, SWATCHES)):
        controls.append(Control(str(27 + index), f'colour {index}', Rect(574, row, 22, 19),
                                Swatch(colour), ''))
    # the legend ends at the right panel's edge
    painted = [Painted(text, FONT_18x7, colour, at=(599, y), room=RIGHT_PANEL[2] - 599 - 6)
               for y, text, colour in LEGEND]
    reserved = [Reserved(LEFT_COLUMN, 'the tab bars'), Reserved(PICTURE, 'the mouse picture'),
                Reserved(CONTENT, 'the content pages'), Reserved(STATUS, 'the status area')]
    keys = tuple(str(k) for k in list(range(0, 13)) + list(range(18, 34)))
    return Page('main', 'COptionDlg', SIZE, FixedNames('main', 'main_mask.bmp', 'skin_main.ini'),
                _backdrop, controls, painted, reserved, keys, _mask)
