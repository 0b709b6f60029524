// The shortcut capture page with the keyboard hook and synthetic keys: the
// last key before the capture ends is the one stored, the modifier toggles
// make the modifiers, and leaving the page stores nothing.
#include <gtest/gtest.h>

#include "option/buttons/pages/dlg_key_command.h"
#include "option/page_contract/page_types.h"
#include "option/page_contract/win32/key_hook.h"
#include "page_input.h"
#include "page_test_host.h"
#include "settings/button_codes.h"
#include "settings/coordination.h"
#include "support/lang/text_ids.h"

namespace mouse::buttons {
namespace {

using app::testing::PageTestHost;
using testing::ClickControl;
using testing::SendKeys;
using testing::TypeKeys;

// Each test starts with slot 4 of profile 0 shown. TearDown stops any capture so that the keyboard
// hook is not left installed for the next test.
class KeyCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.Show(page));
    page.ShowRecord(4, host.block->Profiles[0].MacroKeyInfo[4]);
  }
  void TearDown() override { page.StopCapture(); }

  // This counts all assignment requests posted so far. Each one must carry wParam 2 and lParam 0.
  std::size_t StoreRequests() const {
    std::size_t count = 0;
    for (const auto& request : host.Requests(kMsgAssignment)) {
      EXPECT_EQ(request.wParam, 2u);
      EXPECT_EQ(request.lParam, 0);
      ++count;
    }
    return count;
  }
  // A missing capture fails the test, and an empty KeyCapture is returned in its place.
  KeyCapture Captured() const {
    const std::optional<KeyCapture> capture = page.Capture();
    EXPECT_TRUE(capture.has_value());
    return capture.value_or(KeyCapture{});
  }

  PageTestHost host;
  // page is declared after host, so it is built after host, whose reference it takes.
  CDlgKeyCommand page{host};
};

TEST_F(KeyCommandTest, TheLastKeyIsCapturedAndStoredWithTheTogglesWhenTheCaptureEnds) {
  EXPECT_EQ(page.CaptureButton().Text, host.Text(kTextEdit));
  EXPECT_EQ(page.RestoreButton().Text, host.Text(kTextResetToDefault));
  EXPECT_EQ(page.KeyName().Text, L"") << "slot 4 holds no key";

  // The first click on the capture button starts the capture, installs the hook and checks the
  // button.
  ClickControl(page.CaptureButton().hwnd());
  ASSERT_TRUE(page.Capturing());
  EXPECT_TRUE(win32::KeyHookInstalled());
  EXPECT_EQ(page.CaptureButton().Checked, 1);
  // Q and then A are typed. The later key replaces the earlier, so A is the captured key, with
  // usage 0x04.
  TypeKeys({'Q', 'A'});
  EXPECT_EQ(page.KeyName().Text, L"A");
  EXPECT_EQ(Captured().CapturedKey, 0x04);
  EXPECT_EQ(StoreRequests(), 0u) << "nothing is stored while capturing";

  ClickControl(page.ModifierButton(kToggleShift).hwnd());
  EXPECT_EQ(StoreRequests(), 1u) << "a toggle stores at once";
  EXPECT_EQ(page.ModifierButton(kToggleShift).Checked, 1);
  EXPECT_EQ(Captured().Modifiers(), kModifierShift);
  EXPECT_TRUE(page.Capturing()) << "a toggle does not end the capture";

  // A second click ends the capture and removes the hook. It adds one store request, making two in
  // total with the toggle's.
  ClickControl(page.CaptureButton().hwnd());
  EXPECT_FALSE(page.Capturing());
  EXPECT_FALSE(win32::KeyHookInstalled());
  EXPECT_EQ(StoreRequests(), 2u);
  const KeyCapture stored = Captured();
  EXPECT_EQ(stored.CapturedKey, 0x04);
  EXPECT_EQ(stored.Modifiers(), kModifierShift);
}

TEST_F(KeyCommandTest, AModifierKeyIsAKeyLikeAnyOther) {
  ClickControl(page.CaptureButton().hwnd());
  ASSERT_TRUE(page.Capturing());
  // Shift down, A down, A up, Shift up: the last event is the Shift release, so Left Shift (0xE1)
  // is captured.
  SendKeys({{VK_LSHIFT, false}, {'A', false}, {'A', true}, {VK_LSHIFT, true}});
  EXPECT_EQ(Captured().CapturedKey, 0xE1) << "the shift key's release came last";
  EXPECT_EQ(page.KeyName().Text, L"Left Shift");
  EXPECT_EQ(Captured().Modifiers(), 0) << "modifiers come from the toggles alone";
}

