// The setup program, its uninstaller and the portable archive, end to end
// under Wine: a fresh installation, the installed system with the virtual
// mouse and an upgrade while it runs, an upgrade from an earlier version
// that shipped other files, an installation in German, what an
// uninstallation keeps, and the archive unpacked elsewhere.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <iterator>
#include <map>
#include <string>

#include "installer_run.h"
#include "recording_window.h"
#include "temp_folder.h"
#include "virtual_mouse_run.h"

namespace mouse::testing {
namespace {

using Files = std::set<std::filesystem::path>;

constexpr DWORD kReadBackMs = 40000;

std::wstring Lower(std::wstring text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
  return text;
}

bool SamePath(const std::filesystem::path& a, const std::filesystem::path& b) {
  return Lower(a.lexically_normal().wstring()) == Lower(b.lexically_normal().wstring());
}

// The files an installation holds: every file of the packaged folder but
// the user's data, the virtual mouse only with its part, our licence notice
// and the uninstaller.
Files ExpectedFiles(bool virtualMouse) {
  Files files;
  for (const auto& file : FilesBelow(PackagedFolder())) {
    if (!IsUserData(file) && (virtualMouse || !IsVirtualMouseFile(file))) {
      files.insert(file);
    }
  }
  files.insert("LICENSE.txt");
  files.insert("uninstall.exe");
  return files;
}

Files WithoutUserData(const Files& files) {
  Files programs;
  std::copy_if(files.begin(), files.end(), std::inserter(programs, programs.end()),
               [](const auto& file) { return !IsUserData(file); });
  return programs;
}

// Every file that came from the build is installed as it was built.
void ExpectFilesAsBuilt(const std::filesystem::path& folder) {
  for (const auto& file : FilesBelow(folder)) {
    if (IsUserData(file) || file == "hidgate.ini" || file == "LICENSE.txt" ||
        file == "uninstall.exe" || !std::filesystem::exists(PackagedFolder() / file)) {
      continue;
    }
    EXPECT_TRUE(SameBytes(folder / file, PackagedFolder() / file)) << file;
  }
}

// LICENSE.txt beside the programs: the MIT licence under our name, then
// where the user's data lives and the licence of the stand-in font.
void ExpectOurLicence(const std::filesystem::path& file) {
  const std::string text = ReadBytes(file);
  EXPECT_EQ(text.rfind("MIT License\r\n", 0), 0u) << text.substr(0, 40);
  EXPECT_NE(text.find("Copyright (c) 2026 The Gaming mouse suite authors\r\n"), std::string::npos);
  EXPECT_NE(text.find("Permission is hereby granted, free of charge"), std::string::npos);
  EXPECT_NE(text.find("RobotoCondensed-LICENSE.txt"), std::string::npos);
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "Windows line ends";
}

std::string MouseState(const std::filesystem::path& folder) {
  const auto lines = vmouse::testing::Lines(
      vmouse::testing::RunProgram(folder / "vmousectl.exe", L"state").Output);
  return lines.empty() ? std::string() : lines.front();
}

// Starts the folder's virtual mouse (quick to answer) and waits until it
// serves its pipe.
bool StartVirtualMouse(Process& mouse, const std::filesystem::path& folder) {
  return mouse.Start(folder / "VirtualMouse.exe", L"--busy=30") &&
         RunAndWait(folder / "vmousectl.exe", L"--wait=10000 wait") == 0;
}

// Starts the folder's Helper and waits until it has read the mouse back
// into the folder's configuration files.
bool StartHelperAndReadBack(Process& helper, const std::filesystem::path& folder) {
  return helper.Start(folder / "Helper.exe") &&
         PumpUntil([&] { return std::filesystem::exists(folder / "config" / "Default4.gmp"); },
                   kReadBackMs);
}

// A copy of the Option stand-in named Option.exe in `folder`, started; false
// when its window did not come up.
bool StartOption(Process& option, const std::filesystem::path& folder) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  const std::filesystem::path program = folder / "Option.exe";
  std::filesystem::copy_file(std::filesystem::path(self).parent_path() / "option_stand_in.exe",
                             program, std::filesystem::copy_options::overwrite_existing);
  return option.Start(program) &&
         PumpUntil([] { return FindWindowW(nullptr, kProduct) != nullptr; }, 10000);
}

class InstallerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(SetupProgram())) << "the fixture made no setup program";
    RemoveInstallationTraces();
    library_ = MacroLibraryFile();
    if (std::filesystem::exists(library_)) {
      savedLibrary_ = ReadBytes(library_);
    }
  }

  void TearDown() override {
    if (std::filesystem::exists(folder_ / "uninstall.exe")) {
      RunUninstaller(folder_, L"/REMOVESETTINGS");
    }
    RemoveInstallationTraces();
    std::error_code ignored;
    std::filesystem::remove(library_, ignored);
    if (savedLibrary_) {
      WriteBytes(library_, *savedLibrary_);
    }
  }

  void WriteLibrary(const std::string& bytes) {
    std::filesystem::create_directories(library_.parent_path());
    WriteBytes(library_, bytes);
  }

  TempFolder temp_;
  // A folder of the user's choice, spaces and all.
  const std::filesystem::path folder_ = temp_.path() / "My Programs" / kProduct;
  std::filesystem::path library_;
  std::optional<std::string> savedLibrary_;
};

