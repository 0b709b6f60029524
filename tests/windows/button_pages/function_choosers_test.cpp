// The two list choosers: which entry a slot's record selects, choosing an
// entry (the slot written, 11026 with 3 or 4), the program entry through
// the program chooser, and writes the rules refuse.
#include "option/buttons/pages/function_choosers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "option/buttons/slot_assignment.h"
#include "option/page_contract/page_types.h"
#include "option/skin/skin_colours.h"
#include "page_input.h"
#include "page_test_host.h"
#include "settings/button_codes.h"
#include "settings/coordination.h"
#include "settings/fixed_text.h"
#include "skin_test_support.h"
#include "support/lang/text_ids.h"

namespace mouse::buttons {
namespace {

using app::testing::PageTestHost;
using testing::ClickListLine;

// This returns a reference into profile 0 of the host's block, so the test sees what the page
// writes there.
MacroKeyInfo& Slot(PageTestHost& host, int slot) {
  return host.block->Profiles[0].MacroKeyInfo[slot];
}

// This builds a one-event keystroke record. The event's Key holds the key usage and its Action
// holds the modifier bits.
MacroKeyInfo Shortcut(std::uint8_t usage, std::uint8_t modifiers) {
  MacroKeyInfo record{};
  record.FunctionCode = kKeyStroke;
  record.EventCount = 1;
  record.Events[0].Key = usage;
  record.Events[0].Action = modifiers;
  return record;
}

// The (list, position) selected on the page; list -1 for none, and a
// failure when two lists have a selection.
EntryPosition Selected(FunctionListPage& page) {
  // {-1, -1} is returned when no list has a selection. The loop fails the test if a second list
  // also reports one.
  EntryPosition found{-1, -1};
  for (int list = 0; list < page.ListCount(); ++list) {
    if (page.Selection(list) >= 0) {
      EXPECT_EQ(found.list, -1) << "lists " << found.list << " and " << list << " both selected";
      found = {list, page.Selection(list)};
    }
  }
  return found;
}

TEST(FunctionChoosers, ListsHaveTheirEntriesAndTheSlotDecidesTheLastMouseEntry) {
  PageTestHost host;
  CDlgMouseFunc mouse(host);
  ASSERT_TRUE(host.Show(mouse));
  // The mouse chooser has five lists, with 8, 4, 3, 3 and 1 entries.
  const int listCounts[] = {8, 4, 3, 3, 1};
  ASSERT_EQ(mouse.ListCount(), 5);
  for (int list = 0; list < 5; ++list) {
    EXPECT_EQ(mouse.List(list).Count(), listCounts[list]) << list;
    // The list's parent's parent must carry id 2010 + list.
    EXPECT_EQ(GetDlgCtrlID(GetParent(GetParent(mouse.List(list).hwnd()))), 2010 + list)
        << "the scroll frame takes the list's place and id";
  }
  EXPECT_EQ(mouse.List(0).ItemText(0), host.Text(kTextFuncLeftClick));

  // For slots 13 and 14, list 0 drops its last entry (7 lines). Showing slot 2 brings the eighth
  // entry back.
  mouse.ShowRecord(13, Slot(host, 13));
  EXPECT_EQ(mouse.List(0).Count(), 7) << "slots 13 and 14 are not offered rapid fire";
  mouse.ShowRecord(2, Slot(host, 2));
  ASSERT_EQ(mouse.List(0).Count(), 8);
  EXPECT_EQ(mouse.List(0).ItemText(7), host.Text(kTextFuncRapidFire));
  EXPECT_EQ(Selected(mouse), (EntryPosition{0, 2})) << "slot 2 holds the middle click";

  // White text on the dark list, the chosen line on red.
  host.Pump(50);
  RECT line{};
  const HWND list0 = mouse.List(0).hwnd();
  SendMessageW(list0, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&line));
  const int middle = (line.top + line.bottom) / 2;
  EXPECT_EQ(skin::testing::WindowPixel(list0, line.right - 3, middle), RGB(0x9B, 0x1F, 0x1F));
  EXPECT_EQ(skin::testing::WindowPixel(list0, line.right - 3, middle - 18), skin::kPanelColour);
  bool whiteText = false;
  // This searches the 18 px band above the chosen line for any pixel whose red, green and blue all
  // exceed 0xD0.
  for (int x = line.left; x < line.right && !whiteText; ++x) {
    for (int y = line.top - 18; y < line.top && !whiteText; ++y) {
      const COLORREF c = skin::testing::WindowPixel(list0, x, y);
      whiteText = GetRValue(c) > 0xD0 && GetGValue(c) > 0xD0 && GetBValue(c) > 0xD0;
    }
  }
  EXPECT_TRUE(whiteText) << "the entry above the chosen one is written in white";

  // Rapid fire held by slot 13 (from the mouse) shows no entry there.
  MacroKeyInfo rapid = Slot(host, 13);
  rapid.FunctionCode = 22;
  mouse.ShowRecord(13, rapid);
  EXPECT_EQ(Selected(mouse).list, -1);
  mouse.ShowRecord(12, rapid);
  EXPECT_EQ(Selected(mouse), (EntryPosition{0, 7}));

