"""CDlgProgSel, the program chooser (346 x 154): the path edit with the
browse button beside it, the hint the dialog paints below, OK and Cancel."""
from skingen import icons
from skingen.layout import Control, FixedNames, Page, Painted, Rect, Reserved
from skingen.widgets import IconButton

from .common import FONT_16x6, FONT_18x7, LIGHT_TEXT, RED_TEXT
from .dialogs import chrome, close_button, mask_of, ok_cancel

SIZE = (346, 154)
EDIT = Rect(18, 44, 261, 17)


def page(kit):
    controls = [
        close_button('1', Rect(314, 6, 24, 22)),
        Control('2', 'browse', Rect(285, 41, 44, 23), IconButton(icons.folder, plate=True, size=22),
                1938),
    ] + ok_cancel('3', '4', 174, 116)
    painted = [Painted(304, FONT_18x7, RED_TEXT, at=(17, 15)),
               Painted(307, FONT_16x6, LIGHT_TEXT, box=(17, 72, 328, 108))]
    files = FixedNames('folder', 'folder_mask.bmp', 'ProgSel.ini')
    return Page('folder', 'CDlgProgSel', SIZE, files,
                chrome(*SIZE, [EDIT]), controls, painted, [Reserved(EDIT, 'the path edit')],
                keys=('1', '2', '3', '4'), mask=mask_of(*SIZE))
