// Window: notifications a parent receives about a control, handed to the
// control's own object (OnReflectedMessage).
#include "framework/window.h"

namespace framework {

namespace {

// The control a parent's notification concerns, or null.
HWND NotificationSource(HWND parent, UINT message, LPARAM lParam) {
  // For these messages lParam is the control's handle; it is null for a menu command and for a
  // window's own scroll bars, which then reflect nowhere.
  switch (message) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<HWND>(lParam);
    case WM_NOTIFY:
      return lParam != 0 ? reinterpret_cast<const NMHDR*>(lParam)->hwndFrom : nullptr;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // Owner-drawn menu items are excluded; OnMessage hands them to DispatchMenuItemMessage
      // before reflecting.
      return item != nullptr && item->CtlType != ODT_MENU ? item->hwndItem : nullptr;
    }
    case WM_MEASUREITEM: {
      const auto* item = reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
      // MEASUREITEMSTRUCT has no window handle, so the control is looked up by its id among
      // parent's children.
      return item != nullptr && item->CtlType != ODT_MENU
                 ? GetDlgItem(parent, static_cast<int>(item->CtlID))
                 : nullptr;
    }
    case WM_COMPAREITEM: {
      const auto* item = reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam);
      return item != nullptr ? item->hwndItem : nullptr;
    }
    case WM_DELETEITEM: {
      const auto* item = reinterpret_cast<const DELETEITEMSTRUCT*>(lParam);
      return item != nullptr ? item->hwndItem : nullptr;
    }
    default:
      return nullptr;
  }
}

}  // namespace

bool Window::Reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  return ReflectToControl(hwnd_, message, wParam, lParam, result);
}

bool Window::ReflectToControl(HWND parent, UINT message, WPARAM wParam, LPARAM lParam,
                              LRESULT& result) {
  const HWND source = NotificationSource(parent, message, lParam);
  // A window never reflects a notification to itself.
  if (source == nullptr || source == parent) {
    return false;
  }
  // Only a control bound to a Window object can take the notification; otherwise false, and
  // OnMessage falls back to Default().
  Window* const control = FromHandle(source);
  return control != nullptr && control->OnReflectedMessage(message, wParam, lParam, result);
}

}  // namespace framework
