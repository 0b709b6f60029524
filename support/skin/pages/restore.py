"""CDlgRestore, the confirmation before a reset (314 x 134): the heading and
the question the dialog paints, OK, Cancel and the close button of
Restore.ini (the same buttons as the rename dialog)."""
from skingen.layout import FixedNames, Page, Painted

from .common import FONT_18x7, GREY_TEXT, LIGHT_TEXT
from .dialogs import SMALL_SIZE, chrome, mask_of, small_dialog_buttons


def page(kit):
    painted = [Painted(903, FONT_18x7, GREY_TEXT, at=(9, 9)),
               Painted(802, FONT_18x7, LIGHT_TEXT, box=(15, 24, 296, 88))]
    return Page('restore', 'CDlgRestore', SMALL_SIZE,
                FixedNames('restore', 'restore_mask.bmp', 'Restore.ini'), chrome(*SMALL_SIZE),
                small_dialog_buttons(), painted, keys=('1', '2', '3'), mask=mask_of(*SMALL_SIZE))
