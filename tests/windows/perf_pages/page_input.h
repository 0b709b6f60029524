// What the tests of the performance and system pages share: clicks on a
// page's controls as a user makes them (synthetic input at the control's
// place on the screen) and the pixels a window shows.
#pragma once

#include <windows.h>

#include <vector>

#include "option/skin/win32/click_slider.h"

namespace mouse::pages::testing {

// A click at the centre of a window (a button, a row, a label).
void ClickCentre(HWND window);
// The client x of a slider's track where a click gives `value` (a point
// the track can be clicked at, so the right end gives the maximum only
// when the rounding reaches it).
int SliderClickX(const skin::CClickHSlider& slider, int value);
// A click on the slider's track that gives `value`.
void ClickSlider(const skin::CClickHSlider& slider, int value);

// A window's client pixels as they are on the screen (the window must be
// uncovered).
class WindowPixels {
 public:
  explicit WindowPixels(HWND window);
  COLORREF At(int x, int y) const;
  int Width() const { return width_; }
  int Height() const { return height_; }
  // How many pixels of `area` are within `tolerance` of `colour` on every
  // channel.
  int CountNear(const RECT& area, COLORREF colour, int tolerance) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<COLORREF> pixels_;
};

}  // namespace mouse::pages::testing
