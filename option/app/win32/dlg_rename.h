// CDlgRename: edits one name (a profile's). The caller sets NameText and
// MaxLength, runs the dialog modally and reads NameText when it ends with
// IDOK. Enter confirms and Escape cancels when they are pressed.
#pragma once

#include <cstddef>
#include <string>

#include "option/app/win32/option_page.h"
#include "option/skin/win32/bitmap_btn.h"
#include "option/skin/win32/bmp_edit.h"

namespace mouse::app {

class CDlgRename final : public OptionPage {
 public:
  static constexpr WORD kEditId = 1003;

  explicit CDlgRename(PageHost& host);

  std::u16string NameText;
  // The edit takes no more characters than this.
  std::size_t MaxLength = 249;

  HWND Edit() const { return edit_.hwnd(); }
  HWND OkButton() const { return ok_.hwnd(); }
  HWND CancelButton() const { return cancel_.hwnd(); }
  HWND CloseButton() const { return close_.hwnd(); }

  bool PreTranslateMessage(MSG& message) override;

 protected:
  void CreateControls(SkinBuild& build) override;
  bool OnInitDialog() override;
  void PaintOver(HDC dc) override;
  bool OnCommand(WORD id, WORD code, HWND control) override;
  void OnOK() override;

 private:
  skin::CBitmapBtn ok_;
  skin::CBitmapBtn cancel_;
  skin::CBitmapBtn close_;
  skin::CBmpEdit edit_;
};

}  // namespace mouse::app
