/*
 * Wraps one system tooltip control held in window_: Create makes it once and leaves it inactive,
 * and each other method sends one tooltip message built from ToolInfo, which names a tool by its
 * window and id. Before Create succeeds, the methods do nothing or return false or empty. ToolText
 * asks HasTool first, so it reads text only for a tool the control knows.
 */
#include "framework/tooltip.h"

#include <commctrl.h>

#include <cwchar>
#include <string>

namespace framework {

namespace {

// The oldest tool record every version of the control takes.
TTTOOLINFOW ToolInfo(HWND window, UINT_PTR id) {
  // The other fields stay zero, so no TTF_ flags are set: uId is a plain id and the tool is the
  // rect given, not a whole window.
  TTTOOLINFOW info{};
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  info.hwnd = window;
  info.uId = id;
  return info;
}

}  // namespace

bool Tooltip::Create(HWND owner) {
  if (window_) {
    return false;
  }
  // Common controls are initialised once per process, on the first Create; the result is ignored
  // and only the window creation below decides success.
  static const bool registered = [] {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    return InitCommonControlsEx(&controls) != FALSE;
  }();
  (void)registered;
  // A child window cannot own a popup, so ownership goes to owner's root window; a null owner
  // gives an unowned tooltip.
  const HWND top = owner != nullptr ? GetAncestor(owner, GA_ROOT) : nullptr;
  window_.reset(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, top, nullptr,
                                GetModuleHandleW(nullptr), nullptr));
  if (!window_) {
    return false;
  }
  SendMessageW(window_.get(), TTM_SETMAXTIPWIDTH, 0, 400);
  // Activate also stores false in active_, so a state set before Create is overwritten here.
  Activate(false);
  return true;
}

bool Tooltip::HasTool(HWND window, UINT_PTR id) const {
  if (!window_) {
    return false;
  }
  TTTOOLINFOW info = ToolInfo(window, id);
  return SendMessageW(window_.get(), TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info)) != 0;
}

bool Tooltip::AddTool(HWND window, UINT_PTR id, const RECT& rect, const wchar_t* text) {
  if (!window_) {
    return false;
  }
  TTTOOLINFOW info = ToolInfo(window, id);
  info.rect = rect;
  info.lpszText = const_cast<wchar_t*>(text != nullptr ? text : L"");
  return SendMessageW(window_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)) != 0;
}

void Tooltip::SetToolText(HWND window, UINT_PTR id, const wchar_t* text) {
  if (!window_) {
    return;
  }
  TTTOOLINFOW info = ToolInfo(window, id);
  info.lpszText = const_cast<wchar_t*>(text != nullptr ? text : L"");
  SendMessageW(window_.get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}

std::wstring Tooltip::ToolText(HWND window, UINT_PTR id) const {
  if (!HasTool(window, id)) {
    return {};
  }
  // The control copies at most 80 characters unless asked with a size.
  std::wstring text(1024, L'\0');
  TTTOOLINFOW info = ToolInfo(window, id);
  info.lpszText = text.data();
  // The buffer size passed in wParam lets the control copy up to 1024 characters instead of its
  // short default.
  SendMessageW(window_.get(), TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&info));
  // Cuts the string at the first null the control wrote; the buffer starts zero-filled, so a tool
  // without text gives an empty string.
  text.resize(wcslen(text.c_str()));
  return text;
}

void Tooltip::SetToolRect(HWND window, UINT_PTR id, const RECT& rect) {
  if (!window_) {
    return;
  }
  TTTOOLINFOW info = ToolInfo(window, id);
  info.rect = rect;
  SendMessageW(window_.get(), TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
}

void Tooltip::Activate(bool active) {
  active_ = active;
  if (window_) {
    SendMessageW(window_.get(), TTM_ACTIVATE, active ? TRUE : FALSE, 0);
  }
}

void Tooltip::RelayEvent(const MSG& message) {
  if (window_) {
    // A local copy gives a non-const MSG to hand over and leaves the caller's message untouched.
    MSG copy = message;
    SendMessageW(window_.get(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&copy));
  }
}

}  // namespace framework
