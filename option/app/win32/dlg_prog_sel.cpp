#include "option/app/win32/dlg_prog_sel.h"

#include "framework/text.h"
#include "option/app/win32/page_templates.h"
#include "option/app/win32/popup_keys.h"
#include "option/skin/win32/ui_font.h"
#include "settings/fixed_text.h"
#include "settings/win32/wide.h"
#include "support/lang/text_ids.h"

namespace mouse::app {

CDlgProgSel::CDlgProgSel(PageHost& host, Browse browse)
    : OptionPage(host, PopupWithEditTemplate(kEditId),
                 SkinSet::Fixed(u"folder", u"folder_mask.bmp", u"ProgSel.ini"), PageDrag::Self),
      browseDialog_(std::move(browse)) {}

void CDlgProgSel::CreateControls(SkinBuild& build) {
  build.AddButton(close_, 1);
  build.AddButton(browse_, 2);
  build.AddButton(ok_, 3);
  build.AddButton(cancel_, 4);
  ok_.Text = TextOf(kTextDialogOk);
  cancel_.Text = TextOf(kTextDialogCancel);
}

bool CDlgProgSel::OnInitDialog() {
  const HWND edit = GetDlgItem(hwnd(), kEditId);
  edit_.TextColor = 0xFFFFFF;
  edit_.BackColor = 0x000000;
  edit_.AttachEdit(edit);
  MoveWindow(edit, 18, 44, 261, 17, TRUE);
  SendMessageW(edit, EM_LIMITTEXT, static_cast<WPARAM>(maxLength_), 0);
  // A path longer than the edit takes is shown cut, never handed back
  // longer than the caller allows.
  path_.resize(FittingLength(path_, maxLength_ + 1));
  SetWindowTextW(edit, std::wstring(win32::Wide(path_)).c_str());
  SetFocus(edit);
  SendMessageW(edit, EM_SETSEL, 0, -1);
  return false;
}

void CDlgProgSel::PaintOver(HDC dc) {
  SetBkColor(dc, RGB(0x1F, 0x1F, 0x1F));
  skin::DrawUiText(dc, 17, 15, TextOf(kTextProgramTitle), 0x0808FF, {18, 7});
  skin::DrawUiText(dc, {17, 72, 328, 108}, TextOf(kTextProgramHint), 0xFDFDFD, {16, 6},
                   DT_WORDBREAK);
}

void CDlgProgSel::OnBrowse() {
  if (!browseDialog_) {
    return;
  }
  const std::optional<std::filesystem::path> chosen = browseDialog_(hwnd());
  if (!chosen || hwnd() == nullptr) {
    return;
  }
  const std::u16string path = chosen->u16string();
  if (path.size() > maxLength_) {
    return;  // a program the button could not start
  }
  path_ = path;
  SetWindowTextW(edit_.hwnd(), std::wstring(win32::Wide(path_)).c_str());
}

void CDlgProgSel::OnOK() {
  std::u16string typed(win32::Utf16(framework::WindowText(edit_.hwnd())));
  typed.resize(FittingLength(typed, maxLength_ + 1));
  path_ = std::move(typed);
  EndDialog(IDOK);
}

bool CDlgProgSel::OnCommand(WORD id, WORD code, HWND control) {
  if (control == nullptr) {
    return OptionPage::OnCommand(id, code, control);
  }
  if (control == ok_.hwnd()) {
    OnOK();
    return true;
  }
  if (control == cancel_.hwnd() || control == close_.hwnd()) {
    EndDialog(IDCANCEL);
    return true;
  }
  if (control == browse_.hwnd()) {
    OnBrowse();
    return true;
  }
  return OptionPage::OnCommand(id, code, control);
}

bool CDlgProgSel::PreTranslateMessage(MSG& message) {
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
