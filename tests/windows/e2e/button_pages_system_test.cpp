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
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "option/buttons/macro_library_file.h"
#include "option/buttons/win32/app_data_folder.h"
#include "option/skin/skin_files.h"
#include "option_run.h"
#include "recording_window.h"
#include "settings/coordination.h"
#include "settings/fixed_text.h"
#include "settings/ini_file.h"
#include "settings/win32/wide.h"
#include "settings/win32/windows_code_page.h"
#include "system_run.h"

namespace mouse::testing {
namespace {

constexpr DWORD kReadBackMs = 40000;
constexpr DWORD kApplyMs = 20000;

// Where the main window puts its pages (client coordinates).
constexpr POINT kMainArea{0, 0};
constexpr POINT kLeftColumn{21, 379};
constexpr POINT kPicture{165, 63};
constexpr POINT kContent{209, 372};

// --- Keys that reach the hooks of the whole desktop ----------------------

// Every key event the test process's own low-level hook sees. Option's
// capture hook, installed later, is asked first; a key it swallows never
// gets here.
std::atomic<int> keysSeenHere{0};
LRESULT CALLBACK CountingHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code >= 0) ++keysSeenHere;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Presses and releases keys from another thread, as a keyboard does, while
// this thread (which holds a hook) keeps handling messages.
void SendKeys(const std::vector<std::pair<WORD, bool>>& events) {
  std::atomic<bool> sent{false};
  std::thread sender([&] {
    for (const auto& [vk, release] : events) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wVk = vk;
      input.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
      SendInput(1, &input, sizeof(INPUT));
      Sleep(30);
    }
    sent = true;
  });
  while (!sent) PumpMessages(10);
  sender.join();
  PumpMessages(300);
}

void TypeKeys(std::initializer_list<WORD> keys) {
  std::vector<std::pair<WORD, bool>> events;
  for (WORD key : keys) {
    events.emplace_back(key, false);
    events.emplace_back(key, true);
  }
  SendKeys(events);
}

// --- Option's pages as a user clicks them -------------------------------

// Option.exe (OptionRun) and the controls of its pages, found at the
// rectangles of the pages' ini files.
class OptionPages {
 public:
  OptionPages(OptionRun& option, const std::filesystem::path& folder)
      : option_(option), skins_(folder / "Skins") {}

