/*
 * Checks how button macros stored in the settings profiles are matched against and merged into the
 * macro library. FindLibraryMacro looks an entry up by name and reports whether its contents are
 * identical, and AddMacroFromButton appends a record as a new entry. SyncLibraryFromProfiles walks
 * every profile's slots, adds names the library lacks and overwrites entries whose contents
 * differ. It returns a count that grows by one for each addition and for each overwrite. Records
 * are built with MacroRecord from a library entry, and entries with MakeEntry from a name, an
 * event count, a play count and a delay step.
 */
#include "option/buttons/macro_sync.h"

#include <gtest/gtest.h>

#include <memory>

#include "library_fixtures.h"
#include "settings/settings_block.h"
#include "settings/text_encoding.h"

namespace mouse {
namespace {

using testing::MacroRecord;
using testing::MakeEntry;

TEST(FindLibraryMacro, MatchesTheWholeTrimmedNameWithoutRegardToCase) {
  MacroLibrary library;
  library.Append(MakeEntry(u"Fireball", 2, 1));
  // " Fire " has spaces on both sides, so library names are trimmed as well as record names.
  library.Append(MakeEntry(u" Fire ", 2, 1));
  const MacroLibraryEntry source = MakeEntry(u"x", 2, 1);

  struct Case {
    const char16_t* recordName;
    int index;
  };
  // "fire" finds index 1 while "Fir" and "Fireballs" find nothing, so only whole names match and a
  // prefix is not enough; an empty name matches no entry, and -1 means not found.
  const Case cases[] = {
      {u"fire", 1}, {u"FIREBALL", 0}, {u" Fire", 1}, {u"Fir", -1}, {u"Fireballs", -1}, {u"", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindLibraryMacro(library, MacroRecord(3, c.recordName, source)).index, c.index)
        << ToUtf8(c.recordName);
  }
}

TEST(FindLibraryMacro, IdenticalAllowsDelaysFiftyMillisecondsApart) {
  // Four events, play count 3, delay step 100: as the delay expectations in this file show, event
  // i waits i times the step, so event 2 waits 200 ms and event 3 300 ms before any change.
  const MacroLibraryEntry entry = MakeEntry(u"Combo", 4, 3, 100);
  MacroLibrary library;
  library.Append(entry);

  struct Case {
    const char* what;
    int eventToChange;
    int delayChange;
    int playCount;
    int count;
    bool identical;
  };
  // Only the name selects the entry, so every case finds index 0; being identical also needs the
  // same event count and play count, and every delay within 50 ms of the entry's.
  const Case cases[] = {
      {"same", -1, 0, 3, 4, true},
      {"delay 50 ms later", 2, 50, 3, 4, true},
      {"delay 50 ms earlier", 3, -50, 3, 4, true},
      {"delay 51 ms later", 2, 51, 3, 4, false},
      {"other play count", -1, 0, 4, 4, false},
      {"fewer events", -1, 0, 3, 3, false},
  };
  for (const Case& c : cases) {
    MacroKeyInfo record = MacroRecord(1, u"combo", entry);
    // On a record MacroParam carries the play count that is compared with the entry's PlayCount.
    record.MacroParam = c.playCount;
    record.EventCount = static_cast<std::uint16_t>(c.count);
    if (c.eventToChange >= 0) {
      record.Events[c.eventToChange].Delay =
          static_cast<std::uint16_t>(record.Events[c.eventToChange].Delay + c.delayChange);
    }
    const LibraryMatch match = FindLibraryMacro(library, record);
    EXPECT_EQ(match.index, 0) << c.what;
    EXPECT_EQ(match.identical, c.identical) << c.what;
  }
  // Another key or action is never identical, whatever the delays.
  MacroKeyInfo otherKey = MacroRecord(1, u"Combo", entry);
  // Changing only the key of event 1, with every delay equal, already breaks identity.
  otherKey.Events[1].Key = 0x29;
  EXPECT_FALSE(FindLibraryMacro(library, otherKey).identical);
}

TEST(AddMacroFromButton, TakesEighteenCharactersAndSkipsNamelessMacros) {
  MacroLibrary library;
  const MacroLibraryEntry source = MakeEntry(u"x", 5, 9, 10);
  // The 19-character name is cut to the 18-character limit, and the return value is the new
  // entry's index.
  EXPECT_EQ(AddMacroFromButton(library, MacroRecord(0, u"ABCDEFGHIJKLMNOPQRS", source)), 0);
  // A nameless record is refused with -1 and adds nothing, as the size of 1 below confirms.
  EXPECT_EQ(AddMacroFromButton(library, MacroRecord(0, u"", source)), -1);
  ASSERT_EQ(library.size(), 1u);
  const MacroLibraryEntry& added = *library.LibraryEntryAt(0);
  EXPECT_EQ(FixedText(added.Name), u"ABCDEFGHIJKLMNOPQR");
  EXPECT_EQ(added.EventCount, 5);
  EXPECT_EQ(added.PlayCount, 9);
  // With delay step 10 the fifth event, index 4, waits 4 × 10 = 40 and is copied unchanged.
  EXPECT_EQ(added.Events[4].Delay, 40);
}

class SyncTest : public ::testing::Test {
 protected:
  // The block lives on the heap and is reset to its defaults, so every slot holds its default
  // function before Put writes a record.
  SyncTest() : block(std::make_unique<SettingsBlock>()) { ResetAllDefaults(*block); }
  void Put(int profile, int slot, const MacroKeyInfo& record) {
    block->Profiles[profile].MacroKeyInfo[slot] = record;
  }
  std::unique_ptr<SettingsBlock> block;
  MacroLibrary library;
};

TEST_F(SyncTest, AddsWhatTheLibraryLacksAndDoesNotDuplicateWhatItHas) {
  library.Append(MakeEntry(u"Known", 4, 2, 20));
  // Profile 0 slot 5 holds Known's exact contents under a lower-case name, so it is neither added
  // nor counted.
  Put(0, 5, MacroRecord(5, u"known", *library.LibraryEntryAt(0)));
  Put(2, 7, MacroRecord(7, u"Fresh", MakeEntry(u"", 6, 1, 5)));
  // "FRESH " in profile 4 matches the entry that "Fresh" from profile 2 added earlier in the same
  // pass, so only one entry is added and it keeps the first spelling.
  Put(4, 7, MacroRecord(7, u"FRESH ", MakeEntry(u"", 6, 1, 5)));

  EXPECT_EQ(SyncLibraryFromProfiles(library, *block), 1);
  ASSERT_EQ(library.size(), 2u);
  EXPECT_EQ(FixedText(library.LibraryEntryAt(1)->Name), u"Fresh");
  EXPECT_EQ(library.LibraryEntryAt(1)->EventCount, 6);

  // A second pass finds every name with identical contents, changes nothing and returns 0.
  EXPECT_EQ(SyncLibraryFromProfiles(library, *block), 0);
  EXPECT_EQ(library.size(), 2u);
}

TEST_F(SyncTest, ADifferentMacroOverwritesTheEntryAndLaterSlotsWin) {
  library.Append(MakeEntry(u"Spray", 4, 2, 100));
  library.Append(MakeEntry(u"Other", 1, 1));
  MacroKeyInfo slower = MacroRecord(3, u"Spray", *library.LibraryEntryAt(0));
  // One millisecond past the allowed 50 makes slot 3 differ from Spray, so it overwrites the entry
  // and counts 1.
  slower.Events[1].Delay = static_cast<std::uint16_t>(slower.Events[1].Delay + 51);
  Put(1, 3, slower);
  MacroKeyInfo longer = MacroRecord(4, u"spray", MakeEntry(u"", 8, 5, 7));
  // Slot 4 is visited after slot 3, differs again and overwrites the same entry a second time,
  // giving 2; the entry ends with slot 4's 8 events and play count 5.
  Put(1, 4, longer);

  EXPECT_EQ(SyncLibraryFromProfiles(library, *block), 2);
  ASSERT_EQ(library.size(), 2u);
  const MacroLibraryEntry& entry = *library.LibraryEntryAt(0);
  EXPECT_EQ(FixedText(entry.Name), u"Spray");  // the name stays as it was
  EXPECT_EQ(entry.EventCount, 8);
  EXPECT_EQ(entry.PlayCount, 5);
  // Delay step 7 gives the eighth event 7 × 7 = 49.
  EXPECT_EQ(entry.Events[7].Delay, 49);
}

TEST_F(SyncTest, SkipsNamelessMacrosAndSlotsThatHoldNoMacro) {
  library.Append(MacroLibraryEntry{});  // an entry that lost its name in a damaged file
  // A name of spaces only trims to empty, so it is neither added nor matched to the nameless
  // library entry, whose event count stays 0.
  Put(0, 6, MacroRecord(6, u"  ", MakeEntry(u"", 3, 1)));
  MacroKeyInfo shortcut = MacroRecord(8, u"Stale name", MakeEntry(u"", 1, 1));
  // A slot whose code is not a macro is passed over even though its name field is still filled.
  shortcut.FunctionCode = kKeyStroke;
  Put(0, 8, shortcut);

  EXPECT_EQ(SyncLibraryFromProfiles(library, *block), 0);
  ASSERT_EQ(library.size(), 1u);
  EXPECT_EQ(library.LibraryEntryAt(0)->EventCount, 0);
}

// A record's name of 19 characters enters the library with 18 and is found
// again by the next pass instead of being added once more.
TEST_F(SyncTest, ALongNameIsAddedOnce) {
  Put(3, 9, MacroRecord(9, u"ABCDEFGHIJKLMNOPQRS", MakeEntry(u"", 2, 1)));
  SyncLibraryFromProfiles(library, *block);
  SyncLibraryFromProfiles(library, *block);
  ASSERT_EQ(library.size(), 1u);
  EXPECT_EQ(FixedText(library.LibraryEntryAt(0)->Name), u"ABCDEFGHIJKLMNOPQR");
}

TEST_F(SyncTest, CountsFromADamagedRecordAreClamped) {
  MacroKeyInfo record = MacroRecord(2, u"Wild", MakeEntry(u"", 40, 1));
  // 300 events and 70000 plays are beyond the limits; the new entry gets 40 events and 255 plays.
  record.EventCount = 300;
  record.MacroParam = 70000;
  Put(0, 2, record);
  SyncLibraryFromProfiles(library, *block);
  ASSERT_EQ(library.size(), 1u);
  EXPECT_EQ(library.LibraryEntryAt(0)->EventCount, 40);
  EXPECT_EQ(library.LibraryEntryAt(0)->PlayCount, 255);
}

}  // namespace
}  // namespace mouse
