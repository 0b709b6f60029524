// Skinned scroll bars for any scrollable window (a list box): the window is
// wrapped in a frame that takes its place, inside it a clip window shows the
// window's client area only (its system scroll bars fall outside and are
// never seen), and two skinned bars (CSkinScrollBar) along the edges follow
// its scroll state and scroll it.
//
//   SkinWndScroll(list.hwnd(), scrollBarPicture);   // once the list exists
//
// The wrapping ends by itself when the window is destroyed, or with
// UnskinWndScroll. Notifications the window sends its parent (selection
// changes, drawing requests) reach the page as before; the window's own
// object still draws it.
#pragma once

#include <windows.h>

#include "framework/subclass.h"
#include "framework/window.h"
#include "option/skin/scroll_frame_layout.h"
#include "option/skin/win32/skin_scroll_bar.h"

namespace mouse::skin {

class CSkinScrollWnd;

// Wraps `target` with skinned bars drawn from `picture` (not owned; it must
// outlive the wrapping). Returns the frame, or null when the window is
// invalid or already wrapped.
CSkinScrollWnd* SkinWndScroll(HWND target, HBITMAP picture);
// Puts the window back where it was, without the bars. False when it was
// not wrapped.
bool UnskinWndScroll(HWND target);
// The frame of a wrapped window, or null.
CSkinScrollWnd* ScrollFrameOf(HWND target);

// The frame. Changes of the wrapped window's own bars reach it as message
// 1124, which lays it out again.
class CSkinScrollWnd : public framework::Window {
 public:
  HWND Target() const { return target_; }
  HWND Clip() const { return clip_.hwnd(); }
  // A bar's window exists from the first time the wrapped window shows
  // that bar of its own on.
  CSkinScrollBar& VerticalBar() { return vertical_; }
  CSkinScrollBar& HorizontalBar() { return horizontal_; }
  FrameCorner Corner() const { return corner_; }
  int Thickness() const { return thickness_; }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  void OnTimer(UINT_PTR id) override;
  void OnFinalMessage() override;

 private:
  friend CSkinScrollWnd* SkinWndScroll(HWND target, HBITMAP picture);
  friend bool UnskinWndScroll(HWND target);

  // The window between the frame and the wrapped window. Its children's
  // notifications go to their own objects first, then on to the page.
  class ClipWindow : public framework::Window {
   protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  };

  CSkinScrollWnd() = default;
  bool Wrap(HWND target, HBITMAP picture);
  void Unwrap(bool targetGoing);
  LRESULT TargetMessage(framework::WindowSubclass& self, UINT message, WPARAM wParam,
                        LPARAM lParam);
  void Layout();
  // Makes `bar` unless it exists; true when it was made now.
  bool MakeBar(CSkinScrollBar& bar, UINT id, DWORD style);
  void SyncBar(CSkinScrollBar& bar, int which, bool redraw);
  void SyncBars();
  void OnBarScroll(UINT message, WPARAM wParam);

  HWND target_ = nullptr;
  HWND oldParent_ = nullptr;
  LONG givenStyle_ = 0;  // border styles the frame took over
  LONG givenExStyle_ = 0;
  int thickness_ = 16;
  HBITMAP picture_ = nullptr;
  ClipWindow clip_;
  CSkinScrollBar horizontal_;
  CSkinScrollBar vertical_;
  framework::WindowSubclass targetSubclass_;
  FrameCorner corner_ = FrameCorner::None;
  bool inScroll_ = false;
  LONG laidOutStyle_ = -1;
};

}  // namespace mouse::skin
