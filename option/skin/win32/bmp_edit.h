// The single-line edit box of the skin toolkit: its own colours and the
// interface font, optionally numbers only. It tells its parent of every
// text change and of losing the focus ("BitmapEdit_KillFocus", wParam 0 and
// 1) and of the Enter key (1116, wParam 13).
//
// In numbers-only mode only the main row's digits, comma, period and the
// editing keys reach it, and a text that holds anything else (a paste) is
// rebuilt from its number characters. The parent must be a framework
// window: it hands the edit its colour requests and notifications.
#pragma once

#include <windows.h>

#include "framework/handles.h"
#include "framework/window.h"

namespace mouse::skin {

class CBmpEdit : public framework::Window {
 public:
  CBmpEdit();

  COLORREF TextColor = 0x242424;
  COLORREF BackColor = 0xFFFFFF;
  int NumbersOnly = 0;

  bool Create(HWND parent, const RECT& rect, UINT id,
              DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL);
  // Takes over an edit control of a dialog template.
  bool AttachEdit(HWND edit);
  HFONT Font() const { return font_; }

  bool PreTranslateMessage(MSG& message) override;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnReflectedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  void OnTextChanged();
  HBRUSH Brush();

  HFONT font_;  // shared (ui_font.h)
  framework::GdiBrush brush_;
  COLORREF brushColour_ = 0;
};

}  // namespace mouse::skin
