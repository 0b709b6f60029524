// One skinned scroll bar, drawn from the scroll bar picture: 9 columns and
// 3 rows of equal cells (columns: up arrow, down arrow, thumb, track of a
// vertical bar; left arrow, right arrow, thumb, track of a horizontal bar;
// the corner square; rows: normal, hover, pressed). The cell width is the
// bar's thickness.
//
// The bar keeps the scroll state it is given (SBM_SETSCROLLINFO) and sends
// its parent WM_VSCROLL / WM_HSCROLL (the scroll code, the bar as lParam):
// arrows and track parts at once, again after 500 ms and then every 100 ms
// while held; the thumb with SB_THUMBTRACK while dragged and
// SB_THUMBPOSITION when released.
#pragma once

#include <windows.h>

#include "framework/window.h"
#include "option/skin/scroll_geometry.h"

namespace mouse::skin {

class CSkinScrollBar : public framework::Window {
 public:
  // A hidden child of `parent`; vertical with SBS_VERT in `style`.
  bool Create(HWND parent, UINT id, DWORD style);

  // The picture (not owned): cell w = width / 9, h = height / 3; the bar
  // takes thickness w at its place.
  void SetPicture(HBITMAP picture);
  int Thickness() const { return cellWidth_; }
  bool Vertical() const;

  const ScrollState& State() const { return state_; }
  // As SBM_SETSCROLLINFO: the fields the mask selects.
  void SetScrollInfo(const SCROLLINFO& info, bool redraw);
  bool Dragging() const { return dragging_; }
  ScrollPart PressedPart() const { return pressed_; }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  void OnTimer(UINT_PTR id) override;

 private:
  int Length() const;
  int Along(LPARAM point) const;
  ScrollLayout Layout(bool forPainting) const;
  ScrollPart PartUnderCursor() const;
  void Send(ScrollPart part);
  void SendCode(int code, int position);
  void Press(LPARAM point);
  void Drag(LPARAM point);
  void Release();
  void Hover(ScrollPart part);
  void Paint(HDC dc);
  void DrawCell(HDC dc, HDC picture, int column, int row, const RECT& to) const;
  void DrawThumb(HDC dc, HDC picture, int column, int row, const RECT& to) const;

  HBITMAP picture_ = nullptr;
  int cellWidth_ = 16;
  int cellHeight_ = 16;
  ScrollState state_;
  bool dragging_ = false;
  int dragStartAlong_ = 0;
  int dragStartPos_ = 0;
  ScrollPart pressed_ = ScrollPart::None;
  bool repeating_ = false;
  ScrollPart hovered_ = ScrollPart::None;
  bool outsidePressed_ = false;
  bool tracking_ = false;
};

}  // namespace mouse::skin
