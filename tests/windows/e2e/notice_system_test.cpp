// The mouse's own buttons reaching Helper, Option, the display and the
// desktop, and the profile following the program in front.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "device/reports.h"
#include "settings/coordination.h"
#include "settings/fixed_text.h"
#include "settings/win32/shared_block.h"
#include "settings/win32/wide.h"
#include "system_run.h"

namespace mouse::testing {
namespace {

// The program is looked up beside the running test executable: with the test at ...\tests\run.exe,
// "marker_program.exe" gives ...\tests\marker_program.exe.
std::filesystem::path TestProgram(const char* name) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  return std::filesystem::path(self).parent_path() / name;
}

// Each test gets a SystemRun of its own, so nothing the mouse, Helper or the files hold carries
// over between tests.
class NoticeSystemTest : public ::testing::Test {
 protected:
  void StartWithReadBack() { ASSERT_TRUE(system.StartWithReadBack()); }
  // Sends "press <button>" to the virtual mouse; a non-zero exit code fails with the button's
  // name.
  void Press(const wchar_t* button) {
    ASSERT_EQ(system.Mouse().Ctl(std::wstring(L"press ") + button).ExitCode, 0u) << button;
  }
  // Polls the display's text for up to 5 s and is true as soon as it equals `text`.
  bool DisplayShows(const std::wstring& text) {
    return PumpUntil([&] { return system.DisplayText() == text; }, 5000);
  }
  SystemRun system;
};

TEST_F(NoticeSystemTest, MouseButtonsReachHelperOptionAndTheDisplay) {
  // Profile index 1 gets a double-click time in the files before Helper starts, so the read-back
  // and the profile switch below can be checked against it.
  system.WriteProfile(1, [](ProfileRecord& p) { p.DbleClickSpeed = 345; });
  StartWithReadBack();

  // One press moves from profile index 0 to 1, which the display shows one-based as "Profile 2".
  Press(L"profile");
  ASSERT_TRUE(system.WaitForOption(kMsgProfileChanged, 1, 5000));
  EXPECT_EQ(system.ConfigInt(u"CurrentProfile"), 1);
  EXPECT_EQ(system.SharedBlock().CurrentProfile, 1);
  EXPECT_EQ(GetDoubleClickTime(), 345u) << "the new profile's pointer settings are in effect";
  EXPECT_TRUE(DisplayShows(L"Profile 2"));

  Press(L"cpi");
  Press(L"sensitivity");
  Press(L"polling");
  // Each of the three presses brings Option its own state notice, hence the count of 3.
  ASSERT_TRUE(system.WaitForOption(kMsgDeviceStateChanged, 3, 5000));
  const SettingsBlock shared = system.SharedBlock();
  EXPECT_EQ(shared.Profiles[1].CpiStep, 2);
  EXPECT_EQ(shared.Profiles[1].Sensitivity_X, 11);
  EXPECT_EQ(shared.Profiles[1].Sensitivity_Y, 11);
  EXPECT_EQ(shared.Profiles[1].PollingRate, 3);
  EXPECT_EQ(shared.Profiles[0].CpiStep, 1) << "only the current profile changes";
  EXPECT_EQ(system.Config().GetString(u"OSDData", u"Message"), u"CPI: 1200");
  EXPECT_EQ(system.OptionReceived(kMsgProfileChanged), 1u);

  // Another program hands Helper a text for the display.
  wchar_t text[151] = L"\x01New mail";
  // The whole 151-wchar buffer is sent, and the stored message and the display are expected to
  // hold the text without its first character.
  COPYDATASTRUCT data{0, sizeof text, text};
  // SendMessageW returns only after Helper has handled the data, so the config can be read at
  // once.
  EXPECT_TRUE(SendMessageW(system.HelperWindow(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)));
  EXPECT_EQ(system.Config().GetString(u"OSDData", u"Message"), u"New mail");
  EXPECT_TRUE(DisplayShows(L"New mail"));
}

TEST_F(NoticeSystemTest, TiltMediaAndProgramButtonsActOnTheDesktop) {
  system.WriteProfile(0, [](ProfileRecord& p) { p.MediaOption = 3; });
  StartWithReadBack();

  // The cursor is set on the window's centre so the tilt acts on it; three WM_HSCROLL line-right
  // steps are expected.
  RecordingWindow sheet(L"TiltTarget", L"", WS_POPUP | WS_VISIBLE | WS_HSCROLL, 600, 500, 300, 200);
  const POINT centre = CentreOf(sheet.hwnd());
  SetCursorPos(centre.x, centre.y);
  Press(L"tilt-right");
  ASSERT_TRUE(PumpUntil([&] { return sheet.Of(WM_HSCROLL).size() == 3; }, 5000))
      << "TiltSpeed 3: three steps";
  EXPECT_EQ(sheet.Of(WM_HSCROLL)[0].wParam, static_cast<WPARAM>(SB_LINERIGHT));

  // A window registered under this class name is the target the media button is expected to find,
  // and it should receive one WM_COMMAND with this id.
  RecordingWindow winamp(L"Winamp v1.x", L"Winamp", WS_POPUP, 0, 0, 10, 10);
  Press(L"media-next");
  ASSERT_TRUE(PumpUntil([&] { return winamp.Of(WM_COMMAND).size() == 1; }, 5000));
  EXPECT_EQ(winamp.Of(WM_COMMAND)[0].wParam, 40048u);

  // Button 4 becomes a program button through an apply, then the mouse asks
  // for its program.
  const auto tool = system.Folder() / "tool.exe";
  // The copied program leaves "<its path>.ran" behind when it runs, which is what the end of this
  // test waits for.
  std::filesystem::copy_file(TestProgram("marker_program.exe"), tool);
  auto shared = win32::SharedBlock::Open();
  ASSERT_NE(shared, nullptr);
  SettingsBlock before;
  ASSERT_TRUE(shared->CopyOut(before));
  SettingsBlock after = before;
  // The change goes in as Option applies one: button 4 is marked changed in ButtonDirty, the dirty
  // flags are computed against the old block, and the press waits until the apply is answered.
  after.Profiles[0].MacroKeyInfo[3].FunctionCode = 17;
  SetFixedText(after.Profiles[0].MacroKeyInfo[3].ProgramPath,
               std::u16string(win32::Utf16(tool.wstring())));
  after.ButtonDirty[0][3] = 1;
  ComputeDirty(before, after);
  ASSERT_TRUE(shared->CopyIn(after));
  PostMessageW(system.HelperWindow(), kMsgApplySettings, 0, 0);
  ASSERT_TRUE(system.WaitForOption(kMsgApplyDone, 1, 20000));
  Press(L"button4");
  EXPECT_TRUE(PumpUntil([&] { return std::filesystem::exists(tool.wstring() + L".ran"); }, 5000));
}

TEST_F(NoticeSystemTest, TheProgramInFrontSwitchesTheProfile) {
  // The stored game path differs from the started program's in folder, letter case and a trailing
  // space, yet profile 3 is expected to be chosen.
  system.WriteProfile(
      3, [](ProfileRecord& p) { SetFixedText(p.GameFile, u"C:\\Games\\Arena\\ARENA.EXE "); });
  StartWithReadBack();
  const auto arena = system.Folder() / "arena.exe";
  std::filesystem::copy_file(TestProgram("foreground_program.exe"), arena);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION game{};
  std::wstring commandLine = L"\"" + arena.wstring() + L"\"";
  // CreateProcessW may write into its command line, hence the writable buffer from the quoted
  // path.
  ASSERT_TRUE(CreateProcessW(arena.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             nullptr, &startup, &game));
  EXPECT_TRUE(system.WaitForOption(kMsgProfileChanged, 1, 10000));
  EXPECT_EQ(system.SharedBlock().CurrentProfile, 3);
  EXPECT_TRUE(PumpUntil(
      [&] {
        const auto dump = system.MouseDump();
        // The dump's first line is the mouse's active-profile report, compared whole.
        return !dump.empty() && dump[0] == "05 03 03";
      },
      5000))
      << "the mouse was told";
  // The game is ended, and both handles returned by CreateProcessW are closed.
  TerminateProcess(game.hProcess, 0);
  CloseHandle(game.hThread);
  CloseHandle(game.hProcess);
}

}  // namespace
}  // namespace mouse::testing