TEST_F(InstallerTest, FreshInstallHasTheProgramFolderShortcutsAndEntriesAndUninstallsCleanly) {
  ASSERT_TRUE(std::filesystem::exists(PackagedFolder() / "config.ini"))
      << "the fixture plants a user's files in the packaged folder";
  ASSERT_EQ(RunSetup(folder_), 0u);

  // Every program file, none of the user's data, the real mouse selected.
  EXPECT_EQ(FilesBelow(folder_), ExpectedFiles(false));
  ExpectFilesAsBuilt(folder_);
  ExpectOurLicence(folder_ / "LICENSE.txt");
  EXPECT_TRUE(std::filesystem::exists(folder_ / "Lang_DE.dll"));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "Lang_FR.dll"));
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "config"));
  EXPECT_EQ(IniText(folder_ / "hidgate.ini", L"hidgate", L"Backend"), L"hid");

  // One version everywhere, the setup program's own included.
  const std::wstring version = std::wstring(kVersion) + L".0";
  EXPECT_EQ(ProductVersionOf(SetupProgram()), version);
  EXPECT_EQ(VersionTextOf(SetupProgram(), L"ProductName"), kProduct);
  for (const auto& file : FilesBelow(folder_)) {
    const std::wstring extension = Lower(file.extension().wstring());
    if (extension == L".exe" || extension == L".dll") {
      EXPECT_EQ(ProductVersionOf(folder_ / file), version) << file;
      EXPECT_EQ(VersionTextOf(folder_ / file, L"ProductName"), kProduct) << file;
    }
  }

  // The Start menu: Helper brings up Option with "1"; the uninstaller.
  const auto start = ReadShortcut(MenuFolder() / (std::wstring(kProduct) + L".lnk"));
  ASSERT_TRUE(start.has_value());
  EXPECT_TRUE(SamePath(start->Target, folder_ / "Helper.exe")) << start->Target;
  EXPECT_EQ(start->Arguments, L"1");
  const auto remove =
      ReadShortcut(MenuFolder() / (L"Uninstall " + std::wstring(kProduct) + L".lnk"));
  ASSERT_TRUE(remove.has_value());
  EXPECT_TRUE(SamePath(remove->Target, folder_ / "uninstall.exe")) << remove->Target;
  EXPECT_FALSE(std::filesystem::exists(MenuFolder() / "Virtual mouse.lnk"));

  // The log-on start (on by default) and the entry among installed programs.
  EXPECT_EQ(UserRegistryText(kRunKey, kProduct),
            L"\"" + (folder_ / "Helper.exe").wstring() + L"\"");
  EXPECT_EQ(UserRegistryText(kUninstallKey, L"DisplayName"), kProduct);
  EXPECT_EQ(UserRegistryText(kUninstallKey, L"DisplayVersion"), kVersion);
  EXPECT_EQ(UserRegistryText(kUninstallKey, L"Publisher"), L"KORVANTIS");
  const auto location = UserRegistryText(kUninstallKey, L"InstallLocation");
  ASSERT_TRUE(location.has_value());
  EXPECT_TRUE(SamePath(*location, folder_)) << *location;
  EXPECT_EQ(UserRegistryText(kUninstallKey, L"UninstallString"),
            L"\"" + (folder_ / "uninstall.exe").wstring() + L"\"");

  // Never used, the installation leaves nothing behind.
  ASSERT_EQ(RunUninstaller(folder_), 0u);
  EXPECT_FALSE(std::filesystem::exists(folder_)) << ::testing::PrintToString(FilesBelow(folder_));
  EXPECT_TRUE(std::filesystem::exists(folder_.parent_path()))
      << "only the product's own folder goes";
  EXPECT_FALSE(std::filesystem::exists(MenuFolder()));
  EXPECT_FALSE(UserRegistryText(kRunKey, kProduct).has_value());
  EXPECT_FALSE(UserRegistryKeyExists(kUninstallKey));
}

