#include "option/buttons/pages/tab_bars.h"

#include "option/page_contract/page_skins.h"
#include "option/page_contract/page_types.h"
#include "settings/coordination.h"
#include "support/lang/text_ids.h"

namespace mouse::buttons {

TabBarPage::TabBarPage(app::PageHost& host, app::SkinSet skinSet, int tabCount)
    : OptionPage(host, std::move(skinSet)), tabs_(static_cast<std::size_t>(tabCount)) {}

void TabBarPage::CreateControls(app::SkinBuild& build) {
  for (int i = 0; i < TabCount(); ++i) {
    skin::CBitmapBtn& tab = Tab(i);
    const skin::SkinItem item = build.AddButton(tab, i + 1);
    tab.TextAlign = 1;
    ShowTip(tab, item);
  }
  LoadTexts();
}

void TabBarPage::LoadTexts() {
  for (int i = 0; i < TabCount(); ++i) {
    Tab(i).Text = TextOf(kTextTabCaptions[i]);
  }
}

void TabBarPage::ShowTab(int tab) {
  for (int i = 0; i < TabCount(); ++i) {
    Tab(i).SetCheck(i == tab ? 1 : 0);
  }
}

int TabBarPage::CheckedTab() const {
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    if (tabs_[i].Checked != 0) return static_cast<int>(i);
  }
  return -1;
}

bool TabBarPage::OnCommand(WORD id, WORD code, HWND control) {
  for (int i = 0; i < TabCount(); ++i) {
    if (control != nullptr && control == Tab(i).hwnd()) {
      ShowTab(i);
      Host().PostToMain(kMsgShowTab, static_cast<WPARAM>(i), 0);
      return true;
    }
  }
  return OptionPage::OnCommand(id, code, control);
}

CDlgSetPage::CDlgSetPage(app::PageHost& host)
    : TabBarPage(host, app::page_skins::SetPage(), app::kSetPageTabs) {}

CDlgSetButtonPage::CDlgSetButtonPage(app::PageHost& host)
    : TabBarPage(host, app::page_skins::SetButtonPage(), app::kSetButtonPageTabs) {}

}  // namespace mouse::buttons
