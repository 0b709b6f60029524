// CDlgRestore: the confirmation before settings are put back to their
// defaults (one button, or all profiles). IDOK means "restore".
#pragma once

#include "option/app/win32/option_page.h"
#include "option/skin/win32/bitmap_btn.h"

namespace mouse::app {

class CDlgRestore final : public OptionPage {
 public:
  explicit CDlgRestore(PageHost& host);

  HWND OkButton() const { return ok_.hwnd(); }
  HWND CancelButton() const { return cancel_.hwnd(); }
  HWND CloseButton() const { return close_.hwnd(); }

  bool PreTranslateMessage(MSG& message) override;

 protected:
  void CreateControls(SkinBuild& build) override;
  void PaintOver(HDC dc) override;
  bool OnCommand(WORD id, WORD code, HWND control) override;

 private:
  skin::CBitmapBtn ok_;
  skin::CBitmapBtn cancel_;
  skin::CBitmapBtn close_;
};

}  // namespace mouse::app
