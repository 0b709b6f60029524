/*
 * Drives Option's window from a test the way a user would, and reads back what the mouse ended up
 * holding. Clicks are aimed at skin items, whose rectangles come from the skin ini files in the
 * run's Skins folder; after each click the test waits for Option's process to go idle. Keys are
 * sent from a thread of their own while this thread keeps pumping. The mouse's dump lines are
 * parsed into byte reports keyed by report id, profile and button. LibraryAside keeps the user
 * macro library file out of the way for the life of a test.
 */
#include "option_pages.h"

#include <atomic>
#include <sstream>
#include <thread>

#include "option/app/main_controls.h"
#include "option/buttons/win32/app_data_folder.h"
#include "option/skin/skin_files.h"
#include "recording_window.h"
#include "settings/coordination.h"
#include "settings/ini_file.h"
#include "settings/win32/wide.h"
#include "settings/win32/windows_code_page.h"

namespace mouse::testing {

// Each pair is a virtual key and whether it is a release; SendInput runs on a second thread, 30 ms
// apart, so this thread can keep pumping for the windows it owns, then pumps 300 ms more for the
// last keys to land.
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

// Each key becomes a press followed by its release, so {A, B} is sent as A down, A up, B down, B
// up.
void TypeKeys(std::initializer_list<WORD> keys) {
  std::vector<std::pair<WORD, bool>> events;
  for (WORD key : keys) {
    events.emplace_back(key, false);
    events.emplace_back(key, true);
  }
  SendKeys(events);
}

// --- OptionPages -------------------------------------------------------------

OptionPages::OptionPages(OptionRun& option, const std::filesystem::path& folder)
    : option_(option), skins_(folder / "Skins") {}

// The item named by the decimal digits of `key` is read from `ini` in the Windows code page, and
// its rectangle's centre is offset by `area` and `origin`: origin (100, 50), area (10, 20) and
// rect 0,0,40,20 give (130, 80).
POINT OptionPages::PointOf(POINT origin, POINT area, const wchar_t* ini, int key) const {
  const std::string digits = std::to_string(key);
  const skin::SkinItem item =
      skin::ReadSkinItem(LoadIniFile(skins_ / ini, win32::WindowsCodePage()),
                         std::u16string(digits.begin(), digits.end()));
  return {origin.x + area.x + (item.rect.left + item.rect.right) / 2,
          origin.y + area.y + (item.rect.top + item.rect.bottom) / 2};
}

// The origin is the screen point of Option's client corner, so skin rectangles are taken as client
// coordinates.
void OptionPages::Click(POINT area, const wchar_t* ini, int key) {
  ClickAt(PointOf(option_.ScreenPoint(0, 0), area, ini, key));
}

// The wait until the window under the point belongs to Option keeps the click from landing on
// another window; without it, a slow raise would send the click elsewhere.
void OptionPages::ClickAt(POINT screen, HWND front) {
  SetForegroundWindow(front != nullptr ? front : option_.Window());
  ASSERT_TRUE(PumpUntil([&] { return option_.Owns(WindowFromPoint(screen)); }, 5000));
  ClickScreen(screen);
  PumpMessages(400);
  // A null handle (the process could not be opened) only skips the idle wait.
  if (const HANDLE process = ProcessHandle()) {
    WaitForInputIdle(process, 5000);
    CloseHandle(process);
  }
}

void OptionPages::ClickLine(int id, RECT rect, int index) {
  const int line = index - static_cast<int>(SendMessageW(List(id), LB_GETTOPINDEX, 0, 0));
  ClickAt(option_.ScreenPoint(kContent.x + (rect.left + rect.right) / 2 - 10,
                              kContent.y + rect.top + 1 + 18 * line + 9));
}

// EnumChildWindows walks every descendant of Option's window, and the first visible list box with
// this control id wins; class names are compared without case, and the result is null when none
// matches.
HWND OptionPages::List(int id) const {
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

// Presses the main skin's apply key and reports whether Option's apply ended within kApplyMs.
bool OptionPages::Apply() {
  Click(kMainArea, L"skin_main.ini", app::kKeyApply);
  return option_.WaitForApplyToEnd(kApplyMs);
}

// The caller closes the returned handle; the rights asked for are those WaitForInputIdle needs.
HANDLE OptionPages::ProcessHandle() const {
  DWORD process = 0;
  GetWindowThreadProcessId(option_.Window(), &process);
  return OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, process);
}

// A 1x1 window carrying Option's title takes Option's place and receives the read-back notice;
// success means it got one within kReadBackMs.
bool StartHelperAndReadBack(SystemRun& system) {
  RecordingWindow standIn(L"OptionStandIn", win32::WidePtr(kOptionWindowTitle), WS_POPUP, 0, 0, 1,
                          1);
  return system.StartHelper() &&
         PumpUntil([&] { return !standIn.Of(kMsgReadBackDone).empty(); }, kReadBackMs);
}

// --- The mouse's memory ------------------------------------------------------

namespace {

// Splits a dump line on white space and reads each pair as hex: "05 03 03" gives {5, 3, 3}.
std::vector<int> Bytes(const std::string& line) {
  std::vector<int> bytes;
  std::istringstream in(line);
  std::string pair;
  while (in >> pair) bytes.push_back(std::stoi(pair, nullptr, 16));
  return bytes;
}

}  // namespace

// The first dump line whose byte 0 is the report id and byte 2 the profile, and, when `button` is
// not negative, whose byte 3 is the button; lines of three bytes or fewer are skipped, and the
// result is empty when none matches.
std::vector<int> ReportOf(SystemRun& system, int id, int profile, int button) {
  for (const std::string& line : system.MouseDump()) {
    const std::vector<int> bytes = Bytes(line);
    if (bytes.size() > 3 && bytes[0] == id && bytes[2] == profile &&
        (button < 0 || bytes[3] == button)) {
      return bytes;
    }
  }
  return {};
}

std::ostream& operator<<(std::ostream& out, const Triple& t) {
  return out << t.code << "/" << t.modifiers << "/" << t.usage;
}

// Slot s of button map report 0x07 sits at bytes 3 + 3s to 5 + 3s, so slot 7 is bytes 24 to 26; a
// report shorter than 50 bytes, or none, gives {-1, -1, -1}.
Triple ButtonOf(SystemRun& system, int profile, int slot) {
  const std::vector<int> map = ReportOf(system, 0x07, profile);
  if (map.size() < 50) return {-1, -1, -1};
  const std::size_t at = 3 + 3 * static_cast<std::size_t>(slot);
  return {map[at], map[at + 1], map[at + 2]};
}

// --- LibraryAside ------------------------------------------------------------

LibraryAside::LibraryAside() : file_(win32::UserMacroLibraryFile()) {
  // An existing library is renamed out of the way so the test starts without one; kept_ remembers
  // that it must be restored.
  if (!file_.empty() && std::filesystem::exists(file_)) {
    std::filesystem::rename(file_, Kept());
    kept_ = true;
  }
}

// Whatever the test left at the library path is removed before the kept file returns, and errors
// are swallowed so the destructor cannot throw.
LibraryAside::~LibraryAside() {
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
  if (kept_) std::filesystem::rename(Kept(), file_, ignored);
}

// The profile is taken from the shared block after the read-back and must lie in 0 to
// kProfileCount - 1, since tests use it as an index.
void ButtonPagesSystemTest::SetUp() {
  ASSERT_FALSE(library.File().empty());
  ASSERT_TRUE(system.Mouse().Start());
  ASSERT_TRUE(StartHelperAndReadBack(system));
  profile = system.SharedBlock().CurrentProfile;
  ASSERT_GE(profile, 0);
  ASSERT_LT(profile, kProfileCount);
}

}  // namespace mouse::testing
