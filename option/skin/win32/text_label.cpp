/*
 * A child window that stores a text and paints it offscreen over a solid fill, reading its public
 * colour and alignment fields at each paint.
 */
#include "option/skin/win32/text_label.h"

#include "framework/dc.h"
#include "option/skin/win32/ui_font.h"

namespace mouse::skin {

bool CTextLabel::Create(HWND parent, const RECT& rect, UINT id, DWORD style) {
  return Window::Create(framework::ChildWindowParams(framework::kPlainWindowClass, style | WS_CHILD,
                                                     rect, parent, id));
}

void CTextLabel::SetText(std::wstring text) {
  text_ = std::move(text);
  if (hwnd() != nullptr) {
    InvalidateRect(hwnd(), nullptr, FALSE);
  }
}

LRESULT CTextLabel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // painting covers everything
    case WM_ENABLE:
      // The text colour depends on the enabled state, so a change of state repaints.
      InvalidateRect(hwnd(), nullptr, FALSE);
      return Default();
    default:
      return Window::OnMessage(message, wParam, lParam);
  }
}

void CTextLabel::OnPaint() {
  framework::PaintClientOffscreen(hwnd(), [this](HDC dc, const RECT& client) {
    const framework::GdiBrush background(CreateSolidBrush(BackColor));
    FillRect(dc, &client, background.get());
    // The shared 16x6 interface font, which is not to be deleted; the guard puts the DC's previous
    // font back.
    framework::SelectObjectGuard selectFont(dc, UiFont(16, 6));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, IsWindowEnabled(hwnd()) ? TextColor : DisabledTextColor);
    RECT textRect = client;
    DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &textRect,
              DT_SINGLELINE | DT_VCENTER | (LeftAlign == 0 ? DT_CENTER : 0));
  });
}

}  // namespace mouse::skin
