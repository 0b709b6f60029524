// CDlgProgSel: the program chooser. The user types a path or browses for a
// program; OK or Enter hands back the edit's text, cancel, close or Escape
// nothing. Used for the program tied to a profile and for a button that
// starts a program.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "option/app/win32/small_dialog.h"

namespace mouse::app {

class CDlgProgSel final : public SmallDialog {
 public:
  static constexpr WORD kEditId = 1000;
  // The browse button's file dialog: the chosen program, or nothing.
  using Browse = std::function<std::optional<std::filesystem::path>(HWND owner)>;

  CDlgProgSel(PageHost& host, Browse browse);

  void SetPath(std::u16string_view path) { path_ = path; }
  // The edit takes no more than this; a browsed path that is longer is not
  // taken.
  void SetMaxLength(std::size_t maxLength) { maxLength_ = maxLength; }
  // 1 (IDOK) for OK, anything else for cancel.
  INT_PTR RunModal(HWND owner) { return DoModal(owner); }
  const std::u16string& GetPath() const { return path_; }

  HWND Edit() const { return EditWindow(); }
  HWND BrowseButton() const { return browse_.hwnd(); }

 protected:
  void CreateControls(SkinBuild& build) override;
  bool OnInitDialog() override;
  void PaintOver(HDC dc) override;
  bool OnCommand(WORD id, WORD code, HWND control) override;
  void OnOK() override;

 private:
  void OnBrowse();

  Browse browseDialog_;
  std::u16string path_;
  std::size_t maxLength_ = 259;
  skin::CBitmapBtn browse_;
};

}  // namespace mouse::app
