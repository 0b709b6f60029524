// The two list choosers of a selected button slot: CDlgMouseFunc (mouse
// functions, five lists) and CDlgKeyFunc (fixed shortcuts, the program
// launch, web, media and other functions, four lists). Each list is a
// skinned list with its heading painted above it. Choosing an entry writes
// the slot's record in the working copy through the assignment rules and
// tells the main window (11026 with 3 or 4); the program entry asks the
// program chooser first. ShowRecord selects the entry that shows a record.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "option/buttons/chooser_entries.h"
#include "option/page_contract/win32/option_page.h"
#include "option/skin/win32/list_box_ex.h"
#include "settings/settings_block.h"

namespace mouse::buttons {

class FunctionListPage : public app::OptionPage {
 public:
  FunctionListPage(app::PageHost& host, app::SkinSet skinSet, FunctionChooser chooser,
                   WPARAM request);

  void ShowRecord(int slot, const MacroKeyInfo& record) override;

  int ListCount() const { return static_cast<int>(lists_.size()); }
  skin::CListBoxEx& List(int list) { return *lists_[static_cast<std::size_t>(list)]; }
  // The selected position of a list; -1 for none.
  int Selection(int list) const;
  // The user chose `position` of `list` (what a click on the list does).
  void ChooseEntry(int list, int position);
  int Slot() const { return slot_; }

 protected:
  void CreateControls(app::SkinBuild& build) override;
  // The entries anew, the slot's entry selected again.
  void LoadTexts() override;
  void PaintOver(HDC dc) override;
  bool OnCommand(WORD id, WORD code, HWND control) override;

 private:
  void FillList(int list);
  void SelectOnly(std::optional<EntryPosition> position);
  // The slot's record as the working copy holds it now, shown again (after a
  // refused write or a cancelled program choice).
  void ShowSlotAsItIs();

  FunctionChooser chooser_;
  WPARAM request_;
  std::vector<std::unique_ptr<skin::CListBoxEx>> lists_;
  int slot_ = -1;
  MacroKeyInfo record_{};
  bool choosing_ = false;  // the program chooser runs
};

// Mouse functions: posts 11026 (3, 0) after writing the slot.
class CDlgMouseFunc final : public FunctionListPage {
 public:
  explicit CDlgMouseFunc(app::PageHost& host);
};

// More functions: posts 11026 (4, 0) after writing the slot.
class CDlgKeyFunc final : public FunctionListPage {
 public:
  explicit CDlgKeyFunc(app::PageHost& host);
};

}  // namespace mouse::buttons
