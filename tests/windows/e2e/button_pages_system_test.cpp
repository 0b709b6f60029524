// Option's button pages end to end under Wine: the virtual mouse, Helper and
// Option.exe, driven by synthetic clicks at the centres of the skin's
// rectangles and by synthetic keys. What the user chose must arrive in the
// mouse (its button map and macro reports), in sequence.dat, and in what the
// mouse's buttons then do.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "option/app/main_controls.h"
#include "option/buttons/macro_library_file.h"
#include "option_pages.h"
#include "recording_window.h"
#include "settings/fixed_text.h"

namespace mouse::testing {
namespace {

// --- Keys that reach the hooks of the whole desktop ----------------------

// Every key event the test process's own low-level hook sees. Option's
// capture hook, installed later, is asked first; a key it swallows never
// gets here.
std::atomic<int> keysSeenHere{0};
LRESULT CALLBACK CountingHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code >= 0) ++keysSeenHere;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(ButtonPagesSystemTest, ShortcutsCaptureMacroAndProgramChosenInOptionReachTheMouse) {
  const auto tool = system.Folder() / "tool.exe";
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::filesystem::copy_file(std::filesystem::path(self).parent_path() / "marker_program.exe",
                             tool);

  HHOOK counter = SetWindowsHookExW(WH_KEYBOARD_LL, CountingHook, GetModuleHandleW(nullptr), 0);
  ASSERT_NE(counter, nullptr);
  OptionRun run(system.Folder());
  ASSERT_TRUE(run.Start());
  OptionPages option(run, system.Folder());
  PumpMessages(1500);

  {
    SCOPED_TRACE("slot 3: Ctrl+C from the more-functions chooser");
    option.Click(kPicture, L"skin_mouse.ini", 4);
    option.Click(kLeftColumn, L"skin_set_button_tab.ini", 8);
    option.ClickLine(2002, {11, 169, 164, 282}, 1);  // list 2, "Copy (Ctrl+C)"
    ASSERT_TRUE(option.Apply());
    EXPECT_TRUE(PumpUntil(
        [&] {
          return ButtonOf(system, profile, 3) == Triple{5, 0x04, 0x06};
        },
        kApplyMs))
        << ButtonOf(system, profile, 3);
  }
  {
    SCOPED_TRACE("slot 4: A captured, with the Shift toggle");
    option.Click(kPicture, L"skin_mouse.ini", 5);
    option.Click(kLeftColumn, L"skin_set_button_tab.ini", 6);
    // The user goes to another program while capturing: the capture ends,
    // the keys typed there are that program's.
    option.Click(kContent, L"KeyCom.ini", 7);  // capture on
    RecordingWindow elsewhere(L"AnotherProgram", L"another program", WS_POPUP | WS_VISIBLE, 0, 900,
                              200, 100);
    SetForegroundWindow(elsewhere.hwnd());
    PumpMessages(500);
    int before = keysSeenHere;
    TypeKeys({'Q'});
    EXPECT_EQ(keysSeenHere, before + 2) << "no capture once Option is left";
    EXPECT_EQ(elsewhere.Of(WM_KEYDOWN).size(), 1u);

    option.Click(kContent, L"KeyCom.ini", 7);  // capture on again
    before = keysSeenHere;
    TypeKeys({'A'});
    EXPECT_EQ(keysSeenHere, before) << "keys typed while capturing reach no other program";
    option.Click(kContent, L"KeyCom.ini", 2);  // Shift
    option.Click(kContent, L"KeyCom.ini", 7);  // capture off
    TypeKeys({VK_F13});
    EXPECT_EQ(keysSeenHere, before + 2) << "after the capture keys go on as before";
    ASSERT_TRUE(option.Apply());
    EXPECT_TRUE(PumpUntil(
        [&] {
          return ButtonOf(system, profile, 4) == Triple{5, 0x02, 0x04};
        },
        kApplyMs))
        << ButtonOf(system, profile, 4);
  }
  {
    SCOPED_TRACE("slot 6: macro m1 recorded");
    option.Click(kPicture, L"skin_mouse.ini", 7);
    option.Click(kLeftColumn, L"skin_set_button_tab.ini", 7);
    option.Click(kContent, L"macro_manager.ini", 1);  // new macro
    TypeKeys({'M', '1', VK_RETURN});
    option.ClickLine(4096, {14, 32, 174, 254}, 0);    // choose it for the slot
    option.Click(kContent, L"macro_manager.ini", 5);  // record
    SendKeys({{'A', false}, {'A', true}, {'B', false}, {'B', true}});
    option.Click(kContent, L"macro_manager.ini", 5);  // stop
    ASSERT_TRUE(option.Apply());
    std::vector<int> macro;
    EXPECT_TRUE(PumpUntil(
        [&] {
          macro = ReportOf(system, 0x09, profile, 6);
          return macro.size() == 130 && macro[29] == 4;
        },
        kApplyMs));
    ASSERT_EQ(macro.size(), 130u);
    EXPECT_EQ(ButtonOf(system, profile, 6).code, 16);
    EXPECT_EQ(macro[5], 'm');
    EXPECT_EQ(macro[6], '1');
    EXPECT_EQ(macro[7], 0);
    const std::vector<int> entries(macro.begin() + 30, macro.begin() + 38);
    EXPECT_EQ(entries, (std::vector<int>{0x04, 0x00, 0x04, 0x80, 0x05, 0x00, 0x05, 0x80}));
  }
  {
    SCOPED_TRACE("slot 5: a program, started by Helper when the button is pressed");
    option.Click(kPicture, L"skin_mouse.ini", 6);
    option.Click(kLeftColumn, L"skin_set_button_tab.ini", 8);
    option.ClickLine(2001, {11, 27, 164, 140}, 5);  // "Start a program..."
    ASSERT_TRUE(run.WaitForDialog(5000));
    const HWND dialog = run.Dialog();
    SetTextOf(GetDlgItem(dialog, 1000), tool.wstring());
    POINT dialogOrigin{0, 0};
    ClientToScreen(dialog, &dialogOrigin);
    option.ClickAt(option.PointOf(dialogOrigin, {0, 0}, L"ProgSel.ini", 3), dialog);  // OK
    ASSERT_TRUE(run.WaitForNoDialog(5000));
    ASSERT_TRUE(option.Apply());
    ASSERT_TRUE(PumpUntil([&] { return ButtonOf(system, profile, 5).code == 17; }, kApplyMs));
    ASSERT_EQ(system.Mouse().Ctl(L"press button6").ExitCode, 0u);
    EXPECT_TRUE(
        PumpUntil([&] { return std::filesystem::exists(tool.wstring() + L".ran"); }, 10000));
  }

  // OK: applied once more, and the library is saved when Option closes.
  std::filesystem::remove(library.File());
  option.Click(kMainArea, L"skin_main.ini", app::kKeyOk);
  ASSERT_TRUE(run.WaitForExit(20000));
  UnhookWindowsHookEx(counter);
  std::ifstream file(library.File(), std::ios::binary);
  ASSERT_TRUE(file.good()) << "sequence.dat written";
  const std::string bytes((std::istreambuf_iterator<char>(file)), {});
  const std::vector<MacroLibraryEntry> entries =
      ParseMacroLibrary(std::u16string(bytes.begin(), bytes.end()));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(FixedText(entries[0].Name), u"m1");
  ASSERT_EQ(entries[0].EventCount, 4);
  const MacroEvent expected[] = {{0x04, 1, 0}, {0x04, 2, 0}, {0x05, 1, 0}, {0x05, 2, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(entries[0].Events[i].Key, expected[i].Key) << i;
    EXPECT_EQ(entries[0].Events[i].Action, expected[i].Action) << i;
  }
}

}  // namespace
}  // namespace mouse::testing
