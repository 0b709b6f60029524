// The pages' requests to the main window in process: showing pages (11025,
// the settings button), selecting a slot (11028), every assignment (11026)
// and the restore of all defaults, with pages that record what the main
// window asks of them.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "option/app/main_controls.h"
#include "option/buttons/chooser_entries.h"
#include "option/buttons/slot_assignment.h"
#include "option/page_contract/page_types.h"
#include "option_window_fixture.h"
#include "settings/button_codes.h"
#include "settings/coordination.h"
#include "settings/fixed_text.h"

namespace mouse::app::testing {
namespace {

// Pages log entries of the form "<row name>.<method>", so this counts how often one page's method
// ran since the log was last cleared.
int Count(const std::vector<std::string>& log, const std::string& entry) {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

TEST_F(OptionWindowTest, PageRequestsAndTheSettingsButtonShowOneContentPage) {
  ASSERT_TRUE(OpenWindow());
  struct Case {
    WPARAM type;
    ContentPage shown;
  };
  // Each case posts kMsgShowTab with the type as wParam. Type 99 is no known type and lands on the
  // start page, like type 3. Type 8 shows the settings page.
  const Case cases[] = {{2, ContentPage::kSystem}, {1, ContentPage::kSpeed},
                        {3, ContentPage::kStart},  {6, ContentPage::kMacroManager},
                        {99, ContentPage::kStart}, {8, ContentPage::kSettings}};
  for (const Case& c : cases) {
    log_.clear();
    PostToMain(kMsgShowTab, c.type);
    EXPECT_EQ(Window().ShownContentPage(), c.shown) << c.type;
    int visible = 0;
    // Index 3 is skipped, and so is any entry that points to the start page's object. This way the
    // start page is counted only once, by startShown below, even if several entries lead to it.
    for (int type = 0; type < kContentPageCount; ++type) {
      OptionPage* page = Window().Page(static_cast<ContentPage>(type));
      if (type != 3 && page != Window().Page(ContentPage::kStart) && IsWindowVisible(page->hwnd()))
        ++visible;
    }
    const bool startShown = IsWindowVisible(Window().Page(ContentPage::kStart)->hwnd());
    EXPECT_EQ(visible + (startShown ? 1 : 0), 1) << "exactly one content page, type " << c.type;
    // Every main page gets exactly one StopCapture for each show request, since the main window
    // ends any capture before it shows a page.
    for (const MainPage& row : kMainPages) {
      EXPECT_EQ(Count(log_, std::string(row.name) + ".StopCapture"), 1)
          << row.name << ": a capture ends before a page shows";
    }
  }

  // The settings button shows the settings page and stays checked. Both tab pages are told kNoTab,
  // and the next tab request (type 1) clears the button again.
  Click(kKeySettings);
  EXPECT_EQ(Window().ShownContentPage(), ContentPage::kSettings);
  EXPECT_TRUE(IsWindowVisible(Recorded(MainPageId::kSettings)->hwnd()));
  EXPECT_TRUE(Checked(kKeySettings));
  EXPECT_EQ(Recorded(MainPageId::kSetPage)->tab, kNoTab) << "no tab stays checked";
  EXPECT_EQ(Recorded(MainPageId::kSetButtonPage)->tab, kNoTab);
  PostToMain(kMsgShowTab, 1);
  EXPECT_FALSE(Checked(kKeySettings)) << "a tab's page clears the settings button";

  log_.clear();
  // A WM_ACTIVATEAPP with wParam FALSE means the application is losing activation. The shortcut
  // page must then end its capture exactly once.
  PostToMain(WM_ACTIVATEAPP, FALSE);
  EXPECT_EQ(Count(log_, "keyCommand.StopCapture"), 1) << "losing the activation ends a capture";
}

TEST_F(OptionWindowTest, SelectingASlotOpensItsChooserOnTheButtonTabs) {
  ASSERT_TRUE(OpenWindow());
  // Slots 9 and 10 of profile 0 are set before any case runs, so each chooser's page is decided
  // from these codes and not from the defaults.
  MacroKeyInfo& macro = Working().Profiles[0].MacroKeyInfo[9];
  macro.FunctionCode = 16;
  Working().Profiles[0].MacroKeyInfo[10].FunctionCode = 45;
  struct Case {
    int slot;
    ContentPage page;
  };
  // Slot 3 holds a mouse function, 9 a macro, 10 a code beyond the table,
  // 13 its default media function.
  const Case cases[] = {{3, ContentPage::kMouseFunctions},
                        {9, ContentPage::kMacroManager},
                        {10, ContentPage::kKeyFunctions},
                        {13, ContentPage::kMouseFunctions}};
  for (const Case& c : cases) {
    log_.clear();
    // wParam must be kSlotSelectedCode and lParam carries the slot. The button tabs then show and
    // the set page hides. The set-button page's tab is the content page of the slot's chooser, as
    // a number.
    PostToMain(kMsgSlotSelected, kSlotSelectedCode, c.slot);
    EXPECT_EQ(Window().SelectedSlot(), c.slot);
    EXPECT_TRUE(Window().ButtonTabsShown());
    EXPECT_FALSE(IsWindowVisible(Recorded(MainPageId::kSetPage)->hwnd()));
    EXPECT_EQ(Recorded(MainPageId::kSetButtonPage)->tab, static_cast<int>(c.page)) << c.slot;
    EXPECT_EQ(Window().ShownContentPage(), c.page) << c.slot;
    // Only rows marked as choosers are checked. Each one must have been shown the selected slot
    // together with its current record in profile 0.
    for (const MainPage& row : kMainPages) {
      if (!row.chooser) continue;
      const RecordingPage* chooser = Recorded(row.id);
      EXPECT_EQ(chooser->shownSlot, c.slot) << row.name;
      EXPECT_EQ(chooser->shown.FunctionCode,
                Working().Profiles[0].MacroKeyInfo[c.slot].FunctionCode)
          << row.name;
    }
  }
  // Requests that name no slot change nothing.
  for (const auto& [wParam, lParam] :
       {std::pair<WPARAM, LPARAM>{1, 2}, {kSlotSelectedCode, 15}, {kSlotSelectedCode, -1}}) {
    // A wrong wParam, slot 15 and slot -1 are all ignored, so the slot stays 13, the last one the
    // cases selected.
    PostToMain(kMsgSlotSelected, wParam, lParam);
    EXPECT_EQ(Window().SelectedSlot(), 13);
  }

  // The selected slot stays when the profile changes; the choosers follow.
  Working().Profiles[1].MacroKeyInfo[13].FunctionCode = 24;
  // Next moves to profile 1 while slot 13 stays selected. The mouse functions page then shows
  // profile 1's code 24, not profile 0's default.
  Click(kKeyNext);
  EXPECT_EQ(Recorded(MainPageId::kMouseFunctions)->shown.FunctionCode, 24);
}

TEST_F(OptionWindowTest, EveryAssignmentWritesTheSelectedSlotAndMarksIt) {
  ASSERT_TRUE(OpenWindow());
  // Profile 1 is current from here on, so every write must land in Profiles[1] and its dirty row,
  // and leave row 0 alone.
  Click(kKeyNext);  // profile 1
  const int slot = 7;
  PostToMain(kMsgSlotSelected, kSlotSelectedCode, slot);
  ASSERT_EQ(Window().SelectedSlot(), slot);
  MacroLibraryEntry entry{};
  SetFixedText(entry.Name, u"Burst");
  entry.EventCount = 2;
  entry.PlayCount = 3;
  entry.Events[0] = {0x05, kActionPress, 20};
  entry.Events[1] = {0x05, kActionRelease, 0};
  // Appending makes "Burst" entry 0, which request 5 with lParam 0 takes. Its PlayCount 3 becomes
  // the record's MacroParam, and lParam 4 names no entry.
  Window().Library().Append(entry);

  // Request 2 asks the shortcut page for this key. The main window writes it as a one-event record
  // with code 5, where Shift and Ctrl become action bits 0x02 and 0x04.
  Recorded(MainPageId::kKeyCommand)->capture =
      CapturedKeyStroke{0x04, kModifierShift | kModifierCtrl};
  // The two list choosers write the slot themselves, then ask (3, 4): the
  // main window keeps what they wrote and shows it on the other choosers.
  const ChooserEntry* mouseEntry = EntryAt(FunctionChooser::kMouseFunctions, {1, 0}, slot);
  const ChooserEntry* keyEntry = EntryAt(FunctionChooser::kKeyFunctions, {0, 8}, slot);
  ASSERT_NE(mouseEntry, nullptr);
  ASSERT_NE(keyEntry, nullptr);
  // The expected codes 9 and 33 in the cases rest on these two lookups, so they are asserted
  // before any case runs.
  ASSERT_EQ(mouseEntry->code, 9);
  ASSERT_EQ(keyEntry->code, 33);

  struct Case {
    const char* what;
    WPARAM wParam;
    LPARAM lParam;
    int code;
    bool marked;
    const char* notRefreshed;  // the sender keeps what it shows; nullptr: all refreshed
  };
  // The cases run in order on the same record. After the reset writes DefaultCode(slot), the two
  // failing requests leave that code in place and mark nothing.
  const Case cases[] = {
      {"captured key", 2, 0, 5, true, "keyCommand"},
      {"mouse function", 3, 0, 9, true, "mouseFunctions"},
      {"key function", 4, 0, 33, true, "keyFunctions"},
      {"library macro", 5, 0, 16, true, "macroManager"},
      {"reset", 0, 1, DefaultCode(slot), true, nullptr},
      {"macro beyond the library", 5, 4, DefaultCode(slot), false, nullptr},
      {"unknown request", 9, 0, DefaultCode(slot), false, nullptr},
  };
  for (const Case& c : cases) {
    // Only the dirty flag is cleared for each case, not the record. The flag checked below
    // therefore shows what this one request did.
    Working().ButtonDirty[1][slot] = 0;
    log_.clear();
    // Requests 3 and 4 follow the chooser's own write. The main window keeps that value, marks the
    // slot and refreshes the other pages.
    if (c.wParam == 3 || c.wParam == 4) {
      ASSERT_EQ(WriteChooserEntry(Working(), slot, c.wParam == 3 ? *mouseEntry : *keyEntry),
                AssignResult::kWritten)
          << c.what << ": the chooser's own write";
    }
    PostToMain(kMsgAssignment, c.wParam, c.lParam);
    const MacroKeyInfo& record = Working().Profiles[1].MacroKeyInfo[slot];
    EXPECT_EQ(record.FunctionCode, c.code) << c.what;
    EXPECT_EQ(record.ButtonIndex, slot) << c.what;
    EXPECT_EQ(Working().ButtonDirty[1][slot], c.marked ? 1 : 0) << c.what;
    EXPECT_EQ(Working().ButtonDirty[0][slot], 0) << c.what << ": only the current profile";
    if (c.marked) {
      for (const MainPage& row : kMainPages) {
        if (!row.chooser) continue;
        // The sender of a request keeps what it already shows and gets no ShowRecord. After a
        // reset, which has no sender, every chooser gets exactly one.
        const bool sender = c.notRefreshed != nullptr && std::string(row.name) == c.notRefreshed;
        EXPECT_EQ(Count(log_, std::string(row.name) + ".ShowRecord"), sender ? 0 : 1)
            << c.what << " " << row.name;
      }
    }
    if (c.code == 5) {
      EXPECT_EQ(record.Events[0].Key, 0x04);
      EXPECT_EQ(record.Events[0].Action, 0x02 | 0x04) << "Shift and Ctrl";
      EXPECT_EQ(record.EventCount, 1);
    }
    // A library macro copies its name, its event count and its PlayCount (as MacroParam) into the
    // slot's record.
    if (c.code == 16) {
      EXPECT_EQ(FixedText(record.MacroName), u"Burst");
      EXPECT_EQ(record.MacroParam, 3);
      EXPECT_EQ(record.EventCount, 2);
    }
  }
}

TEST_F(OptionWindowTest, WithoutASelectedSlotAssignmentsChangeNothing) {
  ASSERT_TRUE(OpenWindow());
  Recorded(MainPageId::kKeyCommand)->capture = CapturedKeyStroke{0x04, 0};
  // The whole block is compared byte for byte, so any write at all, a dirty flag included, fails
  // the test.
  const SettingsBlock before = Working();
  for (WPARAM request : {WPARAM{2}, WPARAM{3}, WPARAM{5}}) {
    PostToMain(kMsgAssignment, request, 0);
  }
  // wParam 0 with lParam 1 is the reset of the selected slot. Without a selection it must also
  // leave everything as it was.
  PostToMain(kMsgAssignment, 0, 1);
  EXPECT_EQ(std::memcmp(&before, &Working(), sizeof before), 0);
}

TEST_F(OptionWindowTest, RestoringAllDefaultsSendsEverythingFromProfileZero) {
  SettingsBlock published{};
  InitBlock(published);
  ResetAllDefaults(published);
  // The published block differs from the defaults in its current profile, a CpiStep, a name and a
  // slot. Each difference is then checked to be gone after the restore.
  published.CurrentProfile = 4;
  published.Profiles[2].CpiStep = 4;
  SetFixedText(published.Profiles[4].ProFileName, u"Mine");
  published.Profiles[4].MacroKeyInfo[2].FunctionCode = 33;
  StartHelper(published);
  ASSERT_TRUE(OpenWindow());
  // Selecting slot 2 first lets the shortcut page show 33 from profile 4. The restore can then be
  // seen to replace it with the slot's default.
  PostToMain(kMsgSlotSelected, kSlotSelectedCode, 2);
  ASSERT_EQ(Recorded(MainPageId::kKeyCommand)->shown.FunctionCode, 33);

  // wParam 0 with lParam 0 restores every profile, unlike lParam 1, which resets only the selected
  // slot.
  PostToMain(kMsgAssignment, 0, 0);
  const auto applies = AppliesReceived(1);
  ASSERT_EQ(applies.size(), 1u);
  EXPECT_EQ(applies[0].wParam, 1u) << "the data block goes to the mouse too";
  const SettingsBlock shared = Shared();
  EXPECT_EQ(shared.CurrentProfile, 0);
  EXPECT_EQ(shared.Profiles[2].CpiStep, Working().Profiles[2].CpiStep);
  EXPECT_NE(shared.Profiles[2].CpiStep, 4);
  EXPECT_EQ(FixedText(shared.Profiles[4].ProFileName), u"Profile");
  for (int p = 0; p < kProfileCount; ++p) {
    // After the restore, every profile, button, settings and OTG flag is set, along with the
    // profile flag. Every part of the block is therefore sent.
    for (int b = 0; b < kButtonCount; ++b) EXPECT_EQ(shared.ButtonDirty[p][b], 1);
    EXPECT_EQ(shared.SettingsDirty[p], 1);
    EXPECT_EQ(shared.OtgDirty[p], 1);
  }
  EXPECT_EQ(shared.ProfileDirty, 1);
  EXPECT_EQ(Working().CurrentProfile, 0);
  EXPECT_EQ(Recorded(MainPageId::kKeyCommand)->shown.FunctionCode, DefaultCode(2))
      << "the shortcut page shows the slot's default";
  // Reading the files from disk shows that the restore saved them, and did not only change the
  // working block.
  EXPECT_EQ(LoadFiles().CurrentProfile, 0) << "the files are saved";
  EXPECT_TRUE(Window().Waiting());
}

}  // namespace
}  // namespace mouse::app::testing
