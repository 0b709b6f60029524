// The tab bars of the main window's left column: CDlgSetPage with tabs
// 0..3 while no button slot is selected, CDlgSetButtonPage with tabs 0..7
// once one is (tabs 4..7 open the four choosers). A click on tab i checks
// it, unchecks the others and asks the main window for page type i
// (11025); ShowTab does the same without asking.
#pragma once

#include <vector>

#include "option/page_contract/win32/option_page.h"
#include "option/skin/win32/bitmap_btn.h"

namespace mouse::buttons {

class TabBarPage : public app::OptionPage {
 public:
  // `tabCount` tabs at the ini's keys "1".."tabCount".
  TabBarPage(app::PageHost& host, app::SkinSet skinSet, int tabCount);

  void ShowTab(int tab) override;
  // The checked tab; -1 for none.
  int CheckedTab() const;
  int TabCount() const { return static_cast<int>(tabs_.size()); }
  skin::CBitmapBtn& Tab(int tab) { return tabs_[static_cast<std::size_t>(tab)]; }

 protected:
  void CreateControls(app::SkinBuild& build) override;
  void LoadTexts() override;
  bool OnCommand(WORD id, WORD code, HWND control) override;

 private:
  std::vector<skin::CBitmapBtn> tabs_;
};

// The four-tab bar shown until a slot is selected.
class CDlgSetPage final : public TabBarPage {
 public:
  explicit CDlgSetPage(app::PageHost& host);
};

// The eight-tab bar shown once a slot is selected.
class CDlgSetButtonPage final : public TabBarPage {
 public:
  explicit CDlgSetButtonPage(app::PageHost& host);
};

}  // namespace mouse::buttons
