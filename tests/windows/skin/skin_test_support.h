// What the skin toolkit's Windows tests share: pictures drawn in memory or
// written as files, pixels read back from windows, a host window that
// records what its controls send it, and synthetic mouse and keyboard input.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/handles.h"
#include "framework/window.h"
#include "option/skin/skin_colours.h"

namespace mouse::skin::testing {

using PixelFunction = std::function<COLORREF(int x, int y)>;

// A 32-bit DIB section drawn pixel by pixel (colours as COLORREF).
framework::GdiBitmap MakePicture(int width, int height, const PixelFunction& pixel);
// A 24-bit BMP file drawn pixel by pixel.
void WriteBmpFile(const std::filesystem::path& path, int width, int height,
                  const PixelFunction& pixel);
// The colour of a bitmap's pixel (x, y from the top left).
COLORREF BitmapPixel(HBITMAP bitmap, int x, int y);
// The colour on screen of a window's client pixel.
COLORREF WindowPixel(HWND window, int x, int y);

// A scroll bar picture of 117 x 48 pixels (9 x 3 cells of 13 x 16), each
// cell one flat colour, so that a pixel tells which cell was drawn there.
COLORREF ScrollCellColour(int column, int row);
framework::GdiBitmap MakeScrollPicture();

// Whether two colours are within `tolerance` on every channel.
bool NearColour(COLORREF a, COLORREF b, int tolerance);

// A top-level test window that records every message it receives (after
// the framework has offered it to its handlers and controls).
class HostWindow : public framework::Window {
 public:
  struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };

  // Visible, borderless, at (x, y) on the screen, brought to the front.
  bool CreateAt(int x, int y, int width, int height, COLORREF background = kPanelColour);

  std::vector<Received> Of(UINT message) const;
  void Clear() { received_.clear(); }
  // Messages that are recorded but not handed on (e.g. WM_NCLBUTTONDOWN).
  std::vector<UINT> swallow;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;

 private:
  COLORREF background_ = 0;
  std::vector<Received> received_;
};

// Handles messages as the program's loop does (PreTranslateMessage first).
void Pump(DWORD milliseconds);
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 3000);

// Synthetic input at screen points.
void MoveMouseTo(POINT screen);
void LeftDown();
void LeftUp();
void RightDown();
void RightUp();
void ClickAt(POINT screen);
// Two clicks at one point, well within the double-click time (raised for
// the two clicks, so that a slow machine still sees a double-click).
void DoubleClickAt(POINT screen);
// A move and a click sent without handling messages here, for a modal loop of the
// system (a menu) that is running underneath.
void SendMoveTo(POINT screen);
void SendClickAt(POINT screen);
// The colour on the screen at a point.
COLORREF ScreenPixel(POINT screen);
void KeyDown(WORD virtualKey);
void KeyUp(WORD virtualKey);
void TypeKey(WORD virtualKey);
// A window's client point on the screen.
POINT ScreenPoint(HWND window, int x, int y);

// The shipped interface face, copied beside the test programs by the build.
std::filesystem::path TestProgramFolder();

}  // namespace mouse::skin::testing
