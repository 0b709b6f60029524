/*
 * Implements the slider track. Create loads the thumb picture and creates the track window of the
 * double-click class; OnCreate, run during that creation, makes the thumb child over the whole
 * client area and hands it the picture. A left press captures the mouse, and a release inside the
 * client area turns the x position into a value, moves the thumb and posts kSliderValueMessage to
 * the parent with the slider's id. Values the thumb posts to the track are forwarded the same way,
 * so the parent sees one message kind from both.
 */
#include "option/skin/win32/click_slider.h"

#include <windowsx.h>

#include "framework/blit.h"
#include "framework/dc.h"
#include "framework/text.h"
#include "option/skin/skin_colours.h"
#include "option/skin/slider_math.h"
#include "option/skin/win32/control_class.h"
#include "option/skin/win32/skin_messages.h"
#include "option/skin/win32/skin_picture.h"

namespace mouse::skin {

bool CClickHSlider::Create(const std::filesystem::path& thumbPicture, HWND parent, UINT id,
                           const RECT& rect) {
  // A second Create on a live slider fails without touching the existing one.
  if (hwnd() != nullptr) {
    return false;
  }
  // Read once: the thumb made with the window takes it.
  thumbPicture_ = LoadBitmapFile(thumbPicture);
  if (!thumbPicture_) {
    return false;
  }
  // Minimum and Maximum are reset to 0 and 10 on each Create, so a SetRange made before Create is
  // overwritten here for the slider's own fields.
  id_ = static_cast<int>(id);
  Minimum = 0;
  Maximum = 10;
  rect_ = rect;
  return Window::Create(framework::ChildWindowParams(
      DoubleClickControlClass(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent, id));
}

bool CClickHSlider::OnCreate(const CREATESTRUCTW& create) {
  const RECT track{0, 0, create.cx, create.cy};
  // The thumb covers the track's client rectangle (cx by cy), gets the slider's id and starts at
  // 0; if its Create fails, the track still exists and OnCreate still reports success.
  if (Thumb.Create(std::move(thumbPicture_), hwnd(), static_cast<UINT>(id_), track)) {
    Thumb.SetPos(0);
    Thumb.Draggable = 1;
  }
  return true;
}

void CClickHSlider::CutBackground(HBITMAP pagePicture, POINT parentOrigin) {
  RECT part = rect_;
  // The slider's rectangle is in parent coordinates, so it is shifted by the parent's place in the
  // picture: a slider at (10,20) in a parent at (5,5) takes the part starting at (15,25).
  OffsetRect(&part, parentOrigin.x, parentOrigin.y);
  SetBackground(framework::CopyBitmapPart(pagePicture, part));
}

void CClickHSlider::SetBackground(framework::GdiBitmap background) {
  background_ = std::move(background);
  if (hwnd() != nullptr) {
    InvalidateRect(hwnd(), nullptr, FALSE);
  }
}

void CClickHSlider::SetRange(int minimum, int maximum, bool rounding) {
  Minimum = Thumb.Minimum = minimum;
  Maximum = Thumb.Maximum = maximum;
  Rounding = Thumb.Rounding = rounding ? 1 : 0;
}

void CClickHSlider::SetPos(int value) {
  Thumb.SetPos(value);
  if (hwnd() != nullptr) {
    InvalidateRect(hwnd(), nullptr, FALSE);
  }
}

LRESULT CClickHSlider::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      pressed_ = true;
      // Capture makes the release arrive here even when it happens outside the track, where it is
      // then ignored.
      SetCapture(hwnd());
      return Default();
    case WM_LBUTTONUP: {
      // A press on the track released over it moves the thumb there.
      RECT client{};
      GetClientRect(hwnd(), &client);
      const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // Only a release inside the client area after a press on the track counts; pressed_ is
      // cleared at once, so a stray later release cannot count.
      const bool click = pressed_ && PtInRect(&client, at);
      pressed_ = false;
      if (GetCapture() == hwnd()) {
        ReleaseCapture();
      }
      if (click) {
        const SliderRange range{Minimum, Maximum, Rounding != 0};
        // The x position relative to client.right gives a raw value in the range, which
        // SettleValue then rounds or truncates according to Rounding.
        const double raw = ClickRawValue(range, GET_X_LPARAM(lParam), client.right);
        framework::DebugPrint(L"CclickHSlider=%f\n", raw);
        const int value = SettleValue(range, raw);
        Thumb.SetPos(value);
        PostMessageW(GetParent(hwnd()), kSliderValueMessage, static_cast<WPARAM>(value), id_);
      }
      return Default();
    }
    case WM_CAPTURECHANGED:
      // Losing the capture to another window cancels the press, so a later release does not move
      // the thumb.
      pressed_ = false;
      return Default();
    case kSliderValueMessage:
      // From the thumb: on to the page with this slider's id.
      PostMessageW(GetParent(hwnd()), kSliderValueMessage, wParam, id_);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    default:
      return Window::OnMessage(message, wParam, lParam);
  }
}

// Drawn off screen in one go: the background bitmap is copied from its top-left corner at the
// client's size, and any area it does not cover keeps the panel colour.
void CClickHSlider::OnPaint() {
  framework::PaintClientOffscreen(hwnd(), [this](HDC dc, const RECT& client) {
    const framework::GdiBrush fill(CreateSolidBrush(kPanelColour));
    FillRect(dc, &client, fill.get());
    if (background_) {
      framework::MemoryDC source(dc);
      framework::SelectObjectGuard select(source, background_.get());
      BitBlt(dc, 0, 0, client.right, client.bottom, source, 0, 0, SRCCOPY);
    }
  });
}

}  // namespace mouse::skin