TEST_F(KeyCommandTest, NoModifierSwitchesTheOthersOffUntilItIsSwitchedOffAgain) {
  MacroKeyInfo record{};
  record.FunctionCode = kKeyStroke;
  record.EventCount = 1;
  // The record shown holds C with Ctrl and Shift. Those two toggles come up checked and None
  // unchecked.
  record.Events[0] = {0x06, kModifierCtrl | kModifierShift, 0};
  page.ShowRecord(4, record);
  EXPECT_EQ(page.KeyName().Text, L"C");
  EXPECT_EQ(page.ModifierButton(kToggleCtrl).Checked, 1);
  EXPECT_EQ(page.ModifierButton(kToggleShift).Checked, 1);
  EXPECT_EQ(page.ModifierButton(kToggleNone).Checked, 0);

  // Turning None on clears the stored modifiers. It also disables and unchecks every toggle from
  // kToggleShift through kToggleWin.
  ClickControl(page.ModifierButton(kToggleNone).hwnd());
  EXPECT_EQ(Captured().Modifiers(), 0);
  for (int toggle = kToggleShift; toggle <= kToggleWin; ++toggle) {
    EXPECT_FALSE(IsWindowEnabled(page.ModifierButton(toggle).hwnd())) << toggle;
    EXPECT_EQ(page.ModifierButton(toggle).Checked, 0) << "shown off: none of them is stored";
  }
  // A click on a switched-off toggle does nothing.
  ClickControl(page.ModifierButton(kToggleAlt).hwnd());
  EXPECT_EQ(Captured().Modifiers(), 0);
  EXPECT_EQ(StoreRequests(), 1u);

  // Turning None off restores the Ctrl and Shift the record held, and it stores them again.
  ClickControl(page.ModifierButton(kToggleNone).hwnd());
  EXPECT_EQ(Captured().Modifiers(), kModifierCtrl | kModifierShift) << "the toggles come back";
  EXPECT_EQ(page.ModifierButton(kToggleCtrl).Checked, 1);
  EXPECT_TRUE(IsWindowEnabled(page.ModifierButton(kToggleWin).hwnd()));
  EXPECT_EQ(StoreRequests(), 2u);
}

TEST_F(KeyCommandTest, LeavingThePageEndsTheCaptureWithoutStoring) {
  ClickControl(page.CaptureButton().hwnd());
  TypeKeys({'B'});
  // StopCapture ends the capture the way leaving the page does: the hook is removed and the button
  // unchecked, with no store request.
  page.StopCapture();
  EXPECT_FALSE(page.Capturing());
  EXPECT_FALSE(win32::KeyHookInstalled()) << "keys reach the other programs again";
  EXPECT_EQ(page.CaptureButton().Checked, 0);
  host.Pump(30);
  EXPECT_EQ(StoreRequests(), 0u);
  // A key event still on its way when the capture ended changes nothing.
  PostMessageW(page.hwnd(), kMsgKeyHookEvent, 'Z', 0);
  host.Pump(30);
  EXPECT_EQ(page.KeyName().Text, L"B");
}

TEST_F(KeyCommandTest, AnotherProgramInFrontEndsTheCapture) {
  ClickControl(page.CaptureButton().hwnd());
  TypeKeys({'B'});
  ASSERT_TRUE(page.Capturing());
  // Another program is brought to the front. Typing Z then ends the capture without storing
  // anything, and the key name stays at B.
  testing::ProgramInFront other;
  ASSERT_TRUE(other.InFront());
  TypeKeys({'Z'});
  EXPECT_FALSE(page.Capturing()) << "keys typed in another program are not a shortcut";
  EXPECT_FALSE(win32::KeyHookInstalled());
  EXPECT_EQ(page.CaptureButton().Checked, 0);
  EXPECT_EQ(page.KeyName().Text, L"B");
  EXPECT_EQ(StoreRequests(), 0u);
}

TEST_F(KeyCommandTest, TheRestoreButtonAsksFirst) {
  // The first confirmation is declined and the second accepted. Each click asks for this slot's
  // reset confirmation (slotResetRequests), never the general restore (restoreRequests).
  host.restoreAnswers = {false, true};
  ClickControl(page.RestoreButton().hwnd());
  EXPECT_EQ(host.slotResetRequests, 1) << "the confirmation of this slot's reset";
  EXPECT_EQ(host.restoreRequests, 0);
  EXPECT_TRUE(host.Requests(kMsgAssignment).empty()) << "not confirmed";
  ClickControl(page.RestoreButton().hwnd());
  const auto requests = host.Requests(kMsgAssignment);
  ASSERT_EQ(requests.size(), 1u);
  // The accepted reset posts wParam 0 with lParam 1.
  EXPECT_EQ(requests[0].wParam, 0u);
  EXPECT_EQ(requests[0].lParam, 1);
}

TEST_F(KeyCommandTest, EnterEscapeAndSpaceNeverPressAButton) {
  ClickControl(page.RestoreButton().hwnd());  // the restore button has the focus now
  // The counter is cleared after the setup click, so any later increase would come from the keys
  // below.
  host.slotResetRequests = 0;
  SetFocus(page.CaptureButton().hwnd());
  // Space, Enter and Escape are each posted down and then up to the focused capture button. None
  // of them may start a capture or ask for a reset.
  for (const WPARAM key : {WPARAM{VK_SPACE}, WPARAM{VK_RETURN}, WPARAM{VK_ESCAPE}}) {
    testing::PostKeyMessage(page.CaptureButton().hwnd(), WM_KEYDOWN, key);
    testing::PostKeyMessage(page.CaptureButton().hwnd(), WM_KEYUP, key);
  }
  EXPECT_FALSE(page.Capturing());
  EXPECT_EQ(page.CaptureButton().Checked, 0);
  EXPECT_EQ(host.slotResetRequests, 0);
}

TEST(KeyCommandPage, HandsOutNoKeyBeforeASlotIsShown) {
  PageTestHost host;
  CDlgKeyCommand page(host);
  ASSERT_TRUE(host.Show(page));
  // Until ShowRecord has been called, Capture() returns no value.
  EXPECT_FALSE(page.Capture().has_value());
}

}  // namespace
}  // namespace mouse::buttons
