/*
 * Turns a control's client coordinates into screen points for synthetic clicks, and captures a
 * window's client area from the screen. SliderClickX maps a value linearly onto the track width,
 * and ClickSlider clicks that x at mid-height. WindowPixels copies the screen behind the client
 * rectangle into a top-down 32-bit DIB section and keeps it as COLORREF values. At and CountNear
 * read that copy and treat any point outside it as absent.
 */
#include "page_input.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/dc.h"
#include "skin_test_support.h"

namespace mouse::pages::testing {

using skin::testing::ClickAt;
using skin::testing::ScreenPoint;

void ClickCentre(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  ClickAt(ScreenPoint(window, client.right / 2, client.bottom / 2));
}

int SliderClickX(const skin::CClickHSlider& slider, int value) {
  RECT client{};
  GetClientRect(slider.hwnd(), &client);
  const int span = slider.Maximum - slider.Minimum;
  // An empty range or a zero-width track has no meaningful point, so the left edge is used.
  if (span <= 0 || client.right <= 0) {
    return 0;
  }
  // Example: Minimum 0, Maximum 3, width 100, value 1 gives x = 33.33. A rounding slider is
  // clicked at 33; a truncating one is clicked at ceil 34, so it lands at or past 1.
  const double x = static_cast<double>(value - slider.Minimum) * client.right / span;
  // Truncating sliders need the first x at or past the value.
  const int at = static_cast<int>(slider.Rounding != 0 ? std::lround(x) : std::ceil(x));
  // The maximum maps to x = width, one past the last pixel, so it is pulled back to width - 1.
  return std::clamp(at, 0, static_cast<int>(client.right) - 1);
}

void ClickSlider(const skin::CClickHSlider& slider, int value) {
  RECT client{};
  GetClientRect(slider.hwnd(), &client);
  ClickAt(ScreenPoint(slider.hwnd(), SliderClickX(slider, value), client.bottom / 2));
}

WindowPixels::WindowPixels(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  width_ = client.right;
  height_ = client.bottom;
  // A zero-sized client leaves no pixels, so At reports CLR_INVALID everywhere.
  if (width_ <= 0 || height_ <= 0) {
    return;
  }
  // Painting that is still due happens first.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  GdiFlush();
  // From the screen: what the user sees, children and all.
  const POINT origin = ScreenPoint(window, 0, 0);
  BITMAPINFO info{};
  // A negative height makes the rows top-down, so row y starts at y * width. At 32 bits per pixel
  // the rows have no padding.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  framework::WindowDC screen(nullptr);
  framework::GdiBitmap capture(CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!capture || bits == nullptr) {
    return;
  }
  {
    framework::MemoryDC memory(screen);
    framework::SelectObjectGuard select(memory, capture.get());
    BitBlt(memory, 0, 0, width_, height_, screen, origin.x, origin.y, SRCCOPY);
  }
  GdiFlush();
  const auto* raw = static_cast<const DWORD*>(bits);
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    const DWORD p = raw[i];  // 0x00RRGGBB
    // The DIB stores 0x00RRGGBB, while COLORREF is 0x00BBGGRR, so the red and blue channels are
    // swapped.
    pixels_[i] = RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
}

COLORREF WindowPixels::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return CLR_INVALID;
  }
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

int WindowPixels::CountNear(const RECT& area, COLORREF colour, int tolerance) const {
  int count = 0;
  // The area is clipped to the capture, so a rectangle reaching past the window only counts the
  // pixels it covers.
  for (int y = std::max(0, static_cast<int>(area.top));
       y < std::min(height_, static_cast<int>(area.bottom)); ++y) {
    for (int x = std::max(0, static_cast<int>(area.left));
         x < std::min(width_, static_cast<int>(area.right)); ++x) {
      if (skin::testing::NearColour(At(x, y), colour, tolerance)) {
        ++count;
      }
    }
  }
  return count;
}

}  // namespace mouse::pages::testing
