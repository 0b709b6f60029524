/*
 * Drives the pages under test with real input: clicks and key presses go through SendInput, and
 * each helper pumps the host's message loop until its input has been handled. A mouse hook on this
 * thread counts left releases and right presses as they are taken from the queue, so a click waits
 * for its own release rather than for a fixed time. ChooseFromMenu starts a thread timer that
 * finds the open popup, works out the path to the command and clicks one item per tick while the
 * menu's own loop runs. ProgramInFront starts a helper program and waits until that program owns
 * the foreground window.
 */
#include "page_input.h"

#include <atomic>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

#include "option/page_contract/win32/option_page.h"
#include "page_test_host.h"
#include "skin_test_support.h"

namespace mouse::buttons::testing {

using app::testing::PageTestHost;

namespace {

// Mouse messages this thread has taken from its queue, counted by a mouse
// hook: a click is over once its release has been taken and handled, however
// long the system took to deliver the synthetic input.
int buttonReleases = 0;
int rightPresses = 0;

// HC_ACTION means the message is being taken from the queue, so a message only peeked at is not
// counted.
LRESULT CALLBACK WatchMouse(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    if (wParam == WM_LBUTTONUP) ++buttonReleases;
    if (wParam == WM_RBUTTONDOWN) ++rightPresses;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void WatchTheMouse() {
  // Static, so the hook is installed on the first call only, for the calling thread, and later
  // calls reuse it.
  static const HHOOK hook = SetWindowsHookExW(WH_MOUSE, WatchMouse, nullptr, GetCurrentThreadId());
  (void)hook;
}

// Both buttons go in one SendInput call, so press and release enter the input stream together;
// with no move flag the click lands where the cursor is.
void SendButtons(DWORD down, DWORD up) {
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_MOUSE;
  input[0].mi.dwFlags = down;
  input[1].mi.dwFlags = up;
  SendInput(2, input, sizeof(INPUT));
}

void ClickScreen(POINT at) {
  WatchTheMouse();
  skin::testing::MoveMouseTo(at);
  // Read before sending, so the wait ends on this click's release and not on an earlier one.
  const int before = buttonReleases;
  SendButtons(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  PageTestHost::PumpUntil([&] { return buttonReleases > before; });
  PageTestHost::Pump(30);  // what the click posted
}

// LB_GETITEMRECT gives the line's rectangle in the list's client coordinates, hence ClientToScreen
// before clicking there.
POINT LineCentre(HWND list, int line) {
  RECT item{};
  SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&item));
  POINT centre{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(list, &centre);
  return centre;
}

}  // namespace

void ClickControl(HWND control) {
  RECT rect{};
  // GetWindowRect already gives screen coordinates, unlike the list line's rectangle.
  GetWindowRect(control, &rect);
  ClickScreen({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

void ClickListLine(HWND list, int line) { ClickScreen(LineCentre(list, line)); }

void RightClickListLine(HWND list, int line) {
  WatchTheMouse();
  skin::testing::MoveMouseTo(LineCentre(list, line));
  const int before = rightPresses;
  SendButtons(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  PageTestHost::PumpUntil([&] { return rightPresses > before; });
  PageTestHost::Pump(100);  // the list's request, and the menu it opens
}

// The input is sent from a second thread so this thread keeps pumping while it goes in; keys and
// sent outlive the thread because join comes before they leave scope, and the last pump lets the
// final events be handled.
void SendKeys(std::initializer_list<KeyEvent> events) {
  const std::vector<KeyEvent> keys(events);
  std::atomic<bool> sent{false};
  std::thread sender([&keys, &sent] {
    for (const KeyEvent& key : keys) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wVk = key.vk;
      input.ki.dwFlags = key.release ? KEYEVENTF_KEYUP : 0;
      SendInput(1, &input, sizeof(INPUT));
    }
    sent = true;
  });
  while (!sent) {
    PageTestHost::Pump(5);
  }
  sender.join();
  PageTestHost::Pump(100);
}

void TypeKeys(std::initializer_list<WORD> keys) {
  for (WORD key : keys) {
    SendKeys({{key, false}, {key, true}});
  }
}

// Posted, as a typed key arrives, then pumped so the window handles it.
void PostKeyMessage(HWND window, UINT message, WPARAM key) {
  PostMessageW(window, message, key, 0);
  PageTestHost::Pump(30);
}

namespace {

// The positions leading to `command` from `menu`, item by item.
bool FindPath(HMENU menu, UINT command, std::vector<std::pair<HMENU, int>>& path) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    if (HMENU sub = GetSubMenu(menu, i)) {
      path.emplace_back(menu, i);
      if (FindPath(sub, command, path)) return true;
      path.pop_back();
    } else if (GetMenuItemID(menu, i) == command) {
      path.emplace_back(menu, i);
      return true;
    }
  }
  return false;
}

// The visible menu window showing `menu`, or the first visible one for null.
HWND MenuWindow(HMENU menu) {
  struct Search {
    HMENU menu;
    HWND found;
  } search{menu, nullptr};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        // "#32768" is the system class of popup menu windows; MN_GETHMENU asks such a window which
        // menu it shows.
        if (lstrcmpW(name, L"#32768") != 0 || !IsWindowVisible(window)) return TRUE;
        const auto shown = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
        if (s->menu == nullptr || shown == s->menu) {
          s->found = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// State of one ChooseFromMenu call, shared with the timer through walk.
struct MenuWalk {
  UINT command = 0;
  std::vector<std::pair<HMENU, int>> path;
  std::size_t step = 0;
  int ticks = 0;
  bool clicked = false;
  bool failed = false;
};
MenuWalk* walk = nullptr;

// One click per tick: the first tick with a menu up builds the path, later ticks click the item at
// step once its menu's window shows. After 40 ticks, about 6 s at 150 ms, or on failure, EndMenu
// closes the menu.
void CALLBACK WalkStep(HWND, UINT, UINT_PTR id, DWORD) {
  MenuWalk& w = *walk;
  if (++w.ticks > 40 || w.failed || w.clicked) {
    KillTimer(nullptr, id);
    if (!w.clicked) EndMenu();
    return;
  }
  if (w.path.empty()) {
    const HWND root = MenuWindow(nullptr);
    if (root == nullptr) return;  // not up yet
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(root, MN_GETHMENU, 0, 0));
    if (!FindPath(menu, w.command, w.path)) {
      w.failed = true;
      return;
    }
  }
  const auto [menu, position] = w.path[w.step];
  const HWND window = MenuWindow(menu);
  if (window == nullptr) return;  // the submenu is still opening
  RECT item{};
  GetMenuItemRect(window, menu, static_cast<UINT>(position), &item);
  skin::testing::SendClickAt({(item.left + item.right) / 2, (item.top + item.bottom) / 2});
  if (++w.step == w.path.size()) {
    w.clicked = true;
  }
}

}  // namespace

// The timer is set before open, so it also fires inside the menu's own modal loop, which
// dispatches this thread's timer messages; true only when every step of the path was clicked.
bool ChooseFromMenu(UINT command, const std::function<void()>& open) {
  MenuWalk state;
  state.command = command;
  walk = &state;
  const UINT_PTR timer = SetTimer(nullptr, 0, 150, WalkStep);
  open();
  // The menu opens from a request the page posts, and its command is
  // carried out once it has closed: on a busy machine either can come
  // after `open` returns. Wait for the walk to end and the menu to go.
  PageTestHost::PumpUntil([&] { return state.clicked || state.failed || state.ticks > 40; }, 10000);
  PageTestHost::PumpUntil([] { return MenuWindow(nullptr) == nullptr; });
  KillTimer(nullptr, timer);
  PageTestHost::Pump(50);
  walk = nullptr;
  return state.clicked;
}

ProgramInFront::ProgramInFront() {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  // The helper program is expected beside the test executable.
  const std::filesystem::path program =
      std::filesystem::path(self).parent_path() / "foreground_program.exe";
  std::wstring commandLine = L"\"" + program.wstring() + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process_)) {
    return;
  }
  // In front once the foreground window belongs to the started process, waiting up to 10 s.
  inFront_ = PageTestHost::PumpUntil(
      [&] {
        DWORD owner = 0;
        GetWindowThreadProcessId(GetForegroundWindow(), &owner);
        return owner == process_.dwProcessId;
      },
      10000);
}

ProgramInFront::~ProgramInFront() {
  // A null process handle means no process was started, so there is nothing to close.
  if (process_.hProcess == nullptr) {
    return;
  }
  // The helper is asked to close through its window, found by class name, and terminated if it has
  // not exited within 5 s; both handles from CreateProcessW are then closed.
  if (HWND window = FindWindowW(L"ForegroundProgram", nullptr)) {
    PostMessageW(window, WM_CLOSE, 0, 0);
  }
  if (WaitForSingleObject(process_.hProcess, 5000) != WAIT_OBJECT_0) {
    TerminateProcess(process_.hProcess, 1);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

}  // namespace mouse::buttons::testing
