/*
 * A confirmation dialog built on SmallDialog with no edit. Its only addition is painting its
 * heading and question over the skin.
 */
#include "option/app/win32/dlg_restore.h"

#include "option/page_contract/win32/page_templates.h"
#include "option/skin/skin_colours.h"
#include "option/skin/win32/ui_font.h"
#include "support/lang/text_ids.h"

namespace mouse::app {

CDlgRestore::CDlgRestore(PageHost& host)
    : SmallDialog(host, PopupTemplate(),
                  SkinSet::Fixed(u"restore", u"restore_mask.bmp", u"Restore.ini"),
                  EnterKey::kDoesNothing) {}

void CDlgRestore::CreateControls(SkinBuild& build) { AddDialogButtons(build, 1, 2, 3); }

void CDlgRestore::PaintOver(HDC dc) {
  SetBkColor(dc, skin::kPanelColour);
  skin::DrawUiText(dc, {15, 24, 296, 88}, TextOf(kTextRestoreQuestion), skin::kCaptionWhite,
                   {18, 7}, DT_WORDBREAK);
  skin::DrawUiText(dc, 9, 9, TextOf(kTextResetToDefault), skin::kHeadingGrey, {18, 7});
}

}  // namespace mouse::app
