"""CDlgKeyFunc, the more functions chooser (551 x 301): four lists in
frames on the list rectangles, headings painted by the page. Its ini file
is opened but no key is read, so it holds an empty control list."""
from skingen import icons
from skingen.layout import FixedNames, Page
from skingen.palette import BACKGROUND, PANEL_EDGE, RED, RED_DEEP, mix

from .common import CONTENT_SIZE
from .function_lists import draw_lists, list_areas


def _backdrop(c):
    c.fill((0, 0, *CONTENT_SIZE), BACKGROUND)
    draw_lists(c, 4)
    # the free column: the grid of more functions, one of them lit
    c.glow((410, 90, 500, 180), RED_DEEP, 20, 0.5, ellipse=True)
    size, gap = 34, 8
    for r in range(3):
        for k in range(3):
            x = 392 + k * (size + gap)
            y = 76 + r * (size + gap)
            lit = (r, k) == (1, 1)
            c.rounded((x, y, x + size, y + size), 6,
                      fill=mix(BACKGROUND, RED, 0.55) if lit else mix(BACKGROUND, PANEL_EDGE, 0.5),
                      outline=RED if lit else mix(PANEL_EDGE, BACKGROUND, -0.1))
    icons.gamepad(c, (392, 76, 426, 110), mix(PANEL_EDGE, BACKGROUND, -0.6))
    icons.globe(c, (434, 76, 468, 110), mix(PANEL_EDGE, BACKGROUND, -0.6))
    icons.folder(c, (476, 76, 510, 110), mix(PANEL_EDGE, BACKGROUND, -0.6))
    icons.keycap(c, (392, 118, 426, 152), mix(PANEL_EDGE, BACKGROUND, -0.6))
    icons.triangle(c, (434, 118, 468, 152), (0xF0, 0xF0, 0xF0), 'right')
    icons.pointer(c, (476, 118, 510, 152), mix(PANEL_EDGE, BACKGROUND, -0.6))
    icons.clock(c, (392, 160, 426, 194), mix(PANEL_EDGE, BACKGROUND, -0.6))
    icons.pencil(c, (434, 160, 468, 194), mix(PANEL_EDGE, BACKGROUND, -0.6))
    icons.home(c, (476, 160, 510, 194), mix(PANEL_EDGE, BACKGROUND, -0.6))


def page(kit):
    entries = [list(range(1303, 1310)) + [1329, 1330], range(1311, 1320), range(1321, 1329),
               [1337, 1338, 1339] + list(range(1332, 1337))]
    reserved, painted = list_areas([1302, 1310, 1320, 1331], entries)
    return Page('FUNCTIONS', 'CDlgKeyFunc', CONTENT_SIZE,
                FixedNames('FUNCTIONS', 'page_mask.bmp', 'keyfunc.ini'), _backdrop, [], painted,
                reserved)
