// sequence.dat in the user's application-data folder of the Wine prefix:
// written and read back by our store, and read and written by Windows' own
// private-profile functions in the same format.
#include <windows.h>

#include <gtest/gtest.h>
#include <shlobj.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "option/buttons/macro_library_file.h"
#include "option/buttons/win32/app_data_folder.h"
#include "settings/fixed_text.h"

namespace mouse::win32 {
namespace {

// Event i gets key 0x04 + i % 26, a press when i is even and a release when it is odd, and i * 997
// in its last field. For example, event 3 is 0x07, release, 2991. Unused event slots stay zero.
MacroLibraryEntry Entry(std::u16string_view name, int events, int playCount) {
  MacroLibraryEntry entry{};
  SetFixedText(entry.Name, name);
  entry.PlayCount = playCount;
  entry.EventCount = events;
  for (int i = 0; i < events; ++i) {
    entry.Events[i] = {static_cast<std::uint8_t>(0x04 + i % 26),
                       static_cast<std::uint8_t>(i % 2 == 0 ? kActionPress : kActionRelease),
                       static_cast<std::uint16_t>(i * 997)};
  }
  return entry;
}

// On failure the buffer stays empty, and the test then fails at its ASSERT_FALSE(shell.empty()).
std::filesystem::path ShellFolder(int folder) {
  wchar_t path[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, folder, nullptr, SHGFP_TYPE_CURRENT, path);
  return path;
}

// Only an existing absolute folder in the variable is taken. Every other case falls back to the
// shell's folder.
TEST(UserAppDataFolder, IsTheSessionsFolderOrElseTheShells) {
  struct Folder {
    const wchar_t* variable;
    int shellFolder;
    std::filesystem::path (*ours)();
  };
  const std::filesystem::path other = std::filesystem::temp_directory_path() / "appdata-elsewhere";
  std::filesystem::create_directories(other);
  for (const Folder& f : {Folder{L"APPDATA", CSIDL_APPDATA, &UserAppDataFolder},
                          Folder{L"LOCALAPPDATA", CSIDL_LOCAL_APPDATA, &UserLocalAppDataFolder}}) {
    wchar_t saved[MAX_PATH] = {};
    // Saved here and put back at the end, or deleted again if it was unset, so later tests see the
    // prefix's own environment.
    const bool wasSet = GetEnvironmentVariableW(f.variable, saved, MAX_PATH) > 0;
    const std::filesystem::path shell = ShellFolder(f.shellFolder);
    ASSERT_FALSE(shell.empty());
    // Checked before the variable is touched, with the session's own value.
    EXPECT_EQ(f.ours(), shell) << "the session names the shell's folder";

    struct Case {
      std::optional<std::wstring> variable;
      std::filesystem::path expected;
    };
    const Case cases[] = {
        {other.wstring(), other},                    // a folder that exists
        {(other / "missing").wstring(), shell},      // one that does not
        {std::wstring(L"relative\\folder"), shell},  // no absolute path
        {std::nullopt, shell},                       // no variable
    };
    for (const Case& c : cases) {
      // A null value deletes the variable, which gives the "no variable" case.
      SetEnvironmentVariableW(f.variable, c.variable ? c.variable->c_str() : nullptr);
      EXPECT_EQ(f.ours(), c.expected) << f.variable << ": " << (c.variable ? *c.variable : L"-");
    }
    SetEnvironmentVariableW(f.variable, wasSet ? saved : nullptr);
  }
  std::filesystem::remove_all(other);
}

// Each test starts and ends with no sequence.dat, so a load sees only what that test wrote.
// Removing a missing file just returns false.
class LibraryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file = UserMacroLibraryFile();
    ASSERT_FALSE(file.empty());
    std::filesystem::remove(file);
  }
  void TearDown() override { std::filesystem::remove(file); }
  std::filesystem::path file;
};

TEST_F(LibraryFileTest, LivesInTheApplicationDataFolderAndRoundTrips) {
  const std::filesystem::path appData = UserAppDataFolder();
  EXPECT_EQ(file, appData / L"KORVANTIS" / L"QM4821" / L"config" / L"sequence.dat");

  MacroLibrary library;
  // The non-ASCII name checks that the text survives the file's encoding, and 40 events against 2
  // checks that entries of different lengths stay apart.
  library.Append(Entry(u"Caf\u00E9 \u65E5\u672C", 40, 3));
  library.Append(Entry(u"Plain", 2, 0));
  ASSERT_TRUE(MacroLibraryStore(file).SaveMacroLibrary(library));

  MacroLibrary loaded;
  MacroLibraryStore(file).LoadMacroLibrary(loaded);
  ASSERT_EQ(loaded.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    // Whole entries are compared byte by byte, so the name, the counts and every event slot must
    // come back alike.
    EXPECT_EQ(
        std::memcmp(loaded.LibraryEntryAt(i), library.LibraryEntryAt(i), sizeof(MacroLibraryEntry)),
        0)
        << i;
  }

  // Windows' own reader understands the file.
  EXPECT_EQ(GetPrivateProfileIntW(L"Macros", L"number", -1, file.c_str()), 2u);
  MacroLibraryEntry fromWindows{};
  // Windows reads key "0" as a struct of exactly sizeof(MacroLibraryEntry) bytes. It succeeds only
  // if the store wrote entry 0 in the private-profile struct form at that size.
  ASSERT_TRUE(
      GetPrivateProfileStructW(L"Macros", L"0", &fromWindows, sizeof fromWindows, file.c_str()));
  EXPECT_EQ(std::memcmp(&fromWindows, library.LibraryEntryAt(0), sizeof fromWindows), 0);
}

// The reverse direction: Windows writes the count and two structs, and the store must load them as
// the same bytes.
TEST_F(LibraryFileTest, AFileWrittenByWindowsIsRead) {
  MacroLibraryEntry first = Entry(u"Spray \u00FC", 12, 5);
  MacroLibraryEntry second = Entry(u"Jump", 1, 1);
  ASSERT_TRUE(WritePrivateProfileStringW(L"Macros", L"number", L"2", file.c_str()));
  ASSERT_TRUE(WritePrivateProfileStructW(L"Macros", L"0", &first, sizeof first, file.c_str()));
  ASSERT_TRUE(WritePrivateProfileStructW(L"Macros", L"1", &second, sizeof second, file.c_str()));

  MacroLibrary library;
  MacroLibraryStore(file).LoadMacroLibrary(library);
  ASSERT_EQ(library.size(), 2u);
  EXPECT_EQ(std::memcmp(library.LibraryEntryAt(0), &first, sizeof first), 0);
  EXPECT_EQ(std::memcmp(library.LibraryEntryAt(1), &second, sizeof second), 0);
}

}  // namespace
}  // namespace mouse::win32
