/*
 * Checks how a macro library is written to and read from its file. The file is a [Macros] section
 * holding the entry count as number and one key per entry, whose value is the entry's raw bytes in
 * hexadecimal followed by a checksum, all in CRLF lines. StructValue builds those values
 * independently, so the tests can hand-make files and compare saved text exactly.
 * ParseMacroLibrary is tested on damaged text and out-of-range fields, and MacroLibraryStore on
 * missing, unreadable and stale files and on a missing folder.
 */
#include "option/buttons/macro_library_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "library_fixtures.h"
#include "settings/text_encoding.h"
#include "temp_folder.h"

namespace mouse {
namespace {

using testing::MakeEntry;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// The value Windows' WritePrivateProfileStruct writes for a structure,
// composed here on its own: two upper-case digits per byte, then the sum.
std::string StructValue(const void* data, std::size_t size) {
  // Each byte becomes two digits, high nibble first, and the low byte of the sum of all bytes ends
  // the value as two more digits. For example, bytes 01 FF give 01FF, and their sum 0x100 adds 00,
  // for 01FF00.
  static const char digits[] = "0123456789ABCDEF";
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::string text;
  unsigned sum = 0;
  for (std::size_t i = 0; i < size; ++i) {
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
    sum += bytes[i];
  }
  text += digits[(sum >> 4) & 15];
  text += digits[sum & 15];
  return text;
}

std::string EntryLine(int index, const MacroLibraryEntry& entry) {
  return std::to_string(index) + "=" + StructValue(&entry, sizeof entry) + "\r\n";
}

// Compares whole entries byte for byte, the form the file stores, so any field the parser changed
// shows up.
bool SameBytes(const MacroLibraryEntry& a, const MacroLibraryEntry& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The parser takes decoded text; the test files here are ASCII, so code page 1252 decoding leaves
// them as they are.
std::vector<MacroLibraryEntry> ParseBytes(const std::string& bytes) {
  return ParseMacroLibrary(CodePage1252().Decode(bytes));
}

// Names beyond code page 1252, including one outside the basic plane, and a full forty-event entry
// must come back unchanged after a save and a load.
TEST(MacroLibraryFile, RoundTripKeepsNonAsciiNamesAndFortyEvents) {
  TempFolder folder;
  MacroLibrary library;
  library.Append(MakeEntry(u"Caf\u00E9 \u2615 combo", 40, 255, 1637));
  library.Append(MakeEntry(u"\u03A9\u03BC\u03AD\u03B3\u03B1 \u65E5\u672C", 3, 0));
  library.Append(MakeEntry(u"\U0001F3AE pad", 0, 1));
  MacroLibraryStore store(folder / "sequence.dat");
  ASSERT_TRUE(store.SaveMacroLibrary(library));

  const std::string bytes = ReadBytes(folder / "sequence.dat");
  ASSERT_TRUE(bytes.starts_with("[Macros]\r\nnumber=3\r\n0="));
  // Every byte written is ASCII, because names reach the file only as hex digits, and every line
  // feed is part of a CRLF.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    ASSERT_LT(static_cast<unsigned char>(bytes[i]), 0x80u) << "byte " << i;
    if (bytes[i] == '\n') {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare line feed at " << i;
    }
  }
  // Each entry line is the index digit and "=" (2 characters), a 538-digit value (two digits for
  // each of the entry's 268 bytes plus two checksum digits), and CRLF (2).
  EXPECT_EQ(bytes.size(), std::string("[Macros]\r\nnumber=3\r\n").size() + 3 * (2 + 538 + 2));

  MacroLibrary loaded;
  MacroLibraryStore(folder / "sequence.dat").LoadMacroLibrary(loaded);
  ASSERT_EQ(loaded.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(SameBytes(*loaded.LibraryEntryAt(i), *library.LibraryEntryAt(i))) << i;
  }
  EXPECT_EQ(FixedText(loaded.LibraryEntryAt(0)->Name), u"Caf\u00E9 \u2615 combo");
  // The last event's delay is 39 × 1637 = 63843, which still fits the 16-bit delay field.
  EXPECT_EQ(loaded.LibraryEntryAt(0)->Events[39].Delay, 39 * 1637);
}

// A file as Windows' own profile functions write it reads back in order, and
// saving it again writes the very same text.
TEST(MacroLibraryFile, AFileInTheWindowsFormatReadsAndWritesBackUnchanged) {
  TempFolder folder;
  const MacroLibraryEntry first = MakeEntry(u"Reload", 4, 2, 30);
  const MacroLibraryEntry second = MakeEntry(u"Jump", 2, 0);
  // The file is built with StructValue, not by the store, so a matching read and an identical save
  // check the format itself.
  const std::string text = "[Macros]\r\nnumber=2\r\n" + EntryLine(0, first) + EntryLine(1, second);
  WriteBytes(folder / "sequence.dat", text);

  MacroLibrary library;
  MacroLibraryStore store(folder / "sequence.dat");
  store.LoadMacroLibrary(library);
  ASSERT_EQ(library.size(), 2u);
  EXPECT_TRUE(SameBytes(*library.LibraryEntryAt(0), first));
  EXPECT_TRUE(SameBytes(*library.LibraryEntryAt(1), second));

  ASSERT_TRUE(store.SaveMacroLibrary(library));
  EXPECT_EQ(ReadBytes(folder / "sequence.dat"), text);
}

TEST(MacroLibraryFile, DamagedFilesLoadSafely) {
  const MacroLibraryEntry good = MakeEntry(u"Good", 2, 3);
  std::string badSum = EntryLine(1, good);
  // The third character from the end is the last checksum digit, just before CRLF; switching it
  // between 0 and 1 breaks only the sum.
  badSum[badSum.size() - 3] = badSum[badSum.size() - 3] == '0' ? '1' : '0';
  std::string shortValue = EntryLine(1, good);
  // Dropping the fourth character from the end removes the first checksum digit, leaving the value
  // one digit short.
  shortValue.erase(shortValue.size() - 4, 1);
  std::string notHex = EntryLine(1, good);
  // Character 10 lies among the hex digits that follow "1=".
  notHex[10] = 'G';
  std::string lowerCase = EntryLine(1, good);
  // Lower-case digits are read as hexadecimal too, so this entry still loads as good.
  for (char& c : lowerCase) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

  struct Case {
    const char* what;
    std::string file;
    std::size_t entries;
    bool secondIsGood;  // otherwise the second entry, when there is one, is zeroed
  };
  // With number=3, a damaged or missing entry comes back zeroed in its slot and the count stays 3.
  // A negative or unreadable count, or a wrong section, gives no entries, and a huge count is
  // capped at 10000 slots.
  const std::string head = "[Macros]\r\nnumber=3\r\n" + EntryLine(0, good);
  const Case cases[] = {
      {"bad sum", head + badSum + EntryLine(2, good), 3, false},
      {"value one digit short", head + shortValue + EntryLine(2, good), 3, false},
      {"not hexadecimal", head + notHex + EntryLine(2, good), 3, false},
      {"lower-case digits", head + lowerCase + EntryLine(2, good), 3, true},
      {"key missing", head + EntryLine(2, good), 3, false},
      {"truncated in the middle of an entry", head + EntryLine(1, good).substr(0, 300), 3, false},
      {"count beyond the cap",
       "[Macros]\r\nnumber=2000000000\r\n" + EntryLine(0, good) + EntryLine(1, good), 10000, true},
      {"negative count", "[Macros]\r\nnumber=-5\r\n" + EntryLine(0, good), 0, false},
      {"count not a number", "[Macros]\r\nnumber=lots\r\n" + EntryLine(0, good), 0, false},
      {"no count", "[Macros]\r\n" + EntryLine(0, good), 0, false},
      {"other section", "[Macro]\r\nnumber=1\r\n" + EntryLine(0, good), 0, false},
      {"binary garbage", std::string("\x00\xFF\x13[\x01=\r\r\n=", 11), 0, false},
      {"empty", "", 0, false},
  };
  for (const Case& c : cases) {
    const auto entries = ParseBytes(c.file);
    ASSERT_EQ(entries.size(), c.entries) << c.what;
    if (c.entries == 0) {
      continue;
    }
    EXPECT_TRUE(SameBytes(entries[0], good)) << c.what;
    const MacroLibraryEntry zero{};
    // Only the first two slots are checked; in the truncated case the third key is missing as
    // well.
    EXPECT_TRUE(SameBytes(entries[1], c.secondIsGood ? good : zero)) << c.what;
  }
}

// Fields read from a file are clamped: event counts to 0..40 and play counts to 0..255. A name
// that fills its whole array comes back 49 characters long.
TEST(MacroLibraryFile, EntriesFromAFileAreMadeSafeBeforeUse) {
  MacroLibraryEntry tooMany = MakeEntry(u"Many", 40, 7);
  tooMany.EventCount = 55;
  MacroLibraryEntry hugeCount = MakeEntry(u"Huge", 1, 1000);
  MacroLibraryEntry negative = MakeEntry(u"Neg", 1, -3);
  negative.EventCount = -2;
  MacroLibraryEntry unterminated{};
  std::fill(std::begin(unterminated.Name), std::end(unterminated.Name), u'x');
  const std::string file = "[Macros]\r\nnumber=4\r\n" + EntryLine(0, tooMany) +
                           EntryLine(1, hugeCount) + EntryLine(2, negative) +
                           EntryLine(3, unterminated);
  const auto entries = ParseBytes(file);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].EventCount, 40);
  EXPECT_EQ(entries[0].PlayCount, 7);
  EXPECT_EQ(entries[1].PlayCount, 255);
  EXPECT_EQ(entries[2].PlayCount, 0);
  EXPECT_EQ(entries[2].EventCount, 0);
  EXPECT_EQ(FixedText(entries[3].Name).size(), 49u);
}