  // The centre of the control at `key` of `ini` on a window whose client
  // area starts at `origin` on the screen, the page sitting at `area`.
  POINT PointOf(POINT origin, POINT area, const wchar_t* ini, int key) const {
    const std::string digits = std::to_string(key);
    const skin::SkinItem item =
        skin::ReadSkinItem(LoadIniFile(skins_ / ini, win32::WindowsCodePage()),
                           std::u16string(digits.begin(), digits.end()));
    return {origin.x + area.x + (item.rect.left + item.rect.right) / 2,
            origin.y + area.y + (item.rect.top + item.rect.bottom) / 2};
  }
  void Click(POINT area, const wchar_t* ini, int key) {
    ClickAt(PointOf(option_.ScreenPoint(0, 0), area, ini, key));
  }
  // A click on Option's window (or on `front`, one of its dialogs) once it
  // is the one under the point; handled before this returns.
  void ClickAt(POINT screen, HWND front = nullptr) {
    SetForegroundWindow(front != nullptr ? front : option_.Window());
    ASSERT_TRUE(PumpUntil([&] { return option_.Owns(WindowFromPoint(screen)); }, 5000));
    ClickScreen(screen);
    PumpMessages(400);
    if (const HANDLE process = ProcessHandle()) {
      WaitForInputIdle(process, 5000);
      CloseHandle(process);
    }
  }
  // Entry `index` of the list with control id `id` whose frame is `rect`
  // (left, top, right, bottom) on the content page: lines are 18 pixels
  // high inside a one-pixel frame, counted from the list's first shown line.
  void ClickLine(int id, RECT rect, int index) {
    const int line = index - static_cast<int>(SendMessageW(List(id), LB_GETTOPINDEX, 0, 0));
    ClickAt(option_.ScreenPoint(kContent.x + (rect.left + rect.right) / 2 - 10,
                                kContent.y + rect.top + 1 + 18 * line + 9));
  }
  // The shown list box with control id `id`.
  HWND List(int id) const {
    struct Search {
      int id;
      HWND found;
    } search{id, nullptr};
    EnumChildWindows(
        option_.Window(),
        [](HWND window, LPARAM data) -> BOOL {
          auto* s = reinterpret_cast<Search*>(data);
          wchar_t name[16] = {};
          GetClassNameW(window, name, 16);
          if (lstrcmpiW(name, L"ListBox") == 0 && GetDlgCtrlID(window) == s->id &&
              IsWindowVisible(window)) {
            s->found = window;
            return FALSE;
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
  }
  // Apply, then wait until Option no longer holds the mouse (its wait for
  // Helper has ended).
  bool Apply() {
    Click(kMainArea, L"skin_main.ini", 4);
    return option_.WaitForApplyToEnd(kApplyMs);
  }

 private:
  HANDLE ProcessHandle() const {
    DWORD process = 0;
    GetWindowThreadProcessId(option_.Window(), &process);
    return OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, process);
  }

  OptionRun& option_;
  std::filesystem::path skins_;
};

// --- The mouse's memory ------------------------------------------------------

std::vector<int> Bytes(const std::string& line) {
  std::vector<int> bytes;
  std::istringstream in(line);
  std::string pair;
  while (in >> pair) bytes.push_back(std::stoi(pair, nullptr, 16));
  return bytes;
}

// The dump line of a report: id, profile (byte 2) and, for macros, the button.
std::vector<int> ReportOf(SystemRun& system, int id, int profile, int button = -1) {
  for (const std::string& line : system.MouseDump()) {
    const std::vector<int> bytes = Bytes(line);
    if (bytes.size() > 3 && bytes[0] == id && bytes[2] == profile &&
        (button < 0 || bytes[3] == button)) {
      return bytes;
    }
  }
  return {};
}

struct Triple {
  int code, modifiers, usage;
  bool operator==(const Triple&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Triple& t) {
  return out << t.code << "/" << t.modifiers << "/" << t.usage;
}

Triple ButtonOf(SystemRun& system, int profile, int slot) {
  const std::vector<int> map = ReportOf(system, 0x07, profile);
  if (map.size() < 50) return {-1, -1, -1};
  const std::size_t at = 3 + 3 * static_cast<std::size_t>(slot);
  return {map[at], map[at + 1], map[at + 2]};
}

// Keeps the user's macro library aside while the test runs Option.
class LibraryAside {
 public:
  LibraryAside() : file_(win32::UserMacroLibraryFile()) {
    if (!file_.empty() && std::filesystem::exists(file_)) {
      std::filesystem::rename(file_, Kept());
      kept_ = true;
    }
  }
  ~LibraryAside() {
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
    if (kept_) std::filesystem::rename(Kept(), file_, ignored);
  }
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path Kept() const { return file_.wstring() + L".kept"; }
  std::filesystem::path file_;
  bool kept_ = false;
};

TEST(ButtonPagesSystem, ShortcutsCaptureMacroAndProgramChosenInOptionReachTheMouse) {
  LibraryAside library;
  ASSERT_FALSE(library.File().empty());
  SystemRun system;
  ASSERT_TRUE(system.Mouse().Start());
  {
    // Option's place while Helper reads the mouse back, so Option starts on
    // what the mouse holds.
    RecordingWindow standIn(L"OptionStandIn", win32::WidePtr(kOptionWindowTitle), WS_POPUP, 0, 0, 1,
                            1);
    ASSERT_TRUE(system.StartHelper());
    ASSERT_TRUE(PumpUntil([&] { return !standIn.Of(kMsgReadBackDone).empty(); }, kReadBackMs));
  }
  const int profile = system.SharedBlock().CurrentProfile;
  ASSERT_GE(profile, 0);
  ASSERT_LT(profile, kProfileCount);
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
  option.Click(kMainArea, L"skin_main.ini", 3);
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
