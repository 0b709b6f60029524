#include "option/app/win32/dlg_rename.h"

#include "framework/text.h"
#include "option/app/win32/page_templates.h"
#include "option/app/win32/popup_keys.h"
#include "option/skin/win32/ui_font.h"
#include "settings/win32/wide.h"
#include "support/lang/text_ids.h"

namespace mouse::app {

CDlgRename::CDlgRename(PageHost& host)
    : OptionPage(host, PopupWithEditTemplate(kEditId),
                 SkinSet::Fixed(u"bar", u"bar_mask.bmp", u"Restore.ini"), PageDrag::Self) {}

void CDlgRename::CreateControls(SkinBuild& build) {
  build.AddButton(ok_, 1);
  build.AddButton(cancel_, 2);
  build.AddButton(close_, 3);
  ok_.Text = TextOf(kTextDialogOk);
  cancel_.Text = TextOf(kTextDialogCancel);
}

bool CDlgRename::OnInitDialog() {
  const HWND edit = GetDlgItem(hwnd(), kEditId);
  edit_.TextColor = 0xFFFFFF;
  edit_.BackColor = 0x000000;
  edit_.AttachEdit(edit);
  MoveWindow(edit, 18, 48, 278, 21, TRUE);
  SendMessageW(edit, EM_LIMITTEXT, static_cast<WPARAM>(MaxLength), 0);
  SetWindowTextW(edit, std::wstring(win32::Wide(NameText)).c_str());
  SetFocus(edit);
  SendMessageW(edit, EM_SETSEL, 0, -1);
  return false;  // the focus is set
}

void CDlgRename::PaintOver(HDC dc) {
  SetBkColor(dc, RGB(0x1F, 0x1F, 0x1F));
  skin::DrawUiText(dc, 17, 16, TextOf(kTextRenameTitle), 0x0808FF, {18, 7});
}

void CDlgRename::OnOK() {
  NameText = std::u16string(win32::Utf16(framework::WindowText(edit_.hwnd())));
  EndDialog(IDOK);
}

bool CDlgRename::OnCommand(WORD id, WORD code, HWND control) {
  if (control != nullptr && control == ok_.hwnd()) {
    OnOK();
    return true;
  }
  if (control != nullptr && (control == cancel_.hwnd() || control == close_.hwnd())) {
    EndDialog(IDCANCEL);
    return true;
  }
  return OptionPage::OnCommand(id, code, control);
}

bool CDlgRename::PreTranslateMessage(MSG& message) {
  switch (ClassifyPopupKey(message)) {
    case PopupKey::kConfirm:
      OnOK();
      return true;
    case PopupKey::kCancel:
      EndDialog(IDCANCEL);
      return true;
    case PopupKey::kSwallow:
      return true;
    case PopupKey::kNone:
      break;
  }
  return OptionPage::PreTranslateMessage(message);
}

}  // namespace mouse::app
