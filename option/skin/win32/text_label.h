// A plain text field on a solid background: white text in the interface
// font (16 x 6), centred or left-aligned, vertically centred. Disabled, the
// text is drawn grey.
#pragma once

#include <windows.h>

#include <string>

#include "framework/window.h"
#include "option/skin/skin_colours.h"

namespace mouse::skin {

class CTextLabel : public framework::Window {
 public:
  COLORREF BackColor = 0x020202;
  COLORREF TextColor = kTextWhite;
  COLORREF DisabledTextColor = kHeadingGrey;
  int LeftAlign = 0;

  bool Create(HWND parent, const RECT& rect, UINT id = 0, DWORD style = WS_CHILD | WS_VISIBLE);

  // Stores the text and repaints.
  void SetText(std::wstring text);
  const std::wstring& Text() const { return text_; }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;

 private:
  std::wstring text_;
};

}  // namespace mouse::skin