  CDlgKeyFunc keys(host);
  ASSERT_TRUE(host.Show(keys));
  // The key chooser has four lists, with 9, 9, 8 and 8 entries.
  const int keyCounts[] = {9, 9, 8, 8};
  ASSERT_EQ(keys.ListCount(), 4);
  for (int list = 0; list < 4; ++list) {
    EXPECT_EQ(keys.List(list).Count(), keyCounts[list]) << list;
  }
}

TEST(FunctionChoosers, TheKeyChooserSelectsTheEntryOfARecord) {
  PageTestHost host;
  CDlgKeyFunc page(host);
  ASSERT_TRUE(host.Show(page));
  MacroKeyInfo program{};
  program.FunctionCode = kRunProgram;
  MacroKeyInfo unknown{};
  // Code 45 matches no entry, so no list may show a selection.
  unknown.FunctionCode = 45;
  struct Case {
    const char* name;
    MacroKeyInfo record;
    EntryPosition expected;
  };
  // A keystroke selects an entry only when both its key and its exact modifiers match.
  // Ctrl+Shift+C and A with no modifier therefore select nothing.
  const Case cases[] = {
      {"Ctrl+C", Shortcut(0x06, kModifierCtrl), {1, 1}},
      {"Ctrl+Shift+C", Shortcut(0x06, kModifierCtrl | kModifierShift), {-1, -1}},
      {"Ctrl+Z", Shortcut(0x1D, kModifierCtrl), {1, 8}},
      {"Alt+F4", Shortcut(0x3D, kModifierAlt), {0, 1}},
      {"Win+D", Shortcut(0x07, kModifierWin), {0, 4}},
      {"A alone", Shortcut(0x04, 0), {-1, -1}},
      {"program", program, {0, 5}},
      {"code 45", unknown, {-1, -1}},
  };
  for (const Case& c : cases) {
    page.ShowRecord(4, c.record);
    EXPECT_EQ(Selected(page), c.expected) << c.name;
  }
  host.Pump(30);
  // After pumping, no assignment request may have been posted by the eight ShowRecord calls.
  EXPECT_TRUE(host.Requests(kMsgAssignment).empty()) << "showing a record writes nothing";
}

TEST(FunctionChoosers, ChoosingAnEntryWritesTheSlotAndTellsTheMainWindow) {
  struct Case {
    const char* name;
    bool keyChooser;
    int list;
    int position;
    std::uint8_t code;
    std::uint8_t usage;
    std::uint8_t modifiers;
  };
  // The fields are the chooser, the list and line clicked, and the code, key usage and modifiers
  // expected in the slot. Usage and modifiers are checked only for keystroke codes.
  const Case cases[] = {
      {"mouse: scroll up", false, 1, 0, 9, 0, 0},
      {"mouse: next profile", false, 2, 0, 18, 0, 0},
      {"keys: Ctrl+C", true, 1, 1, kKeyStroke, 0x06, kModifierCtrl},
      {"keys: Win+R", true, 0, 3, kKeyStroke, 0x15, kModifierWin},
      {"keys: media player", true, 3, 3, 25, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new host, so its request list and dirty flags start empty.
    PageTestHost host;
    std::unique_ptr<FunctionListPage> page;
    if (c.keyChooser) {
      page = std::make_unique<CDlgKeyFunc>(host);
    } else {
      page = std::make_unique<CDlgMouseFunc>(host);
    }
    ASSERT_TRUE(host.Show(*page));
    // Slot 3 holds a macro: choosing a plain function clears its events
    // and name.
    MacroKeyInfo& slot = Slot(host, 3);
    slot.FunctionCode = kMacro;
    SetFixedText(slot.MacroName, u"m1");
    slot.EventCount = 2;
    slot.Events[0] = {0x04, 1, 0};
    slot.Events[1] = {0x04, 2, 0};
    slot.MacroParam = 3;
    page->ShowRecord(3, slot);
    ClickListLine(page->List(c.list).hwnd(), c.position);

    const auto requests = host.Requests(kMsgAssignment);
    ASSERT_EQ(requests.size(), 1u);
    // The key chooser posts wParam 4 and the mouse chooser posts wParam 3. In both cases lParam is
    // 0.
    EXPECT_EQ(requests[0].wParam, WPARAM{c.keyChooser ? 4u : 3u});
    EXPECT_EQ(requests[0].lParam, 0);
    EXPECT_EQ(slot.FunctionCode, c.code);
    EXPECT_EQ(FixedText(slot.MacroName), u"");
    EXPECT_EQ(slot.MacroParam, 3) << "the play count stays";
    EXPECT_EQ(host.block->ButtonDirty[0][3], 1);
    if (c.code == kKeyStroke) {
      EXPECT_EQ(slot.EventCount, 1);
      EXPECT_EQ(slot.Events[0].Key, c.usage);
      EXPECT_EQ(slot.Events[0].Action, c.modifiers);
    } else {
      EXPECT_EQ(slot.EventCount, 0);
      // Events[1].Key must also be 0. A plain choice clears the old macro's second event, not just
      // EventCount.
      EXPECT_EQ(slot.Events[1].Key, 0);
    }
    EXPECT_EQ(Selected(*page), (EntryPosition{c.list, c.position}));
  }
}

TEST(FunctionChoosers, TheProgramEntryAsksTheProgramChooser) {
  PageTestHost host;
  CDlgKeyFunc page(host);
  ASSERT_TRUE(host.Show(page));
  MacroKeyInfo& slot = Slot(host, 5);
  const MacroKeyInfo before = slot;
  page.ShowRecord(5, slot);
  // Slot 5 keeps its factory function, which neither list offers, so no entry is selected.
  EXPECT_EQ(Selected(page).list, -1) << "the slot's own function (CPI up) is on no list here";

  // Cancelled: the slot, its dirty flag and the selection stay; nothing is
  // posted.
  ClickListLine(page.List(0).hwnd(), 5);
  ASSERT_EQ(host.programRequests.size(), 1u);
  EXPECT_EQ(host.programRequests[0], u"") << "a slot without a program starts empty";
  EXPECT_EQ(host.programMaxLengths[0], kMaxProgramPathCharacters);
  // The slot is compared byte for byte against its copy from before the click.
  EXPECT_EQ(std::memcmp(&slot, &before, sizeof slot), 0);
  EXPECT_EQ(host.block->ButtonDirty[0][5], 0);
  EXPECT_TRUE(host.Requests(kMsgAssignment).empty());
  EXPECT_EQ(Selected(page).list, -1) << "the program entry is not left selected";

  // Confirmed: code 17 with the path. The click comes soon after the last
  // one, as a double click that by itself selects nothing.
  host.programAnswers.push_back(u"C:\\Games\\game.exe");
  ClickListLine(page.List(0).hwnd(), 5);
  EXPECT_EQ(slot.FunctionCode, kRunProgram);
  EXPECT_EQ(FixedText(slot.ProgramPath), u"C:\\Games\\game.exe");
  EXPECT_EQ(host.block->ButtonDirty[0][5], 1);
  auto requests = host.Requests(kMsgAssignment);
  ASSERT_EQ(requests.size(), 1u);
  // wParam 4 marks the request as coming from the key chooser, as in the earlier test.
  EXPECT_EQ(requests[0].wParam, 4u);
  EXPECT_EQ(Selected(page), (EntryPosition{0, 5}));

  // Another click on the selected entry offers the slot's program.
  host.programAnswers.push_back(std::nullopt);
  ClickListLine(page.List(0).hwnd(), 5);
  // Three requests so far: the cancelled one, the confirmed one, and this one. This one starts
  // from the path stored in the slot.
  ASSERT_EQ(host.programRequests.size(), 3u);
  EXPECT_EQ(host.programRequests[2], u"C:\\Games\\game.exe");
  EXPECT_EQ(FixedText(slot.ProgramPath), u"C:\\Games\\game.exe") << "cancelled again";
}

TEST(FunctionChoosers, WritesTheRulesRefuseChangeNothingAndShowTheSlotAgain) {
  PageTestHost host;
  CDlgMouseFunc mouse(host);
  CDlgKeyFunc keys(host);
  ASSERT_TRUE(host.Show(mouse));
  // Slot 0 holds the profile's only primary click (after a profile change
  // the selected slot can be that one).
  mouse.ShowRecord(0, Slot(host, 0));
  ASSERT_EQ(Selected(mouse), (EntryPosition{0, 0}));
  ClickListLine(mouse.List(1).hwnd(), 0);
  EXPECT_EQ(Slot(host, 0).FunctionCode, kPrimaryClick);
  EXPECT_EQ(host.block->ButtonDirty[0][0], 0);
  EXPECT_TRUE(host.Requests(kMsgAssignment).empty());
  EXPECT_EQ(Selected(mouse), (EntryPosition{0, 0})) << "back on the slot's own entry";

  ShowWindow(mouse.hwnd(), SW_HIDE);
  ASSERT_TRUE(host.Show(keys));
  keys.ShowRecord(0, Slot(host, 0));
  // A program answer is queued, but it must go unused. For slot 0 the program entry is refused
  // before the chooser is asked.
  host.programAnswers.push_back(u"C:\\never.exe");
  ClickListLine(keys.List(0).hwnd(), 5);
  EXPECT_TRUE(host.programRequests.empty()) << "no program is asked for that cannot be stored";
  EXPECT_EQ(Slot(host, 0).FunctionCode, kPrimaryClick);
  EXPECT_TRUE(host.Requests(kMsgAssignment).empty());

  // Without a current profile nothing is written.
  keys.ShowRecord(4, Slot(host, 4));
  // CurrentProfile 7 stands for no current profile. It is set back to 0 only after the click, so
  // slot 4 of profile 0 still holds its default code.
  host.block->CurrentProfile = 7;
  ClickListLine(keys.List(2).hwnd(), 0);
  EXPECT_TRUE(host.Requests(kMsgAssignment).empty());
  host.block->CurrentProfile = 0;
  EXPECT_EQ(Slot(host, 4).FunctionCode, DefaultCode(4));
}

}  // namespace
}  // namespace mouse::buttons