TEST_F(InstallerTest, RefusesAFolderItCannotWriteTo) {
  // Under Wine drive Z: is the Unix root, and /proc takes no new folder,
  // whoever asks.
  const std::filesystem::path locked = L"Z:\\proc\\TALVO Gaming Mouse";
  EXPECT_EQ(RunSetup(locked), 4u);
  EXPECT_FALSE(std::filesystem::exists(locked));
  EXPECT_FALSE(UserRegistryKeyExists(kUninstallKey));
  EXPECT_FALSE(UserRegistryText(kRunKey, kProduct).has_value());
  EXPECT_FALSE(std::filesystem::exists(MenuFolder()));
}

TEST_F(InstallerTest, InstalledWithTheVirtualMouseHelperRunsAndAnUpgradeEndsItAndKeepsTheFiles) {
  ASSERT_EQ(RunSetup(folder_, L"/VIRTUALMOUSE=yes /LOGONSTART=no"), 0u);
  EXPECT_EQ(FilesBelow(folder_), ExpectedFiles(true));
  EXPECT_EQ(IniText(folder_ / "hidgate.ini", L"hidgate", L"Backend"), L"virtual");
  const auto shortcut = ReadShortcut(MenuFolder() / "Virtual mouse.lnk");
  ASSERT_TRUE(shortcut.has_value());
  EXPECT_TRUE(SamePath(shortcut->Target, folder_ / "VirtualMouse.exe")) << shortcut->Target;
  EXPECT_FALSE(UserRegistryText(kRunKey, kProduct).has_value());

  // The installed system: Helper finds the virtual mouse and reads it back
  // into the folder's config\.
  Process mouse;
  Process helper;
  ASSERT_TRUE(StartVirtualMouse(mouse, folder_));
  ASSERT_TRUE(StartHelperAndReadBack(helper, folder_));
  EXPECT_EQ(IniText(folder_ / "config.ini", L"Setting", L"Device"), L"1");
  EXPECT_TRUE(
      PumpUntil([&] { return MouseState(folder_) == "plugged, host software present"; }, 5000));

  // The user's files: a profile changed since, the macro library.
  const std::filesystem::path profile = folder_ / "config" / "Default2.gmp";
  ASSERT_TRUE(WritePrivateProfileStringW(L"Setting", L"ProFileName", L"Kept over the upgrade",
                                         profile.c_str()));
  const std::string profileBytes = ReadBytes(profile);
  const std::string libraryBytes = "[Macros]\r\nnumber=0\r\n";
  WriteLibrary(libraryBytes);
  Process option;
  ASSERT_TRUE(StartOption(option, temp_.path()));

  // The upgrade, without options: the choices stay as they were.
  ASSERT_EQ(RunSetup(folder_), 0u);
  EXPECT_FALSE(helper.Running()) << "Helper ends before its files are replaced";
  EXPECT_FALSE(option.Running());
  EXPECT_EQ(FindWindowW(nullptr, L"PUXO-K4_Gaming_Mouse_Normal_OSD"), nullptr)
      << "the display program Helper started is gone too";
  EXPECT_FALSE(mouse.Running());
  EXPECT_EQ(ReadBytes(profile), profileBytes);
  EXPECT_EQ(IniText(profile, L"Setting", L"ProFileName"), L"Kept over the upgrade");
  EXPECT_EQ(ReadBytes(library_), libraryBytes);
  EXPECT_EQ(IniText(folder_ / "config.ini", L"Setting", L"Device"), L"1");
  EXPECT_EQ(WithoutUserData(FilesBelow(folder_)), ExpectedFiles(true));
  ExpectFilesAsBuilt(folder_);
  EXPECT_EQ(IniText(folder_ / "hidgate.ini", L"hidgate", L"Backend"), L"virtual");
  EXPECT_FALSE(UserRegistryText(kRunKey, kProduct).has_value());

  // Helper was ended the proper way: it told the mouse that the host
  // software is gone (the virtual mouse keeps that in its memory).
  Process mouseAgain;
  ASSERT_TRUE(StartVirtualMouse(mouseAgain, folder_));
  EXPECT_EQ(MouseState(folder_), "plugged, host software absent");

  // Upgraded without the virtual mouse, the folder drops it.
  ASSERT_EQ(RunSetup(folder_, L"/VIRTUALMOUSE=no"), 0u);
  EXPECT_FALSE(mouseAgain.Running());
  EXPECT_EQ(WithoutUserData(FilesBelow(folder_)), ExpectedFiles(false));
  EXPECT_EQ(IniText(folder_ / "hidgate.ini", L"hidgate", L"Backend"), L"hid");
  EXPECT_FALSE(std::filesystem::exists(MenuFolder() / "Virtual mouse.lnk"));
  EXPECT_EQ(ReadBytes(profile), profileBytes);
}

