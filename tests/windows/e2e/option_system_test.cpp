// Option with Helper and the virtual mouse, end to end under Wine: the
// programs of the program folder, Option driven by synthetic clicks at the
// rectangles of its skin, the effects checked in the mouse's memory, the
// files and on the screen.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "device/button_map_report.h"
#include "device/profile_settings_report.h"
#include "device/reports.h"
#include "option/app/main_controls.h"
#include "option_run.h"
#include "settings/atomic_file.h"
#include "settings/coordination.h"
#include "settings/fixed_text.h"
#include "settings/profile_file.h"
#include "settings/win32/windows_code_page.h"
#include "system_run.h"

namespace mouse::testing {
namespace {

constexpr DWORD kApplyMs = 30000;

// Clicks Apply and waits until Option no longer holds the mouse: Helper
// answered (1256) or Option found no Helper.
bool ApplyAndWait(OptionRun& option) {
  return option.Click(app::kKeyApply) && option.WaitForApplyToEnd(kApplyMs);
}

::testing::AssertionResult RenameWithEnter(OptionRun& option, const std::wstring& name) {
  if (!option.Click(app::kKeyRename)) return ::testing::AssertionFailure() << "the rename button";
  if (!option.WaitForDialog(5000)) return ::testing::AssertionFailure() << "no rename dialog";
  const HWND dialog = option.Dialog();
  SetTextOf(GetDlgItem(dialog, 1003), name);
  // The key goes to the foreground window, which the display may make the
  // dialog a moment later.
  if (!PumpUntil(
          [&] {
            SetForegroundWindow(dialog);
            return GetForegroundWindow() == dialog;
          },
          5000)) {
    return ::testing::AssertionFailure() << "the dialog never came to the front";
  }
  PressKey(VK_RETURN);
  if (!option.WaitForNoDialog(5000)) return ::testing::AssertionFailure() << "Enter left it open";
  return ::testing::AssertionSuccess();
}

std::string ConfigBytes(const std::filesystem::path& folder) {
  std::string all = ReadFileBytes(folder / "config.ini").value_or("<none>");
  for (int i = 0; i < kProfileCount; ++i) {
    all += ReadFileBytes(folder / "config" / ("Default" + std::to_string(i) + ".gmp"))
               .value_or("<none>");
  }
  return all;
}

bool CursorIsWait() {
  CURSORINFO info{};
  info.cbSize = sizeof info;
  return GetCursorInfo(&info) && info.hCursor == LoadCursorW(nullptr, IDC_WAIT);
}

TEST(OptionSystem, RunsOnceIsShapedByItsMaskAndWorksOnTheFilesWithoutHelper) {
  SystemRun system;
  system.WriteProfile(0, [](ProfileRecord& p) { SetFixedText(p.ProFileName, u"From files"); });
  // A window that covers the screen behind Option, like the desktop.
  RecordingWindow behind(L"BehindOption", L"behind", WS_POPUP | WS_VISIBLE, 0, 0,
                         GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  SetWindowPos(behind.hwnd(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  OptionRun option(system.Folder());
  ASSERT_TRUE(option.Start());
  EXPECT_EQ(option.Caption(app::kKeyProfile), L"From files 1/5");

  EXPECT_EQ(option.RunSecond(), 0u) << "a second Option ends at once";
  EXPECT_EQ(WindowsTitled(L"TALVO Gaming Mouse"), 1);
  EXPECT_TRUE(option.Running());

  // The window behind gets a click at Option's cut-away top-left corner.
  const POINT corner = option.ScreenPoint(4, 4);
  EXPECT_EQ(WindowFromPoint(corner), behind.hwnd());
  EXPECT_TRUE(option.Owns(WindowFromPoint(option.ScreenPoint(30, 40))));
  behind.Clear();
  ClickScreen(corner);
  EXPECT_TRUE(PumpUntil([&] { return !behind.Of(WM_LBUTTONDOWN).empty(); }, 2000))
      << "the click at the white corner reaches what lies behind";
  ShowWindow(behind.hwnd(), SW_HIDE);
  SetForegroundWindow(option.Window());

  // Without Helper: the files are shown and Apply saves them at once.
  ASSERT_TRUE(option.Click(app::kKeyNext));
  ASSERT_TRUE(option.Click(app::kKeyColour0 + 5));
  ASSERT_TRUE(option.Click(app::kKeyApply));
  EXPECT_FALSE(option.HoldsMouse());
  EXPECT_EQ(system.ConfigInt(u"CurrentProfile"), 1);
  const SettingsBlock files = system.LoadedConfiguration();
  EXPECT_EQ(files.Profiles[1].ColorFlag, 1);
  EXPECT_EQ(files.Profiles[1].ColorOptions1, 4);
  EXPECT_EQ(FixedText(files.Profiles[0].ProFileName), u"From files");

  ASSERT_TRUE(option.Click(app::kKeyClose));
  EXPECT_TRUE(option.WaitForExit(5000));
}

TEST(OptionSystem, AppliesToTheMouseRenamesAndFollowsTheMousesButtons) {
  SystemRun system;
  ASSERT_TRUE(system.Mouse().Start());
  ASSERT_TRUE(system.StartHelper());
  ASSERT_TRUE(system.WaitForReadBack());
  {
    OptionRun option(system.Folder());
    ASSERT_TRUE(option.Start());
    EXPECT_EQ(option.Caption(app::kKeyProfile), L"Profile 1/5");

    // Next profile twice, colour button 3, Apply.
    ASSERT_TRUE(option.Click(app::kKeyNext));
    ASSERT_TRUE(option.Click(app::kKeyNext));
    EXPECT_EQ(option.Caption(app::kKeyProfile), L"Profile 3/5");
    ASSERT_TRUE(option.Click(app::kKeyColour0 + 3));
    ASSERT_TRUE(ApplyAndWait(option)) << "the wait ends with Helper's answer";
    EXPECT_FALSE(CursorIsWait());
    auto dump = system.MouseDump();
    ASSERT_EQ(dump.size(), 16u);
    EXPECT_EQ(dump[0], Hex(BuildProfileSelectReport(2)));
    EXPECT_EQ(ByteOf(dump[1 + 3 * 2], 32), 3) << "profile 3 of the mouse holds colour 3";
    EXPECT_EQ(ByteOf(dump[1 + 3 * 0], 32), 0);
    EXPECT_EQ(system.ConfigInt(u"CurrentProfile"), 2);

    // Rename the first profile with Enter; Apply puts the name in its file.
    ASSERT_TRUE(option.Click(app::kKeyPrevious));
    ASSERT_TRUE(option.Click(app::kKeyPrevious));
    ASSERT_TRUE(RenameWithEnter(option, L"Zo\u00EB\u2019s 1"));
    EXPECT_EQ(option.Caption(app::kKeyProfile), L"Zo\u00EB\u2019s 1 1/5");
    ASSERT_TRUE(ApplyAndWait(option));
    ProfileRecord saved{};
    ReadProfileFile(saved, system.Folder() / "config" / "Default0.gmp", win32::WindowsCodePage());
    EXPECT_EQ(FixedText(saved.ProFileName), u"Zo\u00EB\u2019s 1");

    // Cancel after an edit: neither the files nor the mouse change.
    const std::string filesBefore = ConfigBytes(system.Folder());
    dump = system.MouseDump();
    ASSERT_TRUE(option.Click(app::kKeyColour0 + 6));
    ASSERT_TRUE(option.Click(app::kKeyCancel));
    EXPECT_TRUE(option.WaitForExit(5000));
    PumpMessages(500);
    EXPECT_EQ(ConfigBytes(system.Folder()), filesBefore);
    EXPECT_EQ(system.MouseDump(), dump);
  }

  OptionRun option(system.Folder());
  ASSERT_TRUE(option.Start());
  // The mouse's CPI button (1257) keeps an edited name and brings the new
  // level, which the next apply keeps.
  ASSERT_TRUE(RenameWithEnter(option, L"Edited"));
  const int levelBefore = system.SharedBlock().Profiles[0].CpiStep;
  ASSERT_EQ(system.Mouse().Ctl(L"press cpi").ExitCode, 0u);
  ASSERT_TRUE(
      PumpUntil([&] { return system.SharedBlock().Profiles[0].CpiStep != levelBefore; }, 5000));
  const int levelAfter = system.SharedBlock().Profiles[0].CpiStep;
  PumpMessages(500);
  EXPECT_EQ(option.Caption(app::kKeyProfile), L"Edited 1/5");
  ASSERT_TRUE(ApplyAndWait(option));
  const SettingsBlock applied = system.LoadedConfiguration();
  EXPECT_EQ(FixedText(applied.Profiles[0].ProFileName), u"Edited");
  EXPECT_EQ(applied.Profiles[0].CpiStep, levelAfter) << "the mouse's level is not sent back";

  // The mouse's profile button (1255) drops unsaved edits.
  ASSERT_TRUE(RenameWithEnter(option, L"Dropped"));
  ASSERT_EQ(system.Mouse().Ctl(L"press profile").ExitCode, 0u);
  EXPECT_TRUE(PumpUntil([&] { return option.Caption(app::kKeyProfile) == L"Profile 2/5"; }, 5000));
  ASSERT_TRUE(option.Click(app::kKeyPrevious));
  EXPECT_EQ(option.Caption(app::kKeyProfile), L"Edited 1/5");

  // Unplugging the mouse closes Option.
  ASSERT_EQ(system.Mouse().Ctl(L"unplug").ExitCode, 0u);
  EXPECT_TRUE(option.WaitForExit(5000));
}

TEST(OptionSystem, ImportsAProfileAndRestoresTheFactorySettings) {
  SystemRun system;
  ASSERT_TRUE(system.Mouse().Start());
  ASSERT_TRUE(system.StartHelper());
  ASSERT_TRUE(system.WaitForReadBack());

  ProfileRecord imported{};
  ResetProfileDefaults(imported, 0);
  SetFixedText(imported.ProFileName, u"Imported");
  imported.MacroKeyInfo[3].FunctionCode = 9;
  imported.MacroKeyInfo[7].FunctionCode = 5;
  imported.MacroKeyInfo[7].EventCount = 1;
  imported.MacroKeyInfo[7].Events[0] = {0x1B, 0x04, 0};
  imported.MacroKeyInfo[12].FunctionCode = 33;
  const std::filesystem::path file = system.Folder() / "import me.gmp";
  WriteProfileFile(imported, file, win32::WindowsCodePage());

  OptionRun option(system.Folder());
  ASSERT_TRUE(option.Start());
  ASSERT_TRUE(option.Click(app::kKeyImport));
  ASSERT_TRUE(option.WaitForDialog(10000)) << "the open dialog";
  const HWND dialog = option.Dialog();
  HWND name = GetDlgItem(dialog, 0x47C);  // the file name box
  if (name == nullptr) name = GetDlgItem(dialog, 0x480);
  ASSERT_NE(name, nullptr);
  SetTextOf(name, file.wstring());
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
  ASSERT_TRUE(option.WaitForNoDialog(10000));
  EXPECT_TRUE(PumpUntil([&] { return option.Caption(app::kKeyProfile) == L"Imported 1/5"; }, 3000));
  ASSERT_TRUE(ApplyAndWait(option));
  auto dump = system.MouseDump();
  ASSERT_GE(dump.size(), 16u);
  EXPECT_EQ(dump[2], Hex(BuildButtonMapReport(imported, 0)))
      << "the mouse's buttons are the file's";

  // The restore of all defaults, as the settings page asks for it once the
  // user confirmed, from the last profile.
  for (int press = 0; press < 4; ++press) ASSERT_TRUE(option.Click(app::kKeyNext));
  PostMessageW(option.Window(), kMsgAssignment, 0, 0);
  ASSERT_TRUE(option.WaitForApplyToEnd(60000));
  EXPECT_EQ(option.Caption(app::kKeyProfile), L"Profile 1/5");
  EXPECT_EQ(system.ConfigInt(u"CurrentProfile"), 0);
  SettingsBlock factory{};
  InitBlock(factory);
  ResetAllDefaults(factory);
  const SettingsBlock files = system.LoadedConfiguration();
  dump = system.MouseDump();
  ASSERT_EQ(dump.size(), 16u);
  EXPECT_EQ(dump[0], Hex(BuildProfileSelectReport(0)));
  for (int p = 0; p < kProfileCount; ++p) {
    EXPECT_EQ(FixedText(files.Profiles[p].ProFileName), u"Profile") << p;
    EXPECT_EQ(std::memcmp(files.Profiles[p].MacroKeyInfo, factory.Profiles[p].MacroKeyInfo,
                          sizeof factory.Profiles[p].MacroKeyInfo),
              0)
        << p;
    EXPECT_EQ(dump[1 + 3 * p], Hex(BuildProfileSettingsReport(factory.Profiles[p], p))) << p;
    EXPECT_EQ(dump[2 + 3 * p], Hex(BuildButtonMapReport(factory.Profiles[p], p))) << p;
  }
}

}  // namespace
}  // namespace mouse::testing
