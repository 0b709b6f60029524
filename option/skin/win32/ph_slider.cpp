/*
 * The thumb's child window is created at the track's left end with the picture's size and shaped
 * to the picture. A press captures the mouse, and each move shifts the window along the track and
 * posts a value to the parent. A release or a lost capture settles the final value from where the
 * window stands. Range() and Geometry() rebuild their inputs from the public fields on each call,
 * so changes to Minimum, Maximum or Rounding apply at once. Painting goes through an offscreen
 * buffer.
 */
#include "option/skin/win32/ph_slider.h"

#include <windowsx.h>

#include "framework/blit.h"
#include "framework/dc.h"
#include "framework/text.h"
#include "option/skin/skin_colours.h"
#include "option/skin/win32/mask_region.h"
#include "option/skin/win32/skin_messages.h"
#include "option/skin/win32/skin_picture.h"

namespace mouse::skin {

bool CPHSlider::Create(const std::filesystem::path& picture, HWND parent, UINT id,
                       const RECT& track) {
  return Create(LoadBitmapFile(picture), parent, id, track);
}

bool CPHSlider::Create(framework::GdiBitmap loaded, HWND parent, UINT id, const RECT& track) {
  const SIZE size = framework::BitmapSize(loaded.get());
  if (!loaded || size.cx <= 0 || size.cy <= 0 || hwnd() != nullptr) {
    return false;
  }
  picture_ = std::move(loaded);
  size_ = size;
  track_ = track;
  id_ = id;
  // Each Create resets the public fields to their defaults, so a caller sets Minimum, Maximum or
  // Rounding after Create, not before.
  Draggable = 1;
  Minimum = 0;
  Maximum = 10;
  dragging_ = false;
  if (!Window::Create({.style = WS_CHILD | WS_VISIBLE,
                       .x = track.left,
                       .y = track.top,
                       .width = size.cx,
                       .height = size.cy,
                       .parent = parent,
                       .idOrMenu = id})) {
    return false;
  }
  BuildColourKeyRegion(hwnd(), picture_.get());
  return true;
}

void CPHSlider::SetPos(int value) {
  // SetPos moves the thumb but posts nothing, so the parent is not told of the new value.
  Value = ClampPosition(Range(), value);
  MoveTo(ThumbLeftFor(Range(), Geometry(), Value));
}

RECT CPHSlider::RectInParent() const {
  RECT rect{};
  GetWindowRect(hwnd(), &rect);
  // Both corners of the screen rectangle are converted into the parent's client coordinates, the
  // space that track_ is in.
  MapWindowPoints(nullptr, GetParent(hwnd()), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void CPHSlider::MoveTo(int left) {
  if (hwnd() == nullptr) {
    return;
  }
  // Only x changes: top stays at track_.top and the size at the picture's, so the thumb moves only
  // sideways.
  SetWindowPos(hwnd(), nullptr, left, track_.top, size_.cx, size_.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(hwnd(), nullptr, FALSE);
}

void CPHSlider::Report(int value) {
  Value = value;
  // lParam carries id_, so a parent with several sliders can tell which one posted.
  PostMessageW(GetParent(hwnd()), kSliderValueMessage, static_cast<WPARAM>(value), id_);
}

void CPHSlider::EndDrag() {
  dragging_ = false;
  // The final value comes from the window's actual left edge, not from the mouse point.
  const int left = RectInParent().left;
  const double raw = ReleaseRawValue(Range(), Geometry(), left);
  framework::DebugPrint(L"CPHSlider=%f\n", raw);
  const int value = SettleValue(Range(), raw);
  Report(value);
  // Without Rounding the thumb stays where it was dropped, even between two value steps.
  if (Rounding != 0) {
    MoveTo(ThumbLeftFor(Range(), Geometry(), value));
  }
}

LRESULT CPHSlider::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      if (Draggable != 0) {
        SetCapture(hwnd());
        // Client coordinates of the grab point: since the window follows the mouse, a later x
        // minus this one is the offset. For example, a grab at 5 and a move at 12 give dx 7 before
        // LimitDrag.
        dragStart_ = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        dragging_ = true;
      }
      return Default();
    case WM_MOUSEMOVE:
      if (dragging_) {
        const RECT r = RectInParent();
        const int dx = LimitDrag(Geometry(), r.left, GET_X_LPARAM(lParam) - dragStart_.x);
        // The value reported is that of the position before this move.
        const int value = DragValue(Range(), Geometry(), r.left);
        MoveTo(r.left + dx);
        Report(value);
      }
      return Default();
    case WM_LBUTTONUP:
      if (dragging_) {
        EndDrag();
        // EndDrag clears dragging_ before ReleaseCapture raises WM_CAPTURECHANGED, so the drag is
        // not ended twice.
        ReleaseCapture();
      }
      return Default();
    case WM_CAPTURECHANGED:
      // Capture taken away mid-drag (a dialog, Alt+Tab): the drag ends where
      // the thumb stands, as a release would end it.
      if (dragging_) {
        EndDrag();
      }
      return Default();
    case WM_ERASEBKGND:
      // No erase is needed, because OnPaint covers the whole window from its buffer.
      return 1;
    case WM_ENABLE:
      InvalidateRect(hwnd(), nullptr, FALSE);
      return Default();
    default:
      return Window::OnMessage(message, wParam, lParam);
  }
}

void CPHSlider::OnPaint() {
  framework::PaintDC paint(hwnd());
  framework::OffscreenBuffer buffer(paint, size_.cx, size_.cy);
  if (!buffer.valid()) {
    return;
  }
  framework::MemoryDC source(paint);
  framework::SelectObjectGuard select(source, picture_.get());
  BitBlt(buffer.dc(), 0, 0, size_.cx, size_.cy, source, 0, 0, SRCCOPY);
  if (!IsWindowEnabled(hwnd())) {
    // A switched-off slider shows its thumb dimmed into the background.
    framework::MemoryDC shade(paint);
    framework::GdiBitmap dark(CreateCompatibleBitmap(paint, 1, 1));
    framework::SelectObjectGuard selectDark(shade, dark.get());
    SetPixel(shade, 0, 0, kPanelColour);
    // A constant alpha of 160 out of 255 stretches the one panel-coloured pixel over the whole
    // thumb.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 160, 0};
    AlphaBlend(buffer.dc(), 0, 0, size_.cx, size_.cy, shade, 0, 0, 1, 1, blend);
  }
  buffer.CopyTo(paint);
}

}  // namespace mouse::skin
