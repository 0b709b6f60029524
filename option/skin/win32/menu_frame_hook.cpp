#include "option/skin/win32/menu_frame_hook.h"

#include <map>
#include <memory>
#include <utility>

#include "framework/handles.h"
#include "framework/subclass.h"
#include "framework/thread_hooks.h"

namespace mouse::skin {

namespace {

struct HookState {
  framework::ThreadHook hook;
  std::map<HWND, std::unique_ptr<framework::WindowSubclass>> framed;
};

// Made by Install and ended by Remove only: a hook still in place when the
// thread ends goes with it (ending it from the thread's own teardown would
// call the system while the thread is being taken down).
thread_local HookState* state = nullptr;

bool IsPopupMenu(HWND window) {
  wchar_t name[8] = {};
  return GetClassNameW(window, name, 8) == 6 && lstrcmpW(name, L"#32768") == 0;
}

void Forget(HWND window) {
  if (state) {
    state->framed.erase(window);  // may destroy the subclass that is running
  }
}

LRESULT FrameMessage(framework::WindowSubclass& self, UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND window = self.hwnd();
  switch (message) {
    case WM_NCPAINT: {
      const HDC dc = GetWindowDC(window);
      MenuFrameHook::DrawFrame(window, dc);
      ReleaseDC(window, dc);
      return 0;
    }
    case WM_PAINT:
    case WM_PRINTCLIENT: {
      // Where the menu draws its border inside its client area, the frame
      // goes over it once the menu has painted.
      const LRESULT result = self.CallNext(message, wParam, lParam);
      const HDC dc = GetWindowDC(window);
      MenuFrameHook::DrawFrame(window, dc);
      ReleaseDC(window, dc);
      return result;
    }
    case WM_PRINT: {
      const LRESULT result = self.CallNext(message, wParam, lParam);
      if ((lParam & PRF_NONCLIENT) != 0) {
        MenuFrameHook::DrawFrame(window, reinterpret_cast<HDC>(wParam));
      }
      return result;
    }
    case WM_NCDESTROY: {
      // A menu window hidden and shown again keeps its frame until it goes.
      const LRESULT result = self.CallNext(message, wParam, lParam);
      Forget(window);
      return result;
    }
    default:
      return self.CallNext(message, wParam, lParam);
  }
}

// Sees each window of the thread being created (not every message sent:
// a hook on sent messages would be asked about every message of every
// control, and a window hook call costs a round trip to the system).
bool Watch(int code, WPARAM wParam, LPARAM, LRESULT&) {
  const HWND window = reinterpret_cast<HWND>(wParam);
  if (state && code == HCBT_CREATEWND && state->framed.find(window) == state->framed.end() &&
      IsPopupMenu(window)) {
    auto subclass = std::make_unique<framework::WindowSubclass>();
    if (subclass->Attach(window, FrameMessage)) {
      state->framed.emplace(window, std::move(subclass));
    }
  }
  return false;
}

}  // namespace

bool MenuFrameHook::Install() {
  if (state) {
    return true;
  }
  auto fresh = std::make_unique<HookState>();
  if (!fresh->hook.Install(WH_CBT, Watch)) {
    return false;
  }
  state = fresh.release();
  return true;
}

void MenuFrameHook::Remove() {
  if (!state) {
    return;
  }
  state->hook.Remove();
  // Each subclass ends as it goes; the menus draw themselves again.
  state->framed.clear();
  delete std::exchange(state, nullptr);
}

bool MenuFrameHook::Installed() { return state != nullptr; }

std::size_t MenuFrameHook::FramedWindows() { return state ? state->framed.size() : 0; }

void MenuFrameHook::DrawFrame(HWND menu, HDC dc) {
  RECT rect{};
  GetWindowRect(menu, &rect);
  OffsetRect(&rect, -rect.left, -rect.top);
  const framework::GdiBrush outer(CreateSolidBrush(kFrameColour));
  const framework::GdiBrush inner(CreateSolidBrush(kInnerColour));
  FrameRect(dc, &rect, outer.get());
  InflateRect(&rect, -1, -1);
  FrameRect(dc, &rect, inner.get());
  InflateRect(&rect, -1, -1);
  FrameRect(dc, &rect, inner.get());
}

}  // namespace mouse::skin