TEST(MacroLibraryFile, AUtf16FileWithByteOrderMarkIsRead) {
  TempFolder folder;
  const MacroLibraryEntry entry = MakeEntry(u"Wide", 2, 1);
  const std::string text = "[Macros]\r\nnumber=1\r\n" + EntryLine(0, entry);
  // A little-endian byte-order mark (FF FE) makes the reader take the rest as UTF-16.
  WriteBytes(folder / "sequence.dat", "\xFF\xFE" + ToUtf16LeBytes(FromUtf8(text)));
  MacroLibrary library;
  MacroLibraryStore(folder / "sequence.dat").LoadMacroLibrary(library);
  ASSERT_EQ(library.size(), 1u);
  EXPECT_TRUE(SameBytes(*library.LibraryEntryAt(0), entry));
}

// A missing file is not an error: unreadableAtLoad stays false and a later save is allowed.
TEST(MacroLibraryStore, AMissingFileIsAnEmptyLibraryAndAnEmptyLibrarySavesAsNumberZero) {
  TempFolder folder;
  MacroLibraryStore store(folder / "sequence.dat");
  MacroLibrary library;
  store.LoadMacroLibrary(library);
  EXPECT_TRUE(library.empty());
  EXPECT_FALSE(store.unreadableAtLoad());
  ASSERT_TRUE(store.SaveMacroLibrary(library));
  EXPECT_EQ(ReadBytes(folder / "sequence.dat"), "[Macros]\r\nnumber=0\r\n");
}