TEST_F(InstallerTest, UpgradeFromAnEarlierVersionRemovesWhatItNoLongerShipsAndKeepsTheUsersFiles) {
  ASSERT_TRUE(std::filesystem::exists(OldSetupProgram())) << "the fixture made no earlier version";
  ASSERT_EQ(RunSetup(folder_, L"/VIRTUALMOUSE=yes", OldSetupProgram()), 0u);
  for (const wchar_t* file : kRetiredFiles) {
    ASSERT_TRUE(std::filesystem::exists(folder_ / file)) << "the earlier version ships " << file;
  }
  EXPECT_EQ(UserRegistryText(kUninstallKey, L"DisplayVersion"), L"0.9.0");
  // What using it left there: settings, profiles, macros, and files of the
  // user's own (an applet, notes).
  const std::map<std::filesystem::path, std::string> userFiles = {
      {"config.ini", "[Setting]\r\nCurrentProfile=2\r\n"},
      {"config\\Default0.gmp", "[Setting]\r\nProFileName=Aim\r\n"},
      {"config\\Default0.gkp", "[Setting]\r\nProFileName=Aim\r\n"},
      {"VirtualMouse.flash", "VMFLASH"},
      {"Applets\\Sysmeter.exe", "an applet of the user's"},
      {"My notes.txt", "mine"},
  };
  for (const auto& [file, bytes] : userFiles) {
    std::filesystem::create_directories((folder_ / file).parent_path());
    WriteBytes(folder_ / file, bytes);
  }
  const std::string libraryBytes = "[Macros]\r\nnumber=0\r\n";
  WriteLibrary(libraryBytes);

  ASSERT_EQ(RunSetup(folder_), 0u);
  for (const wchar_t* file : kRetiredFiles) {
    EXPECT_FALSE(std::filesystem::exists(folder_ / file)) << file << " outlived the upgrade";
  }
  Files expected = ExpectedFiles(true);
  for (const auto& [file, bytes] : userFiles) {
    expected.insert(file);
    EXPECT_EQ(ReadBytes(folder_ / file), bytes) << file;
  }
  EXPECT_EQ(FilesBelow(folder_), expected);
  ExpectFilesAsBuilt(folder_);
  EXPECT_EQ(ReadBytes(library_), libraryBytes);
  // The earlier installation's choices and entry carry over.
  EXPECT_EQ(UserRegistryText(kUninstallKey, L"DisplayVersion"), kVersion);
  EXPECT_EQ(IniText(folder_ / "hidgate.ini", L"hidgate", L"Backend"), L"virtual");
  EXPECT_TRUE(std::filesystem::exists(MenuFolder() / "Virtual mouse.lnk"));
  EXPECT_EQ(UserRegistryText(kRunKey, kProduct),
            L"\"" + (folder_ / "Helper.exe").wstring() + L"\"");
}

