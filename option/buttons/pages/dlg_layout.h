// CDlgLayout: the mouse picture with one image button per button slot and
// two labels that name the selected slot's factory function. A click on a
// slot selects it (11028 to the main window), except on the current
// profile's last primary click, which cannot be given another function.
#pragma once

#include <array>

#include "option/page_contract/win32/option_page.h"
#include "option/skin/win32/bitmap_btn.h"
#include "settings/settings_block.h"

namespace mouse::buttons {

class CDlgLayout final : public app::OptionPage {
 public:
  explicit CDlgLayout(app::PageHost& host);

  // The host's selected slot is shown checked with its labels.
  void Refresh() override;

  // A click on slot button `slot` (0..14), as the user makes it.
  void SelectSlot(int slot);
  // The slot whose button is checked; -1 for none.
  int CheckedSlot() const { return checked_; }
  skin::CBitmapBtn& SlotButton(int slot) { return slots_[static_cast<std::size_t>(slot)]; }
  skin::CBitmapBtn& DefaultLabel() { return labelCaption_; }
  skin::CBitmapBtn& DefaultFunctionLabel() { return labelFunction_; }

 protected:
  void CreateControls(app::SkinBuild& build) override;
  void LoadTexts() override;
  bool OnCommand(WORD id, WORD code, HWND control) override;

 private:
  void LoadCaptions();
  void ShowSlot(int slot);

  std::array<skin::CBitmapBtn, kButtonCount> slots_;
  skin::CBitmapBtn labelCaption_;   // key "20": text 1601
  skin::CBitmapBtn labelFunction_;  // key "21": the slot's factory function
  int checked_ = -1;
};

}  // namespace mouse::buttons
