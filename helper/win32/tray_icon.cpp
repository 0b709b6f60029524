/*
 * Wraps Shell_NotifyIconW for a single icon id. window_ is the only state; it is set by a
 * successful Add, and SetTip and Remove do nothing without it. Remove clears it, so a later Remove
 * or the destructor sends nothing.
 */
#include "helper/win32/tray_icon.h"

namespace mouse::win32 {

namespace {

NOTIFYICONDATAW IconData(HWND window, UINT id, const std::wstring& tip) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = window;
  data.uID = id;
  data.uFlags = NIF_TIP;
  // The tip holds 127 characters and its NUL.
  tip.copy(data.szTip, std::size(data.szTip) - 1);
  return data;
}

}  // namespace

bool TrayIcon::Add(HWND window, HICON icon, const std::wstring& tip) {
  NOTIFYICONDATAW data = IconData(window, id_, tip);
  data.uFlags |= NIF_MESSAGE | NIF_ICON;
  data.uCallbackMessage = callbackMessage_;
  data.hIcon = icon;
  if (!Shell_NotifyIconW(NIM_ADD, &data)) {
    return false;
  }
  // Set only on success, so after a failed Add, Shown stays false and Remove sends nothing.
  window_ = window;
  return true;
}

bool TrayIcon::SetTip(const std::wstring& tip) {
  if (window_ == nullptr) {
    return false;
  }
  NOTIFYICONDATAW data = IconData(window_, id_, tip);
  // Only NIF_TIP is set, so the icon and callback message stay as Add left them.
  return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

void TrayIcon::Remove() {
  if (window_ == nullptr) {
    return;
  }
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = window_;
  data.uID = id_;
  Shell_NotifyIconW(NIM_DELETE, &data);
  window_ = nullptr;
}

}  // namespace mouse::win32
