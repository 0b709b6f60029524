/*
 * Implements the skinned edit box. Create and AttachEdit give the control the shared interface
 * font. Reflected colour requests are answered with TextColor on BackColor and a cached brush, and
 * EN_CHANGE and EN_KILLFOCUS reports become messages posted to the parent. In numbers-only mode,
 * PreTranslateMessage drops key presses that are not number keys before they turn into characters,
 * and OnTextChanged rebuilds any text that still holds other characters.
 */
#include "option/skin/win32/bmp_edit.h"

#include <string>

#include "framework/text.h"
#include "option/skin/numeric_text.h"
#include "option/skin/win32/skin_messages.h"
#include "option/skin/win32/ui_font.h"
#include "settings/win32/wide.h"

namespace mouse::skin {

CBmpEdit::CBmpEdit() : font_(UiFont(18, 7)) {}

bool CBmpEdit::Create(HWND parent, const RECT& rect, UINT id, DWORD style) {
  if (!Window::Create(framework::ChildWindowParams(L"EDIT", style | WS_CHILD, rect, parent, id))) {
    return false;
  }
  Send(WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  return true;
}

bool CBmpEdit::AttachEdit(HWND edit) {
  if (!Attach(edit)) {
    return false;
  }
  Send(WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  return true;
}

// The brush is made again only when BackColor differs from the colour of the last brush, so a page
// may change BackColor at any time; reset replaces the old brush.
HBRUSH CBmpEdit::Brush() {
  if (!brush_ || brushColour_ != BackColor) {
    brush_.reset(CreateSolidBrush(BackColor));
    brushColour_ = BackColor;
  }
  return brush_.get();
}

bool CBmpEdit::PreTranslateMessage(MSG& message) {
  // Keys that may not reach a numbers-only edit never become characters.
  return message.hwnd == hwnd() && NumbersOnly != 0 && message.message == WM_KEYDOWN &&
         !IsNumbersOnlyKey(static_cast<std::uint32_t>(message.wParam));
}

// Runs for every EN_CHANGE, including the one its own correction causes; that second pass finds a
// numbers-only text and only repaints and notifies.
void CBmpEdit::OnTextChanged() {
  if (NumbersOnly != 0) {
    const std::wstring text = framework::WindowText(hwnd());
    if (!IsNumbersOnlyText(win32::Utf16(text))) {
      const std::wstring kept(win32::Wide(KeepNumberCharacters(win32::Utf16(text))));
      // The corrected text changes the edit again, which reports once more.
      SetWindowTextW(hwnd(), kept.c_str());
      // Puts the caret after the last character, so typing goes on at the end of the corrected
      // text.
      const auto end = static_cast<WPARAM>(kept.size());
      Send(EM_SETSEL, end, static_cast<LPARAM>(end));
    }
  }
  RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  // The parent hears of every change as the kill-focus message with wParam 0; a real loss of focus
  // posts the same message with wParam 1.
  PostMessageW(GetParent(hwnd()), BitmapEditKillFocusMessage(), 0, 0);
}

bool CBmpEdit::OnReflectedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {  // read-only or disabled
      const HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, TextColor);
      SetBkColor(dc, BackColor);
      // The returned brush fills the part of the control the text does not cover, matching the
      // colour set behind the glyphs.
      result = reinterpret_cast<LRESULT>(Brush());
      return true;
    }
    case WM_COMMAND:
      if (HIWORD(wParam) == EN_CHANGE) {
        OnTextChanged();
        result = 0;
        return true;
      }
      if (HIWORD(wParam) == EN_KILLFOCUS) {
        PostMessageW(GetParent(hwnd()), BitmapEditKillFocusMessage(), 1, 0);
        result = 0;
        return true;
      }
      return false;
    default:
      (void)lParam;
      return false;
  }
}

LRESULT CBmpEdit::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Enter is reported on key release and posted, so the parent handles it after the edit's own
    // processing; the key still goes on to the default handling.
    case WM_KEYUP:
      if (wParam == VK_RETURN) {
        PostMessageW(GetParent(hwnd()), kEditEnterMessage, VK_RETURN, 0);
      }
      return Default();
    case WM_ERASEBKGND:
      return 1;
    // The whole client area is invalidated with erasing, so it is drawn again after a scroll.
    case WM_VSCROLL:
      InvalidateRect(hwnd(), nullptr, TRUE);
      return Default();
    default:
      return Window::OnMessage(message, wParam, lParam);
  }
}

}  // namespace mouse::skin
