/*
 * Checks the tables that map button function codes to chooser tabs and to entries of the
 * mouse-function and key-function choosers. ChooserTabForCode picks the tab a slot opens.
 * ChooserLists, OfferedEntries and EntryAt give the lists and entries a chooser offers for a slot.
 * EntryForRecord finds which entry a stored MacroKeyInfo selects. The last test closes the loop
 * through slot_assignment: writing each offered entry and reading it back must give the same list
 * and position.
 */
#include "option/buttons/chooser_entries.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>

#include "option/buttons/slot_assignment.h"
#include "settings/button_codes.h"

namespace mouse {
namespace {

// Only kKeyStroke gets EventCount 1, but Events[0] always holds the key and modifiers, so other
// codes carry them unused.
MacroKeyInfo Record(std::uint8_t code, std::uint8_t key = 0, std::uint8_t modifiers = 0) {
  MacroKeyInfo record{};
  record.FunctionCode = code;
  record.EventCount = code == kKeyStroke ? 1 : 0;
  record.Events[0] = {key, modifiers, 0};
  return record;
}

struct SelectionCase {
  const char* what;
  FunctionChooser chooser;
  MacroKeyInfo record;
  int slot;
  // nullopt means the record selects no entry in that chooser.
  std::optional<EntryPosition> expected;
};

// Codes 1–4, 7–15, 18–22 and 24 open the mouse tab, 5 the shortcut tab and 16 the macro tab. Every
// other code from 0 to 255 opens the more-functions tab.
TEST(ChooserEntries, ChooserTabFollowsTheCodeGroups) {
  std::set<int> mouseFunctions = {1, 2, 3, 4, 24};
  for (int c = 7; c <= 15; ++c) mouseFunctions.insert(c);
  for (int c = 18; c <= 22; ++c) mouseFunctions.insert(c);
  for (int code = 0; code <= 255; ++code) {
    ChooserTab expected = kTabMoreFunctions;
    if (mouseFunctions.count(code) != 0) {
      expected = kTabMouseFunctions;
    } else if (code == 5) {
      expected = kTabShortcut;
    } else if (code == 16) {
      expected = kTabMacro;
    }
    EXPECT_EQ(ChooserTabForCode(static_cast<std::uint8_t>(code)), expected) << code;
  }
}

// Each page opens for the codes it offers: a slot never opens a chooser
// that cannot show its function.
TEST(ChooserEntries, EveryOfferedFunctionOpensTheChooserThatOffersIt) {
  for (const ChooserList& list : ChooserLists(FunctionChooser::kMouseFunctions)) {
    for (const ChooserEntry& entry : list.entries) {
      EXPECT_EQ(ChooserTabForCode(entry.code), kTabMouseFunctions) << int{entry.code};
    }
  }
  for (const ChooserList& list : ChooserLists(FunctionChooser::kKeyFunctions)) {
    for (const ChooserEntry& entry : list.entries) {
      // A fixed shortcut is a keystroke, which the shortcut page shows.
      const ChooserTab expected =
          entry.kind == EntryKind::kKeyStroke ? kTabShortcut : kTabMoreFunctions;
      EXPECT_EQ(ChooserTabForCode(entry.code), expected) << int{entry.code};
    }
  }
}

TEST(ChooserEntries, WhichEntryARecordSelects) {
  using P = EntryPosition;
  const auto M = FunctionChooser::kMouseFunctions;
  const auto K = FunctionChooser::kKeyFunctions;
  // Positions are {list, position}. Code 22 is position 7 of list 0 on slot 2 but is not offered
  // on slots 13 and 14. On the key chooser the modifier bit 0x01 is ignored, so 0x05 matches
  // Ctrl+C like 0x04, while an extra Shift matches no fixed shortcut. Codes 0 and 6 both select
  // {0, 6}.
  const SelectionCase cases[] = {
      {"primary click", M, Record(1), 3, P{0, 0}},
      {"code 4 is fifth in list 1", M, Record(4), 3, P{0, 5}},
      {"code 22 on slot 2", M, Record(22), 2, P{0, 7}},
      {"code 22 on slot 13 is not offered", M, Record(22), 13, std::nullopt},
      {"code 22 on slot 14 is not offered", M, Record(22), 14, std::nullopt},
      {"code 9", M, Record(9), 13, P{1, 0}},
      {"code 20", M, Record(20), 0, P{2, 2}},
      {"code 15", M, Record(15), 0, P{3, 2}},
      {"code 24", M, Record(24), 0, P{4, 0}},
      {"a shortcut is not a mouse function", M, Record(kKeyStroke, 0x06, 0x04), 0, std::nullopt},
      {"code 45 from the mouse", M, Record(45), 0, std::nullopt},
      {"Ctrl+C", K, Record(kKeyStroke, 0x06, 0x04), 0, P{1, 1}},
      {"Ctrl+Shift+C", K, Record(kKeyStroke, 0x06, 0x06), 0, std::nullopt},
      {"Ctrl+C with the unused bit", K, Record(kKeyStroke, 0x06, 0x05), 0, P{1, 1}},
      {"Ctrl+Z", K, Record(kKeyStroke, 0x1D, 0x04), 0, P{1, 8}},
      {"Alt+Tab", K, Record(kKeyStroke, 0x2B, 0x08), 0, P{0, 0}},
      {"Alt+F4", K, Record(kKeyStroke, 0x3D, 0x08), 0, P{0, 1}},
      {"Win+D", K, Record(kKeyStroke, 0x07, 0x10), 0, P{0, 4}},
      {"Win+Tab", K, Record(kKeyStroke, 0x2B, 0x10), 0, std::nullopt},
      {"Ctrl+Q", K, Record(kKeyStroke, 0x14, 0x04), 0, std::nullopt},
      {"no function", K, Record(0), 6, P{0, 6}},
      {"code 6", K, Record(6), 6, P{0, 6}},
      {"program", K, Record(kRunProgram), 0, P{0, 5}},
      {"code 39", K, Record(39), 0, P{0, 7}},
      {"code 33", K, Record(33), 0, P{0, 8}},
      {"code 42", K, Record(42), 0, P{2, 0}},
      {"code 34", K, Record(34), 0, P{2, 7}},
      {"code 30", K, Record(30), 0, P{3, 0}},
      {"code 25", K, Record(25), 0, P{3, 3}},
      {"code 29", K, Record(29), 0, P{3, 7}},
      {"a mouse function", K, Record(9), 0, std::nullopt},
      {"code 43 is on no page", K, Record(43), 0, std::nullopt},
  };
  for (const SelectionCase& c : cases) {
    EXPECT_EQ(EntryForRecord(c.chooser, c.record, c.slot), c.expected) << c.what;
  }
}

TEST(ChooserEntries, SlotsThirteenAndFourteenLoseTheLastMouseFunction) {
  const auto M = FunctionChooser::kMouseFunctions;
  // List 0 has 8 entries on slot 2 but 7 on slots 13 and 14. A list number past the end gives an
  // empty list, and EntryAt gives null for list 4 or position -1.
  EXPECT_EQ(OfferedEntries(M, 0, 13).size(), 7u);
  EXPECT_EQ(OfferedEntries(M, 0, 14).size(), 7u);
  EXPECT_EQ(OfferedEntries(M, 0, 2).size(), 8u);
  EXPECT_EQ(OfferedEntries(M, 0, 2)[7].code, 22);
  EXPECT_EQ(EntryAt(M, {0, 7}, 13), nullptr);
  EXPECT_EQ(EntryAt(M, {0, 7}, 12)->textId, 1226);
  EXPECT_TRUE(OfferedEntries(M, 5, 0).empty());
  EXPECT_EQ(EntryAt(FunctionChooser::kKeyFunctions, {4, 0}, 0), nullptr);
  EXPECT_EQ(EntryAt(FunctionChooser::kKeyFunctions, {1, -1}, 0), nullptr);
}

// Every entry, once written into a slot, is the entry that slot then shows:
// no two entries write the same thing, and every write is recognised.
TEST(ChooserEntries, EveryEntryWrittenIsTheEntryShown) {
  // Slot 4 is a slot with full lists and slot 13 one with a shortened list. Each entry gets a
  // fresh block so earlier writes cannot match by accident.
  for (const auto chooser : {FunctionChooser::kMouseFunctions, FunctionChooser::kKeyFunctions}) {
    const int lists = static_cast<int>(ChooserLists(chooser).size());
    for (const int slot : {4, 13}) {
      for (int list = 0; list < lists; ++list) {
        const auto entries = OfferedEntries(chooser, list, slot);
        for (int position = 0; position < static_cast<int>(entries.size()); ++position) {
          auto block = std::make_unique<SettingsBlock>();
          ResetAllDefaults(*block);
          const ChooserEntry& entry = entries[position];
          // Program entries need a path and go through AssignProgram; all others go through
          // WriteChooserEntry.
          const AssignResult result = entry.kind == EntryKind::kProgram
                                          ? AssignProgram(*block, slot, u"C:\\Games\\game.exe")
                                          : WriteChooserEntry(*block, slot, entry);
          ASSERT_EQ(result, AssignResult::kWritten) << list << "/" << position;
          const MacroKeyInfo& record = block->Profiles[0].MacroKeyInfo[slot];
          EXPECT_EQ(EntryForRecord(chooser, record, slot), (EntryPosition{list, position}))
              << "chooser " << static_cast<int>(chooser) << " list " << list << " position "
              << position << " slot " << slot;
        }
      }
    }
  }
}

}  // namespace
}  // namespace mouse
