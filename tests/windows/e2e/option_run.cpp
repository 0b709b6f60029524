#include "option_run.h"

#include <string>
#include <vector>

#include "option/app/main_controls.h"
#include "option/app/main_pages.h"
#include "option/skin/skin_files.h"
#include "recording_window.h"
#include "settings/coordination.h"
#include "settings/ini_file.h"
#include "settings/win32/wide.h"
#include "settings/win32/windows_code_page.h"
#include "system_run.h"

namespace mouse::testing {

namespace {

constexpr DWORD kStartMs = 15000;

// The pages a window holds (its child dialogs).
std::size_t PageCount(HWND window) {
  std::size_t count = 0;
  for (HWND child = FindWindowExW(window, nullptr, L"#32770", nullptr); child != nullptr;
       child = FindWindowExW(window, child, L"#32770", nullptr)) {
    ++count;
  }
  return count;
}

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

}  // namespace

OptionRun::OptionRun(std::filesystem::path folder) : folder_(std::move(folder)) {}

OptionRun::~OptionRun() {
  if (process_.hProcess == nullptr) {
    return;
  }
  if (Running()) {
    if (HWND window = Window()) PostMessageW(window, WM_CLOSE, 0, 0);
    if (!WaitForExit(5000)) {
      TerminateProcess(process_.hProcess, 99);
      WaitForSingleObject(process_.hProcess, 5000);
    }
  }
  CloseHandle(process_.hProcess);
}

bool OptionRun::Start() {
  if (!StartProcess(folder_ / "Option.exe", L"", folder_, process_)) {
    return false;
  }
  return PumpUntil(
             [this] {
               const HWND window = Window();
               return window != nullptr && IsWindowVisible(window);
             },
             kStartMs) &&
         WaitForInputIdle(process_.hProcess, kStartMs) == 0 &&
         // The pages hidden at start are built after the first paint, one
         // at a time: until the last, what the test reads right after a
         // click may be from before it.
         PumpUntil([this] { return PageCount(Window()) == app::kMainPageCount; }, kStartMs) &&
         // In front, as a program the user has just started: a first click
         // that also has to activate the window can be lost on the virtual
         // display, which has no window manager.
         PumpUntil(
             [this] {
               SetForegroundWindow(Window());
               return GetForegroundWindow() == Window();
             },
             kStartMs);
}

DWORD OptionRun::RunSecond(DWORD timeoutMs) const {
  return RunPumping(folder_ / "Option.exe", L"", folder_, timeoutMs);
}

bool OptionRun::Running() const {
  return process_.hProcess != nullptr && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

bool OptionRun::WaitForExit(DWORD timeoutMs) {
  return PumpUntil([this] { return !Running(); }, timeoutMs);
}

bool OptionRun::Owns(HWND window) const {
  return window != nullptr && ProcessOf(window) == process_.dwProcessId;
}

HWND OptionRun::Window() const {
  const HWND window = FindWindowW(nullptr, win32::WidePtr(kOptionWindowTitle));
  return window != nullptr && ProcessOf(window) == process_.dwProcessId ? window : nullptr;
}

POINT OptionRun::ScreenPoint(int clientX, int clientY) const {
  POINT point{clientX, clientY};
  ClientToScreen(Window(), &point);
  return point;
}

POINT OptionRun::ControlCentre(int key) const {
  const IniDocument ini =
      LoadIniFile(folder_ / "Skins" / "skin_main.ini", win32::WindowsCodePage());
  const std::string digits = std::to_string(key);
  const skin::SkinItem item = skin::ReadSkinItem(ini, std::u16string(digits.begin(), digits.end()));
  return ScreenPoint((item.rect.left + item.rect.right) / 2,
                     (item.rect.top + item.rect.bottom) / 2);
}

HWND OptionRun::Control(int key) const {
  const POINT screen = ControlCentre(key);
  POINT client = screen;
  ScreenToClient(Window(), &client);
  return ChildWindowFromPointEx(Window(), client, CWP_SKIPINVISIBLE);
}

std::wstring OptionRun::Caption(int key) const { return TextOf(Control(key)); }

bool OptionRun::Click(int key) const { return ClickAt(ControlCentre(key)); }

bool OptionRun::ClickAt(POINT point) const {
  const bool reachable = PumpUntil(
      [&] {
        const HWND under = WindowFromPoint(point);
        return under != nullptr && ProcessOf(under) == process_.dwProcessId;
      },
      5000);
  if (!reachable) {
    return false;
  }
  // The window comes to the front first, as the press would bring it: on
  // the virtual display, which has no window manager, a press that also
  // has to activate the window (just after a dialog closed, say) can be
  // lost.
  const HWND window = GetAncestor(WindowFromPoint(point), GA_ROOT);
  PumpUntil(
      [&] {
        SetForegroundWindow(window);
        return GetForegroundWindow() == window;
      },
      2000);
  ClickScreen(point);
  // Until Option has handled the click (what it shows is read with sent
  // messages, which would overtake the click otherwise).
  PumpMessages(50);
  WaitForInputIdle(process_.hProcess, 5000);
  PumpMessages(50);
  return true;
}

bool OptionRun::HoldsMouse() const {
  const HWND window = Window();
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return window != nullptr && GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) &&
         info.hwndCapture == window;
}

bool OptionRun::WaitForApplyToEnd(DWORD timeoutMs) const {
  // The Apply button is disabled for the wait; unlike the capture, which a
  // window taking the focus can end, only Helper's answer enables it again.
  const auto applyEnabled = [&] {
    const HWND apply = Control(app::kKeyApply);
    return apply != nullptr && IsWindowEnabled(apply) != FALSE;
  };
  // A wait that begins shows within a moment; one that never shows is
  // over, or was never needed, once Option has handled what is queued.
  if (!PumpUntil([&] { return !applyEnabled(); }, 1000)) {
    WaitForInputIdle(process_.hProcess, 5000);
  }
  return PumpUntil(applyEnabled, timeoutMs);
}

HWND OptionRun::Dialog() const {
  struct Search {
    DWORD process;
    HWND main;
    HWND found;
  } search{process_.dwProcessId, Window(), nullptr};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (window != s->main && ProcessOf(window) == s->process && IsWindowVisible(window) &&
            lstrcmpW(name, L"#32770") == 0) {
          s->found = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool OptionRun::WaitForDialog(DWORD timeoutMs) {
  return PumpUntil([this] { return Dialog() != nullptr; }, timeoutMs);
}

bool OptionRun::WaitForNoDialog(DWORD timeoutMs) {
  return PumpUntil([this] { return Dialog() == nullptr; }, timeoutMs);
}

void ClickScreen(POINT point) {
  SetCursorPos(point.x, point.y);
  INPUT inputs[2] = {};
  inputs[0].type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  inputs[1].type = INPUT_MOUSE;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(1, &inputs[0], sizeof(INPUT));
  PumpMessages(40);
  SendInput(1, &inputs[1], sizeof(INPUT));
}

void PressKey(WORD virtualKey) {
  INPUT inputs[2] = {};
  inputs[0].type = INPUT_KEYBOARD;
  inputs[0].ki.wVk = virtualKey;
  inputs[1].type = INPUT_KEYBOARD;
  inputs[1].ki.wVk = virtualKey;
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, inputs, sizeof(INPUT));
}

std::wstring TextOf(HWND window) {
  if (window == nullptr) {
    return L"<no window>";
  }
  wchar_t text[1024] = {};
  SendMessageW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
  return text;
}

void SetTextOf(HWND window, const std::wstring& text) {
  SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

int WindowsTitled(const wchar_t* title) {
  struct Count {
    const wchar_t* title;
    int count;
  } count{title, 0};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto* c = reinterpret_cast<Count*>(data);
        wchar_t text[128] = {};
        GetWindowTextW(window, text, 128);
        if (lstrcmpW(text, c->title) == 0) ++c->count;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count.count;
}

}  // namespace mouse::testing
