// What the start-up benchmark reads from the screen: whether a window shows
// chosen pixels, or an area shows a picture instead of the one it showed
// before.
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bench {

double NowMs();

// 32-bit pixels, top row first (0x00RRGGBB as GetDIBits gives them).
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> data;

  std::uint32_t At(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }
};

// A skin picture decoded as Option decodes it; empty when it cannot be read.
Pixels ReadPicture(const std::filesystem::path& picture);
// What the screen shows in `area` (screen coordinates).
Pixels ReadScreen(const RECT& area);

// A pixel the screen must show, in a window's client coordinates.
struct Probe {
  POINT client;
  COLORREF colour;
};

// The brightest pixel of a picture (far from the dark background, so the
// screen shows it only once the picture is drawn), at `offset` in the
// window.
bool BrightestOf(const std::filesystem::path& picture, POINT offset, Probe& probe);
// Whether the window's client area shows every probe.
bool ShowsProbes(HWND window, const std::vector<Probe>& probes);

// Tells a picture from the one it replaces in an area of a window: the
// points where the two differ clearly, and whether the screen shows the new
// one there (a few points covered by captions or lists may differ).
class PictureChange {
 public:
  PictureChange() = default;
  PictureChange(const Pixels& before, const Pixels& after, POINT offset);
  bool Valid() const { return !points_.empty(); }
  bool Shown(HWND window) const;

 private:
  struct Point {
    POINT at;
    std::uint32_t colour;
  };
  POINT offset_{};
  SIZE size_{};
  std::vector<Point> points_;
};

}  // namespace bench