TEST_F(InstallerTest,
       GermanInstallationNamesItsShortcutsInGermanAndKeepsTheLanguageForThePrograms) {
  ASSERT_EQ(RunSetup(folder_, L"/LANGUAGE=de /VIRTUALMOUSE=yes"), 0u);
  Files expected = ExpectedFiles(true);
  expected.insert("config.ini");
  EXPECT_EQ(FilesBelow(folder_), expected);
  EXPECT_EQ(IniText(folder_ / "config.ini", L"Interface", L"Language"), L"de");
  const auto start = ReadShortcut(MenuFolder() / (std::wstring(kProduct) + L".lnk"));
  ASSERT_TRUE(start.has_value());
  EXPECT_EQ(start->Arguments, L"1");
  const auto links = [] {
    Files names;
    for (const auto& file : FilesBelow(MenuFolder())) names.insert(file);
    return names;
  };
  EXPECT_EQ(links(), (Files{L"TALVO Gaming Mouse.lnk", L"Virtuelle Maus.lnk",
                            L"TALVO Gaming Mouse deinstallieren.lnk"}));
  EXPECT_EQ(UserRegistryText(kUninstallKey, L"Language"), L"1031");

  // A silent upgrade without a language keeps the programs' one, and the
  // shortcuts' names with it; one in French changes both.
  ASSERT_EQ(RunSetup(folder_), 0u);
  EXPECT_EQ(IniText(folder_ / "config.ini", L"Interface", L"Language"), L"de");
  EXPECT_EQ(links(), (Files{L"TALVO Gaming Mouse.lnk", L"Virtuelle Maus.lnk",
                            L"TALVO Gaming Mouse deinstallieren.lnk"}));
  ASSERT_EQ(RunSetup(folder_, L"/LANGUAGE=fr"), 0u);
  EXPECT_EQ(IniText(folder_ / "config.ini", L"Interface", L"Language"), L"fr");
  EXPECT_EQ(links(), (Files{L"TALVO Gaming Mouse.lnk", L"Souris virtuelle.lnk",
                            L"D\u00E9sinstaller TALVO Gaming Mouse.lnk"}));

  // Uninstalled, no shortcut of any language is left; the language stays
  // with the user's settings.
  ASSERT_EQ(RunUninstaller(folder_), 0u);
  EXPECT_FALSE(std::filesystem::exists(MenuFolder()));
  EXPECT_EQ(FilesBelow(folder_), Files{"config.ini"});
}

