// Window: the message handlers every framework window starts from (the
// typed handlers, WM_CREATE and WM_DESTROY, timers and one-shot actions).
#include <utility>

#include "framework/menu_items.h"
#include "framework/window.h"

namespace framework {

namespace {

// Whether the window draws anything outside its client area: a caption, a
// frame, an edge or a scroll bar.
bool HasNonClientArea(HWND window) {
  constexpr LONG kFrameStyles =
      WS_CAPTION | WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | WS_VSCROLL | WS_HSCROLL | WS_SYSMENU;
  constexpr LONG kFrameExStyles =
      WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE | WS_EX_STATICEDGE | WS_EX_DLGMODALFRAME;
  return (GetWindowLongW(window, GWL_STYLE) & kFrameStyles) != 0 ||
         (GetWindowLongW(window, GWL_EXSTYLE) & kFrameExStyles) != 0;
}

}  // namespace

bool Window::SetTimer(UINT_PTR id, UINT periodMs) {
  if (hwnd_ == nullptr || ::SetTimer(hwnd_, id, periodMs, nullptr) == 0) {
    return false;
  }
  timers_.insert(id);
  continuations_.erase(id);
  return true;
}

void Window::KillTimer(UINT_PTR id) {
  if (hwnd_ != nullptr) {
    ::KillTimer(hwnd_, id);
  }
  timers_.erase(id);
  continuations_.erase(id);
}

bool Window::RunAfter(UINT_PTR id, UINT delayMs, std::function<void()> action) {
  if (!SetTimer(id, delayMs)) {
    return false;
  }
  continuations_[id] = std::move(action);
  return true;
}

bool Window::OnCreate(const CREATESTRUCTW&) { return true; }

void Window::OnTimer(UINT_PTR) {}

bool Window::OnCommand(WORD, WORD, HWND) { return false; }

void Window::OnPaint() { Default(); }

bool Window::OnReflectedMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

LRESULT Window::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  switch (message) {
    case WM_NCPAINT:
      if (!HasNonClientArea(hwnd_)) {
        return 0;  // nothing outside the client area to draw
      }
      return Default();
    case WM_CREATE:
      if (Default() == -1) {
        return -1;
      }
      return OnCreate(*reinterpret_cast<const CREATESTRUCTW*>(lParam)) ? 0 : -1;
    case WM_DESTROY:
      OnDestroy();
      return Default();
    case WM_TIMER:
      if (lParam != 0) {
        return Default();  // a timer with its own procedure
      }
      if (const auto found = continuations_.find(wParam); found != continuations_.end()) {
        const std::function<void()> action = std::move(found->second);
        KillTimer(wParam);
        action();
      } else {
        OnTimer(wParam);
      }
      return 0;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_COMMAND:
      if (OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam))) {
        return 0;
      }
      return Reflect(message, wParam, lParam, result) ? result : Default();
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
      // Owner-drawn menu items go to the object that drew up the menu.
      if (DispatchMenuItemMessage(message, lParam)) {
        return TRUE;
      }
      return Reflect(message, wParam, lParam, result) ? result : Default();
    case WM_NOTIFY:
    case WM_COMPAREITEM:
    case WM_DELETEITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return Reflect(message, wParam, lParam, result) ? result : Default();
    default:
      return Default();
  }
}

}  // namespace framework
