/*
 * Checks the writers that put a function into a button slot of the current profile: chooser
 * entries, a program path, a captured key, a library macro and a reset to the default. Each writer
 * returns an AssignResult and, only when it writes, sets that slot's flag in ButtonDirty.
 * CanSelectSlot and every writer keep the rule that the current profile always keeps at least one
 * slot with the primary click. The last test checks how a message's two parameters decode to a
 * request and which choosers are refreshed after each result.
 */
#include "option/buttons/slot_assignment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "library_fixtures.h"
#include "settings/fixed_text.h"

namespace mouse {
namespace {

using testing::MakeEntry;

class SlotAssignment : public ::testing::Test {
 protected:
  SlotAssignment() : block(std::make_unique<SettingsBlock>()) {
    ResetAllDefaults(*block);
    // The selection checks and writers act on CurrentProfile; tests set it to -1 or 5 to show that
    // without a valid profile nothing is selected or written.
    block->CurrentProfile = 0;
  }
  MacroKeyInfo& Slot(int slot, int profile = 0) {
    return block->Profiles[profile].MacroKeyInfo[slot];
  }
  int Dirty(int slot, int profile = 0) const { return block->ButtonDirty[profile][slot]; }
  // Sums the flags of all profiles and slots, so a count of 1 proves that a write flagged no slot
  // but its own.
  int DirtyCount() const {
    int count = 0;
    for (const auto& profile : block->ButtonDirty) {
      for (int flag : profile) count += flag;
    }
    return count;
  }
  // A slot holding a macro, a stale key and a program path.
  void FillSlot(int slot) {
    MacroKeyInfo& record = Slot(slot);
    record.FunctionCode = kMacro;
    SetFixedText(record.MacroName, u"Old macro");
    record.MacroParam = 7;
    record.EventCount = 3;
    // Every event, not just the three counted, gets key 0x10 + i % 8 and delay 25, so a test can
    // tell zeroed events from events left alone: event 1 keeps key 0x11.
    for (int i = 0; i < kMaxMacroEvents; ++i) {
      record.Events[i] = {static_cast<std::uint8_t>(0x10 + i % 8), kActionPress, 25};
    }
    SetFixedText(record.ProgramPath, u"C:\\Tools\\old.exe");
  }
  // Dereferences the looked-up entry, so every list and position a test names must exist in that
  // chooser.
  const ChooserEntry& Entry(FunctionChooser chooser, int list, int position) {
    return *EntryAt(chooser, {list, position}, 0);
  }

