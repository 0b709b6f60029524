#include "option/app/win32/dlg_restore.h"

#include "option/app/win32/page_templates.h"
#include "option/app/win32/popup_keys.h"
#include "option/skin/win32/ui_font.h"
#include "support/lang/text_ids.h"

namespace mouse::app {

CDlgRestore::CDlgRestore(PageHost& host)
    : OptionPage(host, PopupTemplate(),
                 SkinSet::Fixed(u"restore", u"restore_mask.bmp", u"Restore.ini"), PageDrag::Self) {}

void CDlgRestore::CreateControls(SkinBuild& build) {
  build.AddButton(ok_, 1);
  build.AddButton(cancel_, 2);
  build.AddButton(close_, 3);
  ok_.Text = TextOf(kTextDialogOk);
  cancel_.Text = TextOf(kTextDialogCancel);
}

void CDlgRestore::PaintOver(HDC dc) {
  SetBkColor(dc, RGB(0x1F, 0x1F, 0x1F));
  skin::DrawUiText(dc, {15, 24, 296, 88}, TextOf(kTextRestoreQuestion), 0xFDFDFD, {18, 7},
                   DT_WORDBREAK);
  skin::DrawUiText(dc, 9, 9, TextOf(kTextResetToDefault), 0x5B5B5B, {18, 7});
}

bool CDlgRestore::OnCommand(WORD id, WORD code, HWND control) {
  if (control != nullptr && control == ok_.hwnd()) {
    EndDialog(IDOK);
    return true;
  }
  if (control != nullptr && (control == cancel_.hwnd() || control == close_.hwnd())) {
    EndDialog(IDCANCEL);
    return true;
  }
  return OptionPage::OnCommand(id, code, control);
}

bool CDlgRestore::PreTranslateMessage(MSG& message) {
  // Escape cancels; Enter does not confirm a restore nobody clicked.
  switch (ClassifyPopupKey(message)) {
    case PopupKey::kCancel:
      EndDialog(IDCANCEL);
      return true;
    case PopupKey::kConfirm:
    case PopupKey::kSwallow:
      return true;
    case PopupKey::kNone:
      break;
  }
  return OptionPage::PreTranslateMessage(message);
}

}  // namespace mouse::app
