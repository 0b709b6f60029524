// The two tab bars: a click on a tab checks it alone and asks the main
// window for that page; ShowTab checks without asking.
#include "option/buttons/pages/tab_bars.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "option/page_contract/page_types.h"
#include "page_input.h"
#include "page_test_host.h"
#include "settings/coordination.h"
#include "support/lang/text_ids.h"

namespace mouse::buttons {
namespace {

using app::testing::PageTestHost;
using testing::ClickControl;

std::unique_ptr<TabBarPage> MakeBar(PageTestHost& host, int tabs) {
  if (tabs == app::kSetPageTabs) return std::make_unique<CDlgSetPage>(host);
  return std::make_unique<CDlgSetButtonPage>(host);
}

TEST(TabBars, AClickChecksItsTabAloneAndAsksForItsPage) {
  for (const int tabs : {app::kSetPageTabs, app::kSetButtonPageTabs}) {
    SCOPED_TRACE(tabs);
    PageTestHost host;
    std::unique_ptr<TabBarPage> bar = MakeBar(host, tabs);
    ASSERT_TRUE(host.Show(*bar, app::kLeftColumnArea));
    ASSERT_EQ(bar->TabCount(), tabs);
    EXPECT_EQ(bar->CheckedTab(), -1);
    for (int tab = 0; tab < tabs; ++tab) {
      EXPECT_EQ(bar->Tab(tab).Text, host.Text(kTextTabCaptions[tab]));
      EXPECT_EQ(bar->Tab(tab).TextAlign, 1) << "captions are left-aligned";
    }
    // Clicked from the last tab to the first, so every tab is unchecked by
    // a click on another one.
    for (int tab = tabs - 1; tab >= 0; --tab) {
      host.ClearRequests();
      ClickControl(bar->Tab(tab).hwnd());
      const auto requests = host.Requests(kMsgShowTab);
      ASSERT_EQ(requests.size(), 1u) << "tab " << tab;
      EXPECT_EQ(requests[0].wParam, static_cast<WPARAM>(tab));
      EXPECT_EQ(requests[0].lParam, 0);
      EXPECT_EQ(bar->CheckedTab(), tab);
      for (int other = 0; other < tabs; ++other) {
        EXPECT_EQ(bar->Tab(other).Checked, other == tab ? 1 : 0) << tab << " " << other;
      }
    }
    // A second click on the checked tab keeps it checked and asks again.
    host.ClearRequests();
    ClickControl(bar->Tab(0).hwnd());
    EXPECT_EQ(bar->CheckedTab(), 0);
    EXPECT_EQ(host.Requests(kMsgShowTab).size(), 1u);
  }
}

TEST(TabBars, ShowTabChecksWithoutAskingAndTheSettingsPageChecksNone) {
  PageTestHost host;
  CDlgSetButtonPage bar(host);
  ASSERT_TRUE(host.Show(bar, app::kLeftColumnArea));
  bar.ShowTab(6);
  EXPECT_EQ(bar.CheckedTab(), 6);
  bar.ShowTab(2);
  EXPECT_EQ(bar.CheckedTab(), 2);
  EXPECT_EQ(bar.Tab(6).Checked, 0);
  bar.ShowTab(app::kNoTab);
  EXPECT_EQ(bar.CheckedTab(), -1);

  CDlgSetPage small(host);
  ASSERT_TRUE(host.Show(small, app::kLeftColumnArea));
  small.ShowTab(5);  // a chooser tab this bar does not have
  EXPECT_EQ(small.CheckedTab(), -1);
  host.Pump(30);
  EXPECT_TRUE(host.Requests(kMsgShowTab).empty());
}

}  // namespace
}  // namespace mouse::buttons
