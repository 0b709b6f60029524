"""CDlgRename, the profile name dialog (314 x 134): its heading, the name
edit in a well, OK, Cancel and the close button of Restore.ini."""
from skingen.layout import FixedNames, Page, Painted, Rect, Reserved

from .common import FONT_18x7, RED_TEXT
from .dialogs import SMALL_SIZE, chrome, mask_of, small_dialog_buttons

EDIT = Rect(18, 48, 278, 21)


def page(kit):
    painted = [Painted(305, FONT_18x7, RED_TEXT, at=(17, 16))]
    return Page('bar', 'CDlgRename', SMALL_SIZE, FixedNames('bar', 'bar_mask.bmp', 'Restore.ini'),
                chrome(*SMALL_SIZE, [EDIT]), small_dialog_buttons(), painted,
                [Reserved(EDIT, 'the name edit')], keys=('1', '2', '3'), mask=mask_of(*SMALL_SIZE))