// Loading fills only an empty library; a library that already holds entries keeps them and ignores
// the file.
TEST(MacroLibraryStore, ALibraryThatHoldsEntriesKeepsThemOnLoad) {
  TempFolder folder;
  WriteBytes(folder / "sequence.dat",
             "[Macros]\r\nnumber=1\r\n" + EntryLine(0, MakeEntry(u"From file", 1, 1)));
  MacroLibrary library;
  library.AddLibraryEntry(u"In memory");
  MacroLibraryStore(folder / "sequence.dat").LoadMacroLibrary(library);
  ASSERT_EQ(library.size(), 1u);
  EXPECT_EQ(FixedText(library.LibraryEntryAt(0)->Name), u"In memory");
}

// The saved file holds only the current library, so the stale key 4 and the other section are
// gone, and afterwards the folder holds sequence.dat alone.
TEST(MacroLibraryStore, SaveReplacesTheWholeFileAndLeavesNoTemporaryFile) {
  TempFolder folder;
  WriteBytes(folder / "sequence.dat", "[Macros]\r\nnumber=5\r\n4=stale\r\n[Other]\r\nkey=1\r\n");
  MacroLibrary library;
  library.Append(MakeEntry(u"Only", 2, 1));
  ASSERT_TRUE(MacroLibraryStore(folder / "sequence.dat").SaveMacroLibrary(library));
  EXPECT_EQ(ReadBytes(folder / "sequence.dat"),
            "[Macros]\r\nnumber=1\r\n" + EntryLine(0, *library.LibraryEntryAt(0)));
  std::size_t files = 0;
  for (const auto& item : std::filesystem::directory_iterator(folder.path())) {
    ++files;
    EXPECT_EQ(item.path().filename(), "sequence.dat");
  }
  EXPECT_EQ(files, 1u);
}

// Without an application-data folder the library lives in memory only.
TEST(MacroLibraryStore, WithoutAFolderNothingIsReadOrWritten) {
  // An empty data folder gives empty paths. The store then leaves the library untouched on load
  // and reports failure on save.
  EXPECT_TRUE(MacroLibraryFolder({}).empty());
  EXPECT_TRUE(MacroLibraryFile({}).empty());
  MacroLibraryStore store(MacroLibraryFile({}));
  MacroLibrary library;
  library.AddLibraryEntry(u"Kept");
  store.LoadMacroLibrary(library);
  EXPECT_EQ(library.size(), 1u);
  EXPECT_FALSE(store.SaveMacroLibrary(library));
}

// A file that is there but cannot be read (here: a folder in its place) is
// never overwritten by a library that did not see its macros.
TEST(MacroLibraryStore, AFileThatCouldNotBeReadIsNotOverwritten) {
  // The unreadable state is kept from the load: even after the folder in the way is removed, the
  // save is refused and no file is created.
  TempFolder folder;
  std::filesystem::create_directory(folder / "sequence.dat");
  MacroLibraryStore store(folder / "sequence.dat");
  MacroLibrary library;
  store.LoadMacroLibrary(library);
  EXPECT_TRUE(store.unreadableAtLoad());
  std::filesystem::remove(folder / "sequence.dat");
  library.AddLibraryEntry(u"New");
  EXPECT_FALSE(store.SaveMacroLibrary(library));
  EXPECT_FALSE(std::filesystem::exists(folder / "sequence.dat"));
}

// The file's folders are created level by level under the given folder, down to config, and
// MacroLibraryFolder returns that same parent.
TEST(MacroLibraryFolder, CreatesEachLevelUnderTheApplicationDataFolder) {
  TempFolder folder;
  const auto file = MacroLibraryFile(folder.path());
  EXPECT_EQ(file, folder.path() / "KORVANTIS" / "QM4821" / "config" / "sequence.dat");
  EXPECT_TRUE(std::filesystem::is_directory(file.parent_path()));
  EXPECT_EQ(MacroLibraryFolder(folder.path()), file.parent_path());
}

}  // namespace
}  // namespace mouse
