// The mouse picture: a click on a slot selects it (11028) and names its
// factory function under the mouse; the profile's last primary click
// cannot be selected.
#include <gtest/gtest.h>

#include "option/buttons/pages/dlg_layout.h"
#include "option/page_contract/page_types.h"
#include "page_input.h"
#include "page_test_host.h"
#include "settings/coordination.h"
#include "support/lang/text_ids.h"

namespace mouse::buttons {
namespace {

using app::testing::PageTestHost;
using testing::ClickControl;

// Fixture with the layout page shown in the host's picture area; SetUp asserts that showing
// worked, so no test runs against a page without a window.
class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(host.Show(page, app::kPictureArea)); }

  // Only the slot-selected requests posted since the last ClearRequests, so a count of one or zero
  // shows whether a click asked for a selection.
  std::vector<app::testing::PostedRequest> Selections() const {
    return host.Requests(kMsgSlotSelected);
  }

  // The host is declared first because members are built in declaration order and the page takes
  // the host in its constructor; the host is also destroyed after the page.
  PageTestHost host;
  CDlgLayout page{host};
};

TEST_F(LayoutTest, ClickingASlotSelectsItAndNamesItsFactoryFunction) {
  for (int slot = 0; slot < kButtonCount; ++slot) {
    EXPECT_EQ(page.SlotButton(slot).Text, host.Text(kTextSlotCaptions[slot])) << slot;
  }
  EXPECT_FALSE(IsWindowVisible(page.DefaultLabel().hwnd())) << "hidden until a slot is chosen";
  EXPECT_FALSE(IsWindowVisible(page.DefaultFunctionLabel().hwnd()));

  // A real synthetic click, so the page handles the same messages a user's click gives; the
  // request carries the slot number in lParam.
  ClickControl(page.SlotButton(3).hwnd());
  auto selections = Selections();
  ASSERT_EQ(selections.size(), 1u);
  EXPECT_EQ(selections[0].wParam, WPARAM{kSlotSelectedCode});
  EXPECT_EQ(selections[0].lParam, 3);
  EXPECT_EQ(page.CheckedSlot(), 3);
  EXPECT_EQ(page.SlotButton(3).Checked, 1);
  EXPECT_TRUE(IsWindowVisible(page.DefaultLabel().hwnd()));
  EXPECT_TRUE(IsWindowVisible(page.DefaultFunctionLabel().hwnd()));
  EXPECT_FALSE(IsWindowEnabled(page.DefaultLabel().hwnd())) << "labels never react";
  EXPECT_EQ(page.DefaultLabel().Text, host.Text(kTextDefaultFunctionLabel));
  EXPECT_EQ(page.DefaultFunctionLabel().Text, host.Text(kTextFuncBack)) << "slot 3: back";

  // Another slot takes the check; its label follows (slot 14: scroll down).
  host.ClearRequests();
  // The first click's requests were cleared just above, so this click alone must account for the
  // single selection.
  ClickControl(page.SlotButton(14).hwnd());
  selections = Selections();
  ASSERT_EQ(selections.size(), 1u);
  EXPECT_EQ(selections[0].lParam, 14);
  // Only one slot holds the check at a time: checking the new slot clears the old one.
  EXPECT_EQ(page.SlotButton(3).Checked, 0);
  EXPECT_EQ(page.SlotButton(14).Checked, 1);
  EXPECT_EQ(page.DefaultFunctionLabel().Text, host.Text(kTextFuncScrollDown));
}

TEST_F(LayoutTest, TheOnlyPrimaryClickCannotBeSelectedUntilAnotherSlotHasOne) {
  ClickControl(page.SlotButton(0).hwnd());
  EXPECT_TRUE(Selections().empty()) << "slot 0 holds the profile's only primary click";
  EXPECT_EQ(page.CheckedSlot(), -1);
  EXPECT_EQ(page.SlotButton(0).Checked, 0);
  EXPECT_FALSE(IsWindowVisible(page.DefaultLabel().hwnd()));

  // Only the current profile counts: a primary click elsewhere changes nothing.
  host.block->Profiles[1].MacroKeyInfo[3].FunctionCode = 1;
  ClickControl(page.SlotButton(0).hwnd());
  EXPECT_TRUE(Selections().empty());

  // Function code 1 in profile 0, the profile that counts here, gives that profile a second
  // primary click, so slot 0 may now be chosen.
  host.block->Profiles[0].MacroKeyInfo[3].FunctionCode = 1;
  ClickControl(page.SlotButton(0).hwnd());
  const auto selections = Selections();
  ASSERT_EQ(selections.size(), 1u);
  EXPECT_EQ(selections[0].lParam, 0);
  EXPECT_EQ(page.CheckedSlot(), 0);
}

TEST_F(LayoutTest, RefreshShowsTheHostsSelectedSlot) {
  // Refresh takes the selection from host.selectedSlot rather than from a click; for slot 7 the
  // label then names triple click.
  host.selectedSlot = 7;
  page.Refresh();
  EXPECT_EQ(page.CheckedSlot(), 7);
  EXPECT_TRUE(IsWindowVisible(page.DefaultFunctionLabel().hwnd()));
  EXPECT_EQ(page.DefaultFunctionLabel().Text, host.Text(kTextFuncTripleClick));
  host.selectedSlot = -1;
  page.Refresh();
  EXPECT_EQ(page.CheckedSlot(), -1);
  EXPECT_EQ(page.SlotButton(7).Checked, 0);
  EXPECT_FALSE(IsWindowVisible(page.DefaultLabel().hwnd()));
  // The pump lets any request a refresh might post arrive before the check that none came.
  host.Pump(30);
  EXPECT_TRUE(Selections().empty()) << "a refresh asks for nothing";
}

}  // namespace
}  // namespace mouse::buttons
