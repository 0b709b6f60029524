"""The two list choosers share their list rectangles and heading points:
mouse functions (five lists) and more functions (four)."""
from skingen.layout import Painted, Rect, Reserved

from .common import FONT_17x6, GREY_TEXT, heading_mark, well_frame

LISTS = [((11, 27, 164, 140), (17, 10)), ((11, 169, 164, 282), (17, 153)),
         ((193, 27, 346, 140), (199, 10)), ((193, 169, 346, 282), (199, 153)),
         ((376, 27, 530, 140), (381, 10))]


# An entry's room: the list less its scroll bar and margins.
ENTRY_ROOM = 132


def list_areas(headings, entries):
    """Reserved list rectangles and painted headings for the first
    len(headings) lists; entries: each list's text numbers, which must fit
    its width in every language."""
    reserved, painted = [], []
    for (box, at), text, items in zip(LISTS, headings, entries):
        rect = Rect.from_box(*box)
        reserved.append(Reserved(rect, f'list {len(reserved) + 1}', tuple(items), ENTRY_ROOM))
        painted.append(Painted(text, FONT_17x6, GREY_TEXT, at=at, room=rect.w))
    return reserved, painted


def draw_lists(c, count):
    for box, (x, y) in LISTS[:count]:
        well_frame(c, Rect.from_box(*box))
        heading_mark(c, x, y)
