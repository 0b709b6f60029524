// The sensitivity, system and settings pages of Option end to end under
// Wine: Option.exe with Helper and the virtual mouse, driven by synthetic
// clicks at the rectangles of the pages' skin files; the effects checked in
// the mouse's memory, Helper's read-back, the registry, the files and the
// pointer settings another program sees.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "device/button_map_report.h"
#include "device/profile_settings_report.h"
#include "device/reports.h"
#include "option/app/main_controls.h"
#include "option/page_contract/page_types.h"
#include "option/skin/skin_files.h"
#include "option_run.h"
#include "settings/coordination.h"
#include "settings/ini_file.h"
#include "settings/win32/program_folder_win.h"
#include "settings/win32/shared_block.h"
#include "settings/win32/wide.h"
#include "settings/win32/windows_code_page.h"
#include "system_run.h"
#include "virtual_mouse_run.h"

namespace mouse::testing {
namespace {

using vmouse::testing::Lines;

// Keys of skin_system_page.ini.
constexpr int kAccelerationButton = 2, kOneScreenButton = 4, kDoubleClickSlider = 5;
constexpr DWORD kApplyMs = 30000;
constexpr DWORD kRestoreMs = 60000;

// Bytes of a settings report (a line of the mouse's dump).
constexpr std::size_t kLevel0Byte = 6, kCpiStepByte = 16, kPollingRateByte = 23;

// The settings line of profile `p` in the dump.
std::string SettingsLine(const std::vector<std::string>& dump, int p) {
  return dump.size() == 16u ? dump[1 + 3 * static_cast<std::size_t>(p)] : std::string();
}

skin::SkinItem Item(const SystemRun& system, const char* iniName, int key) {
  const IniDocument ini =
      LoadIniFile(system.Folder() / "Skins" / iniName, win32::WindowsCodePage());
  const std::string digits = std::to_string(key);
  return skin::ReadSkinItem(ini, std::u16string(digits.begin(), digits.end()));
}

// A point of the content page, on the screen.
POINT InContentPage(const OptionRun& option, int x, int y) {
  return option.ScreenPoint(app::kContentArea.left + x, app::kContentArea.top + y);
}

POINT Centre(const skin::SkinItem& item, int dx = 0, int dy = 0) {
  return {(item.rect.left + item.rect.right) / 2 + dx, (item.rect.top + item.rect.bottom) / 2 + dy};
}

// A click once a window of Option is the one under the point.
bool ClickOption(const OptionRun& option, POINT screen) {
  if (!option.ClickAt(screen)) {
    return false;
  }
  PumpMessages(200);
  return true;
}

bool ClickPage(const OptionRun& option, POINT pagePoint) {
  return ClickOption(option, InContentPage(option, pagePoint.x, pagePoint.y));
}

// Shows a content page as its tab asks for it.
void ShowPage(const OptionRun& option, app::ContentPage page) {
  PostMessageW(option.Window(), kMsgShowTab, static_cast<WPARAM>(page), 0);
  PumpMessages(300);
}

bool ApplyAndWait(OptionRun& option) {
  return option.Click(app::kKeyApply) && option.WaitForApplyToEnd(kApplyMs);
}

constexpr const wchar_t* kMouseKey = L"Control Panel\\Mouse";
constexpr const wchar_t* kDesktopKey = L"Control Panel\\Desktop";

std::optional<std::wstring> Registry(const wchar_t* key, const wchar_t* value) {
  wchar_t text[64] = {};
  DWORD size = sizeof text;
  if (RegGetValueW(HKEY_CURRENT_USER, key, value, RRF_RT_REG_SZ, nullptr, text, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::wstring(text);
}

void SetRegistry(const wchar_t* key, const wchar_t* value, const wchar_t* text) {
  RegSetKeyValueW(HKEY_CURRENT_USER, key, value, REG_SZ, text,
                  static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t)));
}

std::optional<std::wstring> MouseValue(const wchar_t* value) { return Registry(kMouseKey, value); }

// The acceleration Windows keeps for the user, as the registry stores it.
void SetStoredAcceleration(const wchar_t* speed, const wchar_t* threshold1,
                           const wchar_t* threshold2) {
  SetRegistry(kMouseKey, L"MouseSpeed", speed);
  SetRegistry(kMouseKey, L"MouseThreshold1", threshold1);
  SetRegistry(kMouseKey, L"MouseThreshold2", threshold2);
}

// The system's pointer settings as a program started now sees them:
// "double-click" (milliseconds), "wheel" (lines, -1 for one screen) and
// "mouse" (threshold 1, threshold 2, acceleration).
std::map<std::string, std::string> SystemPointerSettings() {
  std::map<std::string, std::string> settings;
  const auto output =
      vmouse::testing::RunProgram(win32::ProgramFolder() / "pointer_state.exe", L"").Output;
  for (const std::string& line : Lines(output)) {
    const std::size_t space = line.find(' ');
    if (space != std::string::npos) {
      settings[line.substr(0, space)] = line.substr(space + 1);
    }
  }
  return settings;
}

std::string SystemDoubleClickTime() { return SystemPointerSettings()["double-click"]; }

TEST(PerfPagesSystem, CpiLevelsActiveLevelAndPollingRateReachTheMouseAndComeBack) {
  SystemRun system;
  ASSERT_TRUE(system.Mouse().Start());
  ASSERT_TRUE(system.StartHelper());
  ASSERT_TRUE(system.WaitForReadBack());
  const int profile = system.SharedBlock().CurrentProfile;  // the mouse's active one
  ASSERT_TRUE(IsProfileIndex(profile));
  const std::string before = SettingsLine(system.MouseDump(), profile);
  ASSERT_FALSE(before.empty());
  ASSERT_NE(ByteOf(before, kLevel0Byte + 2), 56);
  ASSERT_NE(ByteOf(before, kCpiStepByte), 3);
  ASSERT_NE(ByteOf(before, kPollingRateByte), 3);

  {
    OptionRun option(system.Folder());
    ASSERT_TRUE(option.Start());
    ShowPage(option, app::ContentPage::kSpeed);
    // Row 2 (levels count from 0): the right end of its slider, which runs
    // from x 110 to 378 of the row. Row 3: its name button. Polling rate
    // button 3.
    const skin::SkinItem row2 = Item(system, "skin_speed_page.ini", 7);
    const skin::SkinItem row3 = Item(system, "skin_speed_page.ini", 8);
    ASSERT_TRUE(ClickPage(option, {row2.rect.left + 377, row2.rect.top + 15}));
    ASSERT_TRUE(ClickPage(option, {row3.rect.left + 57, row3.rect.top + 15}));
    ASSERT_TRUE(ClickPage(option, Centre(Item(system, "skin_speed_page.ini", 13))));
    ASSERT_TRUE(ApplyAndWait(option));

    const std::string after = SettingsLine(system.MouseDump(), profile);
    EXPECT_EQ(ByteOf(after, kLevel0Byte + 2), 56) << "level 2 at the right end";
    EXPECT_EQ(ByteOf(after, kCpiStepByte), 3) << "level 3 is active";
    EXPECT_EQ(ByteOf(after, kPollingRateByte), 3) << "rate code 3";
    for (const std::size_t other : {kLevel0Byte, kLevel0Byte + 1, kLevel0Byte + 3}) {
      EXPECT_EQ(ByteOf(after, other), ByteOf(before, other)) << other;
    }

    // Helper ends (and closes Option).
    PostMessageW(system.HelperWindow(), WM_COMMAND, kCommandExit, 0);
    ASSERT_TRUE(system.WaitForHelperExit(15000));
    EXPECT_TRUE(option.WaitForExit(5000));
  }

  // The files say otherwise now; the next start reads the mouse back.
  system.WriteProfile(profile, [](ProfileRecord&) {});
  std::filesystem::remove(system.Folder() / "config" / "Default4.gmp");
  if (profile == 4) system.WriteProfile(3, [](ProfileRecord&) {});
  ASSERT_TRUE(system.StartHelper());
  ASSERT_TRUE(system.WaitForReadBack());
  for (const SettingsBlock& block : {system.SharedBlock(), system.LoadedConfiguration()}) {
    const ProfileRecord& read = block.Profiles[profile];
    EXPECT_EQ(read.CpiLevel_X[2], 56);
    EXPECT_EQ(read.CpiStep, 3);
    EXPECT_EQ(read.PollingRate, 3);
  }
}

TEST(PerfPagesSystem, PointerSettingsReachTheRegistryCancelPutsTheDoubleClickBackAndRestore) {
  SystemRun system;
  ASSERT_TRUE(system.Mouse().Start());
  ASSERT_TRUE(system.StartHelper());
  ASSERT_TRUE(system.WaitForReadBack());

  {
    OptionRun option(system.Folder());
    ASSERT_TRUE(option.Start());
    ShowPage(option, app::ContentPage::kSystem);
    // Pointer speed at its last position, acceleration on.
    const skin::SkinItem speed = Item(system, "skin_system_page.ini", 6);
    ASSERT_TRUE(ClickPage(option, {speed.rect.right - 1, speed.rect.top + 10}));
    ASSERT_TRUE(ClickPage(option, Centre(Item(system, "skin_system_page.ini", 2))));
    ASSERT_TRUE(ApplyAndWait(option));
    EXPECT_EQ(MouseValue(L"MouseSensitivity"), L"20");
    EXPECT_EQ(MouseValue(L"MouseSpeed"), L"1") << "acceleration row 8";
    EXPECT_EQ(MouseValue(L"MouseThreshold1"), L"6");
    EXPECT_EQ(MouseValue(L"MouseThreshold2"), L"0");

    // The factory settings, from the settings page, confirmed in the
    // restore dialog.
    ASSERT_TRUE(option.Click(app::kKeySettings));
    ASSERT_TRUE(ClickPage(option, Centre(Item(system, "Setting.ini", 2))));
    ASSERT_TRUE(option.WaitForDialog(5000));
    const HWND dialog = option.Dialog();
    const skin::SkinItem ok = Item(system, "Restore.ini", 1);
    POINT okPoint = Centre(ok);
    ClientToScreen(dialog, &okPoint);
    ASSERT_TRUE(ClickOption(option, okPoint));
    ASSERT_TRUE(option.WaitForNoDialog(5000));
    ASSERT_TRUE(option.WaitForApplyToEnd(kRestoreMs));

    EXPECT_EQ(system.ConfigInt(u"CurrentProfile"), 0);
    SettingsBlock factory{};
    InitBlock(factory);
    ResetAllDefaults(factory);
    const SettingsBlock files = system.LoadedConfiguration();
    const auto dump = system.MouseDump();
    ASSERT_EQ(dump.size(), 16u);
    EXPECT_EQ(dump[0], Hex(BuildProfileSelectReport(0)));
    for (int p = 0; p < kProfileCount; ++p) {
      const std::string settings = Hex(BuildProfileSettingsReport(factory.Profiles[p], p));
      EXPECT_EQ(dump[1 + 3 * p], settings) << p;
      EXPECT_EQ(dump[2 + 3 * p], Hex(BuildButtonMapReport(factory.Profiles[p], p))) << p;
      EXPECT_EQ(Hex(BuildProfileSettingsReport(files.Profiles[p], p)), settings) << p;
      EXPECT_EQ(std::memcmp(files.Profiles[p].MacroKeyInfo, factory.Profiles[p].MacroKeyInfo,
                            sizeof factory.Profiles[p].MacroKeyInfo),
                0)
          << p;
    }
    EXPECT_EQ(MouseValue(L"MouseSensitivity"), L"10");
    EXPECT_EQ(MouseValue(L"MouseSpeed"), L"0") << "acceleration off";
    EXPECT_EQ(MouseValue(L"DoubleClickSpeed"), L"500");
    EXPECT_TRUE(PumpUntil([] { return SystemDoubleClickTime() == "500"; }, 3000))
        << "Helper put the factory time into effect: " << SystemDoubleClickTime();

    // The double-click slider at its slow end takes effect at once; Cancel
    // puts the time back.
    ShowPage(option, app::ContentPage::kSystem);
    const skin::SkinItem slider = Item(system, "skin_system_page.ini", 5);
    ASSERT_TRUE(ClickPage(option, {slider.rect.left, slider.rect.top + 10}));
    EXPECT_TRUE(PumpUntil([] { return SystemDoubleClickTime() == "900"; }, 3000))
        << SystemDoubleClickTime();
    ASSERT_TRUE(option.Click(app::kKeyCancel));
    ASSERT_TRUE(option.WaitForExit(5000));
    EXPECT_EQ(SystemDoubleClickTime(), "500");
    EXPECT_EQ(MouseValue(L"DoubleClickSpeed"), L"500") << "Cancel saves nothing";
  }
}

// Option asks Helper to apply before it saves the registry: what Helper
// puts into effect is the profile it was handed, whatever the registry
// holds at that moment.
TEST(PerfPagesSystem, HelperPutsTheAppliedProfileIntoEffectBeforeTheRegistryHoldsIt) {
  SetStoredAcceleration(L"0", L"0", L"0");
  SetRegistry(kDesktopKey, L"WheelScrollLines", L"5");
  SystemRun system;
  ASSERT_TRUE(system.Mouse().Start());
  system.Option();  // in Option's place: hears when the apply is over
  ASSERT_TRUE(system.StartHelper());
  ASSERT_TRUE(system.WaitForReadBack());
  auto shared = win32::SharedBlock::Open();
  ASSERT_NE(shared, nullptr);
  auto before = std::make_unique<SettingsBlock>();
  ASSERT_TRUE(shared->CopyOut(*before));
  const int p = before->CurrentProfile;
  ASSERT_TRUE(IsProfileIndex(p));
  auto after = std::make_unique<SettingsBlock>(*before);
  // Acceleration switched on; one screen at a time switched off on a
  // profile read back from it (no lines of its own).
  after->Profiles[p].AccelerationFlag = 1;
  after->Profiles[p].Acceleration = 8;
  after->Profiles[p].ScrollWheelFlag = 0;
  after->Profiles[p].ScrollWheelSpeed = 0;
  ComputeDirty(*before, *after);
  ASSERT_TRUE(shared->CopyIn(*after));
  PostMessageW(system.HelperWindow(), kMsgApplySettings, 0, 0);
  ASSERT_TRUE(system.WaitForOption(kMsgApplyDone, 1, kApplyMs));

  auto settings = SystemPointerSettings();
  EXPECT_EQ(settings["mouse"], "6 0 1") << "acceleration row 8, while the registry says off";
  EXPECT_EQ(settings["wheel"], "3") << "0 lines would stop the wheel";
  EXPECT_EQ(MouseValue(L"MouseSpeed"), L"0") << "saving the registry is the applier's";
}

// The user's way to a dead wheel: Windows scrolled one screen at a time when
// the profile was read, and the user switches that off on the system page.
TEST(PerfPagesSystem, SwitchingOneScreenOffAndAccelerationOnTakeEffectAtTheApply) {
  SetStoredAcceleration(L"0", L"0", L"0");
  SetRegistry(kDesktopKey, L"WheelScrollLines", L"-1");
  SystemRun system;
  {
    std::ofstream config(system.Folder() / "config.ini", std::ios::binary);
    config << "[Setting]\r\nCurrentProfile=0\r\n";
  }
  ASSERT_TRUE(system.Mouse().Start());
  ASSERT_TRUE(system.StartHelper());
  ASSERT_TRUE(system.WaitForReadBack());
  const SettingsBlock read = system.SharedBlock();
  ASSERT_EQ(read.CurrentProfile, 0);
  ASSERT_EQ(read.Profiles[0].ScrollWheelFlag, 1) << "one screen, read from the registry";
  ASSERT_EQ(read.Profiles[0].ScrollWheelSpeed, 0);
  ASSERT_EQ(read.Profiles[0].AccelerationFlag, 0);
  ASSERT_EQ(SystemPointerSettings()["wheel"], "-1");

  OptionRun option(system.Folder());
  ASSERT_TRUE(option.Start());
  ShowPage(option, app::ContentPage::kSystem);
  ASSERT_TRUE(ClickPage(option, Centre(Item(system, "skin_system_page.ini", kOneScreenButton))));
  ASSERT_TRUE(ClickPage(option, Centre(Item(system, "skin_system_page.ini", kAccelerationButton))));
  ASSERT_TRUE(ApplyAndWait(option));

  EXPECT_EQ(Registry(kDesktopKey, L"WheelScrollLines"), L"3");
  EXPECT_EQ(MouseValue(L"MouseSpeed"), L"1") << "acceleration row 8";
  EXPECT_EQ(MouseValue(L"MouseThreshold1"), L"6");
  EXPECT_EQ(MouseValue(L"MouseThreshold2"), L"0");
  auto settings = SystemPointerSettings();
  EXPECT_EQ(settings["wheel"], "3");
  EXPECT_EQ(settings["mouse"], "6 0 1");
  ASSERT_TRUE(option.Click(app::kKeyCancel));
  EXPECT_TRUE(option.WaitForExit(5000));
}

// Without Helper an apply puts no profile's pointer settings into effect:
// the double-click time the slider set for one profile is put back when
// the user leaves, even after another profile was applied.
TEST(PerfPagesSystem, WithoutHelperCancelPutsBackTheDoubleClickTimeAfterAnotherProfileWasApplied) {
  SystemRun system;
  system.WriteProfile(1, [](ProfileRecord& p) { p.DbleClickSpeed = 650; });
  const std::string before = SystemDoubleClickTime();
  ASSERT_FALSE(before.empty());
  ASSERT_NE(before, "900");
  ASSERT_NE(before, "650");

  OptionRun option(system.Folder());
  ASSERT_TRUE(option.Start());
  ShowPage(option, app::ContentPage::kSystem);
  const skin::SkinItem slider = Item(system, "skin_system_page.ini", kDoubleClickSlider);
  ASSERT_TRUE(ClickPage(option, {slider.rect.left, slider.rect.top + 10}));
  ASSERT_TRUE(PumpUntil([] { return SystemDoubleClickTime() == "900"; }, 3000))
      << SystemDoubleClickTime();
  ASSERT_TRUE(option.Click(app::kKeyNext));
  ASSERT_TRUE(option.Click(app::kKeyApply));
  EXPECT_FALSE(option.HoldsMouse()) << "no Helper to wait for";
  ASSERT_EQ(system.ConfigInt(u"CurrentProfile"), 1);
  EXPECT_EQ(system.LoadedConfiguration().Profiles[0].DbleClickSpeed, 900) << "saved";

  ASSERT_TRUE(option.Click(app::kKeyCancel));
  ASSERT_TRUE(option.WaitForExit(5000));
  EXPECT_EQ(SystemDoubleClickTime(), before);
}

}  // namespace
}  // namespace mouse::testing
