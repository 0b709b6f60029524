/*
 * A program chooser built on SmallDialog. An edit limited to maxLength_ shows path_, and the
 * browse button fills it from the Browse callback. OK copies the edit's text back into path_ for
 * GetPath. Otherwise path_ keeps what OnInitDialog left in it.
 */
#include "option/app/win32/dlg_prog_sel.h"

#include "framework/text.h"
#include "option/page_contract/win32/page_templates.h"
#include "option/skin/skin_colours.h"
#include "option/skin/win32/ui_font.h"
#include "settings/fixed_text.h"
#include "settings/win32/wide.h"
#include "support/lang/text_ids.h"

namespace mouse::app {

CDlgProgSel::CDlgProgSel(PageHost& host, Browse browse)
    : SmallDialog(host, PopupWithEditTemplate(kEditId),
                  SkinSet::Fixed(u"folder", u"folder_mask.bmp", u"ProgSel.ini"),
                  EnterKey::kConfirms),
      browseDialog_(std::move(browse)) {}

void CDlgProgSel::CreateControls(SkinBuild& build) {
  AddDialogButtons(build, 3, 4, 1);
  build.AddButton(browse_, 2);
}

bool CDlgProgSel::OnInitDialog() {
  // A path longer than the edit takes is shown cut, never handed back
  // longer than the caller allows.
  path_.resize(FittingLength(path_, maxLength_ + 1));
  AttachEdit(kEditId, {18, 44, 279, 61}, maxLength_, path_);
  return false;  // the focus is set
}

void CDlgProgSel::PaintOver(HDC dc) {
  SetBkColor(dc, skin::kPanelColour);
  skin::DrawUiText(dc, 17, 15, TextOf(kTextProgramTitle), skin::kAccentRed, {18, 7});
  skin::DrawUiText(dc, {17, 72, 328, 108}, TextOf(kTextProgramHint), skin::kCaptionWhite, {16, 6},
                   DT_WORDBREAK);
}

void CDlgProgSel::OnBrowse() {
  if (!browseDialog_) {
    return;
  }
  const std::optional<std::filesystem::path> chosen = browseDialog_(hwnd());
  // The file dialog runs its own loop, and the chooser may have been ended meanwhile, since
  // ModalRules ends dialogs before a close. Its window is therefore checked again before the edit
  // is touched.
  if (!chosen || hwnd() == nullptr) {
    return;
  }
  const std::u16string path = chosen->u16string();
  // A longer path is dropped, not cut: path_ and the edit keep their text.
  if (path.size() > maxLength_) {
    return;  // a program the button could not start
  }
  path_ = path;
  SetWindowTextW(EditWindow(), std::wstring(win32::Wide(path_)).c_str());
}

void CDlgProgSel::OnOK() {
  std::u16string typed(win32::Utf16(framework::WindowText(EditWindow())));
  typed.resize(FittingLength(typed, maxLength_ + 1));
  path_ = std::move(typed);
  EndDialog(IDOK);
}

bool CDlgProgSel::OnCommand(WORD id, WORD code, HWND control) {
  // The browse button is recognised by its window, not by a command id; every other command goes
  // to SmallDialog.
  if (control != nullptr && control == browse_.hwnd()) {
    OnBrowse();
    return true;
  }
  return SmallDialog::OnCommand(id, code, control);
}

}  // namespace mouse::app