  std::unique_ptr<SettingsBlock> block;
  MacroLibrary library;
};

TEST_F(SlotAssignment, TheLastPrimaryClickSlotCannotBeSelectedUntilAnotherHoldsIt) {
  // In the defaults slot 0 holds the profile's only primary click, so it cannot be selected, while
  // slot 3 can.
  EXPECT_FALSE(CanSelectSlot(*block, 0));
  EXPECT_TRUE(CanSelectSlot(*block, 3));
  ASSERT_EQ(WriteChooserEntry(*block, 3, Entry(FunctionChooser::kMouseFunctions, 0, 0)),
            AssignResult::kWritten);
  // Mouse functions list 0, position 0 is the primary click, so slot 3 now holds a second one.
  EXPECT_EQ(PrimaryClickCount(*block), 2);
  EXPECT_TRUE(CanSelectSlot(*block, 0));
  // List 1, position 0 writes code 9 over slot 0, which leaves slot 3 as the only primary click
  // and makes it unselectable.
  EXPECT_EQ(WriteChooserEntry(*block, 0, Entry(FunctionChooser::kMouseFunctions, 1, 0)),
            AssignResult::kWritten);
  EXPECT_EQ(Slot(0).FunctionCode, 9);
  EXPECT_FALSE(CanSelectSlot(*block, 3));

  // Slots run from 0 to 14, so -1 and 15 are refused, and with CurrentProfile -1 no slot can be
  // selected.
  EXPECT_FALSE(CanSelectSlot(*block, -1));
  EXPECT_FALSE(CanSelectSlot(*block, 15));
  block->CurrentProfile = -1;
  EXPECT_FALSE(CanSelectSlot(*block, 4));
}

TEST_F(SlotAssignment, TheTabOfASelectedSlotFollowsItsCode) {
  // The tab follows the code alone; codes no other tab claims, 0, 44, 45 and 255 among them, land
  // on the more functions tab.
  const std::pair<int, ChooserTab> cases[] = {
      {1, kTabMouseFunctions}, {22, kTabMouseFunctions}, {5, kTabShortcut},
      {16, kTabMacro},         {17, kTabMoreFunctions},  {0, kTabMoreFunctions},
      {44, kTabMoreFunctions}, {45, kTabMoreFunctions},  {255, kTabMoreFunctions},
  };
  for (const auto& [code, tab] : cases) {
    Slot(6).FunctionCode = static_cast<std::uint8_t>(code);
    EXPECT_EQ(TabForSlot(*block, 6), tab) << code;
  }
  // An out-of-range slot or profile gives no tab at all rather than a default one.
  EXPECT_EQ(TabForSlot(*block, 15), std::nullopt);
  block->CurrentProfile = 5;
  EXPECT_EQ(TabForSlot(*block, 6), std::nullopt);
}

TEST_F(SlotAssignment, AChooserEntryClearsTheMacroButKeepsPlayCountAndPath) {
  FillSlot(4);
  ASSERT_EQ(WriteChooserEntry(*block, 4, Entry(FunctionChooser::kMouseFunctions, 1, 0)),
            AssignResult::kWritten);
  // Only the macro part is wiped: name, count and every event are zeroed, while MacroParam and
  // ProgramPath survive and ButtonIndex is rewritten.
  const MacroKeyInfo& record = Slot(4);
  EXPECT_EQ(record.FunctionCode, 9);
  EXPECT_EQ(record.EventCount, 0);
  EXPECT_EQ(FixedText(record.MacroName), u"");
  const MacroEvent none{};
  for (const MacroEvent& event : record.Events) {
    EXPECT_EQ(std::memcmp(&event, &none, sizeof event), 0);
  }
  EXPECT_EQ(record.MacroParam, 7);
  EXPECT_EQ(FixedText(record.ProgramPath), u"C:\\Tools\\old.exe");
  // ButtonIndex is set to the number of the slot written.
  EXPECT_EQ(record.ButtonIndex, 4);
  EXPECT_EQ(Dirty(4), 1);
  EXPECT_EQ(DirtyCount(), 1);
}

TEST_F(SlotAssignment, AShortcutEntryWritesTheFirstEventOnly) {
  FillSlot(6);
  // Key functions list 1, position 1 is a Ctrl shortcut on key 0x06; for a key stroke the
  // modifiers go into event 0's Action field.
  ASSERT_EQ(WriteChooserEntry(*block, 6, Entry(FunctionChooser::kKeyFunctions, 1, 1)),
            AssignResult::kWritten);
  const MacroKeyInfo& record = Slot(6);
  EXPECT_EQ(record.FunctionCode, kKeyStroke);
  EXPECT_EQ(record.EventCount, 1);
  EXPECT_EQ(record.Events[0].Key, 0x06);
  EXPECT_EQ(record.Events[0].Action, kModifierCtrl);
  EXPECT_EQ(record.Events[0].Delay, 25);  // not significant: left as it was
  // Events past the first are not cleared, so event 1 keeps FillSlot's 0x11, unlike a mouse
  // function entry, which zeroes all events.
  EXPECT_EQ(record.Events[1].Key, 0x11);
  EXPECT_EQ(FixedText(record.MacroName), u"");
  EXPECT_EQ(Dirty(6), 1);
}

TEST_F(SlotAssignment, TheProgramEntryGoesThroughTheProgramDialog) {
  FillSlot(8);
  const MacroKeyInfo before = Slot(8);
  // Key functions list 0, position 5 needs a path first: the call returns kNeedsProgramPath and
  // leaves the slot and its flag exactly as they were, so AssignProgram has to follow.
  EXPECT_EQ(WriteChooserEntry(*block, 8, Entry(FunctionChooser::kKeyFunctions, 0, 5)),
            AssignResult::kNeedsProgramPath);
  EXPECT_EQ(std::memcmp(&Slot(8), &before, sizeof before), 0);
  EXPECT_EQ(Dirty(8), 0);

  // The path is stored as UTF-16 text, so the non-ASCII ß comes back unchanged.
  ASSERT_EQ(AssignProgram(*block, 8, u"D:\\Spiele\\Spi\u00DF.exe"), AssignResult::kWritten);
  EXPECT_EQ(Slot(8).FunctionCode, kRunProgram);
  EXPECT_EQ(FixedText(Slot(8).ProgramPath), u"D:\\Spiele\\Spi\u00DF.exe");
  EXPECT_EQ(Slot(8).EventCount, 0);
  // Event 2 held key 0x12 from FillSlot, so 0 shows AssignProgram zeroes events past the count as
  // well.
  EXPECT_EQ(Slot(8).Events[2].Key, 0);
  EXPECT_EQ(FixedText(Slot(8).MacroName), u"");
  EXPECT_EQ(Dirty(8), 1);
}

TEST_F(SlotAssignment, AProgramPathThatDoesNotFitIsRefused) {
  // 259 characters is the longest path accepted; 260 are refused with kPathTooLong, and the slot
  // keeps its default code 0 and stays clean.
  const std::u16string fits(259, u'p');
  const std::u16string tooLong(260, u'p');
  EXPECT_EQ(AssignProgram(*block, 9, tooLong), AssignResult::kPathTooLong);
  EXPECT_EQ(Slot(9).FunctionCode, 0);
  EXPECT_EQ(Dirty(9), 0);
  EXPECT_EQ(AssignProgram(*block, 9, fits), AssignResult::kWritten);
  EXPECT_EQ(FixedText(Slot(9).ProgramPath).size(), 259u);
}

TEST_F(SlotAssignment, ResetPutsTheDefaultBackAndKeepsThePath) {
  FillSlot(7);
  Slot(7).FunctionCode = kRunProgram;
  ASSERT_EQ(ResetSlot(*block, 7), AssignResult::kWritten);
  // 21 is slot 7's default code; unlike a chooser entry, a reset also zeroes MacroParam, but the
  // program path stays.
  EXPECT_EQ(Slot(7).FunctionCode, 21);
  EXPECT_EQ(Slot(7).EventCount, 0);
  EXPECT_EQ(Slot(7).MacroParam, 0);
  EXPECT_EQ(FixedText(Slot(7).ProgramPath), u"C:\\Tools\\old.exe");
  EXPECT_EQ(Dirty(7), 1);
}

TEST_F(SlotAssignment, ACapturedKeyBecomesAShortcut) {
  FillSlot(10);
  // Key 0x04 with Shift and Win is expected to be stored as key 0x04 and action 0x12.
  ASSERT_EQ(StoreCapturedKey(*block, 10, 0x04, kModifierShift | kModifierWin),
            AssignResult::kWritten);
  const MacroKeyInfo& record = Slot(10);
  EXPECT_EQ(record.FunctionCode, kKeyStroke);
  EXPECT_EQ(record.EventCount, 1);
  EXPECT_EQ(record.Events[0].Key, 0x04);
  EXPECT_EQ(record.Events[0].Action, 0x12);
  // As with a shortcut entry only event 0 is rewritten, so event 1 and the play count 7 remain
  // from FillSlot.
  EXPECT_EQ(record.Events[1].Key, 0x11);
  EXPECT_EQ(FixedText(record.MacroName), u"");
  EXPECT_EQ(record.MacroParam, 7);
  EXPECT_EQ(Dirty(10), 1);
}

TEST_F(SlotAssignment, ALibraryMacroIsCopiedWithItsNameCutAndCountsClamped) {
  library.Append(MakeEntry(u"First", 2, 1));
  // Entry 1 has a 22-character name, 40 events, play count 3 and delay step 11.
  library.Append(MakeEntry(u"ABCDEFGHIJKLMNOPQRSTUV", 40, 3, 11));
  ASSERT_EQ(AssignLibraryMacro(*block, 5, library, 1), AssignResult::kWritten);
  const MacroKeyInfo& record = Slot(5);
  EXPECT_EQ(record.FunctionCode, kMacro);
  // The name is cut to 18 characters, the play count becomes MacroParam, and the whole Events
  // array is compared byte for byte.
  EXPECT_EQ(FixedText(record.MacroName), u"ABCDEFGHIJKLMNOPQR");
  EXPECT_EQ(record.EventCount, 40);
  EXPECT_EQ(record.MacroParam, 3);
  EXPECT_EQ(std::memcmp(record.Events, library.LibraryEntryAt(1)->Events, sizeof record.Events), 0);
  EXPECT_EQ(Dirty(5), 1);

  // An entry changed in place beyond its limits is clamped on the way.
  library.LibraryEntryAt(0)->EventCount = 99;
  library.LibraryEntryAt(0)->PlayCount = 999;
  ASSERT_EQ(AssignLibraryMacro(*block, 6, library, 0), AssignResult::kWritten);
  // 99 events become the limit of 40, and 999 plays become 255.
  EXPECT_EQ(Slot(6).EventCount, 40);
  EXPECT_EQ(Slot(6).MacroParam, 255);
}

TEST_F(SlotAssignment, AnIndexThatNamesNoEntryChangesNothing) {
  library.Append(MakeEntry(u"Only", 2, 1));
  FillSlot(4);
  Slot(4).FunctionCode = 8;
  const MacroKeyInfo before = Slot(4);
  // 1 is one past the only entry, and 1 << 32 keeps bits above 32, so an index cut to 32 bits
  // would read as 0, the only valid entry; every case must still be refused.
  for (const std::intptr_t index : {std::intptr_t{-1}, std::intptr_t{1}, std::intptr_t{1000},
                                    static_cast<std::intptr_t>(std::int64_t{1} << 32)}) {
    EXPECT_EQ(AssignLibraryMacro(*block, 4, library, index), AssignResult::kNoLibraryEntry)
        << index;
    // A refused index leaves every byte of the slot unchanged, and no dirty flag is set.
    EXPECT_EQ(std::memcmp(&Slot(4), &before, sizeof before), 0) << index;
  }
  EXPECT_EQ(DirtyCount(), 0);
}

// No writer may take away the current profile's only primary click, also
// when the slot was selected while another profile was current.
TEST_F(SlotAssignment, NoWriterTakesAwayTheOnlyPrimaryClick) {
  library.Append(MakeEntry(u"Macro", 2, 1));
  // Profile 1: the primary click on slots 0 and 3, so slot 0 can be selected.
  Slot(3, 1).FunctionCode = kPrimaryClick;
  block->CurrentProfile = 1;
  ASSERT_TRUE(CanSelectSlot(*block, 0));
  // The profile changes; slot 0 stays selected and is now profile 0's only one.
  block->CurrentProfile = 0;

  // Each writer targets slot 0 with a value that would replace its primary click; the check uses
  // the profile current at write time, not the one current at selection.
  const std::pair<const char*, std::function<AssignResult()>> writers[] = {
      {"chooser entry",
       [&] { return WriteChooserEntry(*block, 0, Entry(FunctionChooser::kMouseFunctions, 1, 0)); }},
      {"program", [&] { return AssignProgram(*block, 0, u"C:\\x.exe"); }},
      {"captured key", [&] { return StoreCapturedKey(*block, 0, 0x04, 0); }},
      {"library macro", [&] { return AssignLibraryMacro(*block, 0, library, 0); }},
  };
  const MacroKeyInfo before = Slot(0);
  for (const auto& [what, write] : writers) {
    // Every writer refuses with kLastPrimaryClick and leaves the slot byte-identical.
    EXPECT_EQ(write(), AssignResult::kLastPrimaryClick) << what;
    EXPECT_EQ(std::memcmp(&Slot(0), &before, sizeof before), 0) << what;
  }
  EXPECT_EQ(DirtyCount(), 0);

  // A slot that got the primary click from the user is not reset away either.
  ASSERT_EQ(WriteChooserEntry(*block, 3, Entry(FunctionChooser::kMouseFunctions, 0, 0)),
            AssignResult::kWritten);
  // Slot 3 now holds the primary click and slot 0 another function, so slot 3 is the only one; its
  // default code is not the primary click, so resetting it is refused.
  ASSERT_EQ(WriteChooserEntry(*block, 0, Entry(FunctionChooser::kMouseFunctions, 0, 1)),
            AssignResult::kWritten);
  EXPECT_EQ(ResetSlot(*block, 3), AssignResult::kLastPrimaryClick);
  EXPECT_EQ(Slot(3).FunctionCode, kPrimaryClick);
  // Writing the primary click over itself stays allowed.
  EXPECT_EQ(WriteChooserEntry(*block, 3, Entry(FunctionChooser::kMouseFunctions, 0, 0)),
            AssignResult::kWritten);
}

TEST_F(SlotAssignment, WithoutASlotOrProfileNothingIsWritten) {
  // -1 and 15 lie outside the 15 slots.
  EXPECT_EQ(StoreCapturedKey(*block, -1, 4, 0), AssignResult::kNoSlot);
  EXPECT_EQ(ResetSlot(*block, 15), AssignResult::kNoSlot);
  // CurrentProfile -1 blocks every writer.
  block->CurrentProfile = -1;
  EXPECT_EQ(AssignProgram(*block, 3, u"x"), AssignResult::kNoSlot);
  // The slot check comes before the program entry asks for a path, so the result is kNoSlot rather
  // than kNeedsProgramPath.
  EXPECT_EQ(WriteChooserEntry(*block, 3, Entry(FunctionChooser::kKeyFunctions, 0, 5)),
            AssignResult::kNoSlot);
  EXPECT_EQ(DirtyCount(), 0);
}

TEST(AssignmentRequests, DecodeAndRefresh) {
  struct Case {
    std::uintptr_t wParam;
    std::intptr_t lParam;
    AssignmentRequest request;
    ChooserSet refreshWhenWritten;
  };
  const auto all = kAllChoosers;
  // All choosers minus the one that sent the request, made by clearing its bit.
  const auto but = [](Chooser c) { return kAllChoosers & ~static_cast<unsigned>(c); };
  // wParam picks the request; with wParam 0, lParam 1 means a reset and 0 a settings restore, and
  // any other lParam is unknown, as are wParam 1 and 6.
  const Case cases[] = {
      {0, 1, AssignmentRequest::kResetSlot, all},
      {0, 0, AssignmentRequest::kSettingsRestore, all},
      {0, 2, AssignmentRequest::kUnknown, all},
      {2, 0, AssignmentRequest::kCapturedKey, but(Chooser::kKeyCommand)},
      {3, 0, AssignmentRequest::kMouseFunction, but(Chooser::kMouseFunctions)},
      {4, 0, AssignmentRequest::kKeyFunction, but(Chooser::kKeyFunctions)},
      {5, 12, AssignmentRequest::kLibraryMacro, but(Chooser::kMacroManager)},
      {1, 0, AssignmentRequest::kUnknown, all},
      {6, 0, AssignmentRequest::kUnknown, all},
  };
  for (const Case& c : cases) {
    const AssignmentRequest request = DecodeAssignmentRequest(c.wParam, c.lParam);
    EXPECT_EQ(request, c.request) << c.wParam << "," << c.lParam;
    // After a write every chooser except the requesting one is refreshed; reset, restore and
    // unknown requests refresh all of them.
    EXPECT_EQ(ChoosersToRefresh(AssignResult::kWritten, request), c.refreshWhenWritten) << c.wParam;
    // A refused write refreshes every chooser, even the requesting one, while kNoSlot refreshes
    // none.
    EXPECT_EQ(ChoosersToRefresh(AssignResult::kLastPrimaryClick, request), all) << c.wParam;
    EXPECT_EQ(ChoosersToRefresh(AssignResult::kNoLibraryEntry, request), all) << c.wParam;
    EXPECT_EQ(ChoosersToRefresh(AssignResult::kNoSlot, request), 0u) << c.wParam;
  }
}

}  // namespace
}  // namespace mouse
