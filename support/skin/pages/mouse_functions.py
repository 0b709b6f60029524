"""CDlgMouseFunc, the mouse functions chooser (551 x 301, no ini file): five
lists in frames that sit on the list rectangles, their headings painted by
the page above them."""
from skingen import icons
from skingen.layout import FixedNames, Page
from skingen.palette import BACKGROUND, PANEL_EDGE, RED, RED_DEEP, mix

from .common import CONTENT_SIZE
from .function_lists import draw_lists, list_areas


def _backdrop(c):
    c.fill((0, 0, *CONTENT_SIZE), BACKGROUND)
    draw_lists(c, 5)
    # the free corner: a mouse with its left button lit
    c.glow((418, 176, 490, 276), RED_DEEP, 18, 0.6, ellipse=True)
    icons.mouse(c, (404, 168, 504, 284), mix(PANEL_EDGE, BACKGROUND, -0.35),
                mix(RED, BACKGROUND, 0.35), width=2.2)


def page(kit):
    entries = [[1203, 1204, 1205, 1206, 1207, 1208, 1210, 1226], range(1212, 1216),
               range(1217, 1220), range(1221, 1224), [1225]]
    reserved, painted = list_areas([1202, 1211, 1216, 1220, 1224], entries)
    return Page('mouse_functions', 'CDlgMouseFunc', CONTENT_SIZE,
                FixedNames('mouse_functions', 'page_mask.bmp'), _backdrop, [], painted, reserved)
