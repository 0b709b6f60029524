/*
 * Shared behaviour of the small pop-ups. Button clicks reach OnCommand and Enter or Escape reach
 * PreTranslateMessage. Both paths end with IDCANCEL for cancel and call the virtual OnOK for
 * confirm, so a subclass's OnOK override covers both.
 */
#include "option/app/win32/small_dialog.h"

#include "option/app/win32/popup_keys.h"
#include "settings/win32/wide.h"
#include "support/lang/text_ids.h"

namespace mouse::app {

SmallDialog::SmallDialog(PageHost& host, const DLGTEMPLATE* dialogTemplate, SkinSet skins,
                         EnterKey enter)
    : OptionPage(host, dialogTemplate, std::move(skins), PageDrag::Self), enter_(enter) {}

void SmallDialog::AddDialogButtons(SkinBuild& build, int okKey, int cancelKey, int closeKey) {
  build.AddButton(ok_, okKey);
  build.AddButton(cancel_, cancelKey);
  build.AddButton(close_, closeKey);
  ok_.Text = TextOf(kTextDialogOk);
  cancel_.Text = TextOf(kTextDialogCancel);
}

void SmallDialog::AttachEdit(int editId, RECT place, std::size_t maxLength,
                             std::u16string_view text) {
  const HWND edit = GetDlgItem(hwnd(), editId);
  edit_.TextColor = 0xFFFFFF;
  edit_.BackColor = 0x000000;
  edit_.AttachEdit(edit);
  MoveWindow(edit, place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
  // EM_LIMITTEXT caps only what the user types, not the text set next. Selecting all lets typing
  // replace the shown text.
  SendMessageW(edit, EM_LIMITTEXT, static_cast<WPARAM>(maxLength), 0);
  SetWindowTextW(edit, std::wstring(win32::Wide(text)).c_str());
  SetFocus(edit);
  SendMessageW(edit, EM_SETSEL, 0, -1);
}

bool SmallDialog::OnCommand(WORD id, WORD code, HWND control) {
  // The null check keeps a command without a control from matching a button whose window is not
  // created and whose hwnd() is null too.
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

void SmallDialog::OnOK() { EndDialog(IDOK); }

bool SmallDialog::PreTranslateMessage(MSG& message) {
  switch (ClassifyPopupKey(message)) {
    case PopupKey::kConfirm:
      if (enter_ == EnterKey::kConfirms) {
        OnOK();
      }
      // Enter is consumed even when it does nothing, so it never reaches the edit or the OK
      // button.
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
