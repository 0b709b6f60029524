/*
 * A rename dialog built on SmallDialog. The edit starts with NameText and is limited to MaxLength,
 * and OK copies the edit's text back into NameText as typed.
 */
#include "option/app/win32/dlg_rename.h"

#include "framework/text.h"
#include "option/page_contract/win32/page_templates.h"
#include "option/skin/skin_colours.h"
#include "option/skin/win32/ui_font.h"
#include "settings/win32/wide.h"
#include "support/lang/text_ids.h"

namespace mouse::app {

CDlgRename::CDlgRename(PageHost& host)
    : SmallDialog(host, PopupWithEditTemplate(kEditId),
                  SkinSet::Fixed(u"bar", u"bar_mask.bmp", u"Restore.ini"), EnterKey::kConfirms) {}

void CDlgRename::CreateControls(SkinBuild& build) { AddDialogButtons(build, 1, 2, 3); }

bool CDlgRename::OnInitDialog() {
  AttachEdit(kEditId, {18, 48, 296, 69}, MaxLength, NameText);
  return false;  // the focus is set
}

void CDlgRename::PaintOver(HDC dc) {
  SetBkColor(dc, skin::kPanelColour);
  skin::DrawUiText(dc, 17, 16, TextOf(kTextRenameTitle), skin::kAccentRed, {18, 7});
}

void CDlgRename::OnOK() {
  // There is no trimming here; RenameProfile trims and rejects an empty or unchanged name. A
  // cancel leaves NameText as the caller set it.
  NameText = std::u16string(win32::Utf16(framework::WindowText(EditWindow())));
  EndDialog(IDOK);
}

}  // namespace mouse::app
