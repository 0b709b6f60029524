// SmallDialog: what Option's small pop-up dialogs (rename, program chooser,
// restore confirmation) have in common: OK, cancel and a close button,
// Escape that cancels when it goes down, Enter that confirms (unless the
// dialog says otherwise), and an optional one-line edit in the skin's
// colours.
#pragma once

#include <cstddef>
#include <string_view>

#include "option/page_contract/win32/option_page.h"
#include "option/skin/win32/bitmap_btn.h"
#include "option/skin/win32/bmp_edit.h"

namespace mouse::app {

class SmallDialog : public OptionPage {
 public:
  enum class EnterKey { kConfirms, kDoesNothing };

  SmallDialog(PageHost& host, const DLGTEMPLATE* dialogTemplate, SkinSet skins, EnterKey enter);

  HWND OkButton() const { return ok_.hwnd(); }
  HWND CancelButton() const { return cancel_.hwnd(); }
  HWND CloseButton() const { return close_.hwnd(); }

  bool PreTranslateMessage(MSG& message) override;

 protected:
  // The three buttons at the skin's keys, with their captions.
  void AddDialogButtons(SkinBuild& build, int okKey, int cancelKey, int closeKey);
  // The edit `editId` of the template, at `place`, taking at most
  // `maxLength` characters, showing `text` selected and holding the focus.
  void AttachEdit(int editId, RECT place, std::size_t maxLength, std::u16string_view text);
  HWND EditWindow() const { return edit_.hwnd(); }

  // OK, cancel and close; other commands go to OptionPage.
  bool OnCommand(WORD id, WORD code, HWND control) override;
  // What OK and (when it confirms) Enter do: ends with IDOK.
  void OnOK() override;

 private:
  EnterKey enter_;
  skin::CBitmapBtn ok_;
  skin::CBitmapBtn cancel_;
  skin::CBitmapBtn close_;
  skin::CBmpEdit edit_;
};

}  // namespace mouse::app
