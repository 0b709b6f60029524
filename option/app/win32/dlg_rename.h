// CDlgRename: edits one name (a profile's). The caller sets NameText and
// MaxLength, runs the dialog modally and reads NameText when it ends with
// IDOK. Enter confirms and Escape cancels when they are pressed.
#pragma once

#include <cstddef>
#include <string>

#include "option/app/win32/small_dialog.h"

namespace mouse::app {

class CDlgRename final : public SmallDialog {
 public:
  static constexpr WORD kEditId = 1003;

  explicit CDlgRename(PageHost& host);

  std::u16string NameText;
  // The edit takes no more characters than this.
  std::size_t MaxLength = 249;

  HWND Edit() const { return EditWindow(); }

 protected:
  void CreateControls(SkinBuild& build) override;
  bool OnInitDialog() override;
  void PaintOver(HDC dc) override;
  void OnOK() override;
};

}  // namespace mouse::app