TEST_F(InstallerTest, UninstallKeepsTheUsersFilesUnlessTheBoxIsTicked) {
  ASSERT_EQ(RunSetup(folder_, L"/VIRTUALMOUSE=yes"), 0u);
  // What using the programs leaves beside them.
  const std::map<std::filesystem::path, std::string> userFiles = {
      {"config.ini", "[Setting]\r\nCurrentProfile=2\r\n"},
      {"config\\Default0.gmp", "[Setting]\r\nProFileName=Aim\r\n"},
      {"config\\Default0.gkp", "[Setting]\r\nProFileName=Aim\r\n"},
      {"VirtualMouse.flash", "VMFLASH"},
  };
  for (const auto& [file, bytes] : userFiles) {
    WriteBytes(folder_ / file, bytes);
  }
  const std::string libraryBytes = "[Macros]\r\nnumber=0\r\n";
  WriteLibrary(libraryBytes);
  // Option running on its own, without Helper.
  Process option;
  ASSERT_TRUE(StartOption(option, temp_.path()));

  ASSERT_EQ(RunUninstaller(folder_), 0u);
  EXPECT_FALSE(option.Running()) << "Option is closed before the files go";
  Files kept;
  for (const auto& [file, bytes] : userFiles) {
    kept.insert(file);
    EXPECT_EQ(ReadBytes(folder_ / file), bytes) << file;
  }
  EXPECT_EQ(FilesBelow(folder_), kept) << "the programs are gone, the user's files stay";
  EXPECT_EQ(ReadBytes(library_), libraryBytes);
  EXPECT_FALSE(std::filesystem::exists(MenuFolder()));
  EXPECT_FALSE(UserRegistryText(kRunKey, kProduct).has_value());
  EXPECT_FALSE(UserRegistryKeyExists(kUninstallKey));

  // Installed again, the files are found as they were; removed with the
  // box ticked, nothing is left.
  ASSERT_EQ(RunSetup(folder_), 0u);
  for (const auto& [file, bytes] : userFiles) {
    EXPECT_EQ(ReadBytes(folder_ / file), bytes) << file;
  }
  ASSERT_EQ(RunUninstaller(folder_, L"/REMOVESETTINGS"), 0u);
  EXPECT_FALSE(std::filesystem::exists(folder_)) << ::testing::PrintToString(FilesBelow(folder_));
  EXPECT_FALSE(std::filesystem::exists(library_));
  EXPECT_FALSE(UserRegistryKeyExists(kUninstallKey));
}

TEST_F(InstallerTest, PortableArchiveHoldsTheSameFolderAndRunsWhereverItIsUnpacked) {
  Files expected = ExpectedFiles(true);
  expected.erase("uninstall.exe");
  EXPECT_EQ(FilesBelow(UnpackedArchive()), expected);
  ExpectFilesAsBuilt(UnpackedArchive());
  ExpectOurLicence(UnpackedArchive() / "LICENSE.txt");
  EXPECT_TRUE(std::filesystem::is_directory(UnpackedArchive() / "config"));
  EXPECT_EQ(IniText(UnpackedArchive() / "hidgate.ini", L"hidgate", L"Backend"), L"hid");

  // Moved elsewhere and switched to the virtual mouse, it runs from there.
  const std::filesystem::path moved = temp_.path() / "Unpacked elsewhere";
  std::filesystem::copy(UnpackedArchive(), moved, std::filesystem::copy_options::recursive);
  ASSERT_TRUE(WritePrivateProfileStringW(L"hidgate", L"Backend", L"virtual",
                                         (moved / "hidgate.ini").c_str()));
  Process mouse;
  Process helper;
  ASSERT_TRUE(StartVirtualMouse(mouse, moved));
  ASSERT_TRUE(StartHelperAndReadBack(helper, moved));
  EXPECT_EQ(IniText(moved / "config.ini", L"Setting", L"Device"), L"1");
  HWND window = FindWindowW(nullptr, L"PUXO-K4_Gaming_Mouse_Normal_Monitor");
  ASSERT_NE(window, nullptr);
  PostMessageW(window, WM_COMMAND, 6002, 0);
  EXPECT_TRUE(helper.WaitForExit(15000));
  EXPECT_EQ(RunAndWait(moved / "vmousectl.exe", L"quit"), 0u);
  EXPECT_TRUE(mouse.WaitForExit(5000));
  // Nothing was registered.
  EXPECT_FALSE(UserRegistryKeyExists(kUninstallKey));
  EXPECT_FALSE(UserRegistryText(kRunKey, kProduct).has_value());
}

}  // namespace
}  // namespace mouse::testing
