/*
 * Reads skin pictures and screen areas as 32-bit top-down rows and compares their colours within
 * tolerances. BrightestOf picks one probe colour from a picture, which ShowsProbes later looks for
 * on the screen at the window's client origin plus the probe's point. PictureChange samples the
 * points where two pictures differ strongly, and Shown counts how many of them the screen now
 * matches. NowMs turns the performance counter into milliseconds.
 */
#include "bench/screen_probe.h"

#include <algorithm>
#include <cstdlib>

#include "framework/dc.h"
#include "framework/handles.h"
#include "option/skin/win32/skin_picture.h"

namespace bench {

namespace {

int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

// Sum of the absolute channel differences, from 0 to 765; for example 0x00FF0000 against
// 0x00800000 gives 127.
int Distance(std::uint32_t a, std::uint32_t b) {
  return std::abs(Channel(a, 16) - Channel(b, 16)) + std::abs(Channel(a, 8) - Channel(b, 8)) +
         std::abs(Channel(a, 0) - Channel(b, 0));
}

// Unlike Distance, each channel must be within 10 on its own.
bool NearColour(COLORREF a, COLORREF b) {
  const auto close = [](int x, int y) { return std::abs(x - y) <= 10; };
  return close(GetRValue(a), GetRValue(b)) && close(GetGValue(a), GetGValue(b)) &&
         close(GetBValue(a), GetBValue(b));
}

Pixels ReadBitmap(HBITMAP bitmap, int width, int height) {
  Pixels pixels;
  if (bitmap == nullptr || width <= 0 || height <= 0) {
    return pixels;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  pixels.data.resize(static_cast<std::size_t>(width) * height);
  const framework::WindowDC screen(nullptr);
  // GetDIBits returns the number of rows copied, so 0 means failure and the caller gets an empty
  // picture of size 0 x 0.
  if (GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), pixels.data.data(), &info,
                DIB_RGB_COLORS) == 0) {
    return Pixels();
  }
  pixels.width = width;
  pixels.height = height;
  return pixels;
}

}  // namespace

double NowMs() {
  // The frequency is queried once, on the first call.
  static const LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

Pixels ReadPicture(const std::filesystem::path& picture) {
  framework::GdiBitmap bitmap;
  SIZE size{};
  if (!mouse::skin::LoadSkinPicture(picture, bitmap, size)) {
    return Pixels();
  }
  return ReadBitmap(bitmap.get(), size.cx, size.cy);
}

Pixels ReadScreen(const RECT& area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  const framework::WindowDC screen(nullptr);
  framework::GdiBitmap copy(CreateCompatibleBitmap(screen, width, height));
  {
    framework::MemoryDC dc(screen);
    framework::SelectObjectGuard select(dc, copy.get());
    BitBlt(dc, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  }
  return ReadBitmap(copy.get(), width, height);
}

bool BrightestOf(const std::filesystem::path& picture, POINT offset, Probe& probe) {
  const Pixels pixels = ReadPicture(picture);
  int best = -1;
  // Samples every third pixel, 2 pixels away from the edges; with a strict comparison the first of
  // equally bright pixels wins. The result is false when the picture cannot be read or every
  // sampled pixel is black.
  for (int y = 2; y < pixels.height - 2; y += 3) {
    for (int x = 2; x < pixels.width - 2; x += 3) {
      const std::uint32_t c = pixels.At(x, y);
      const int light = Channel(c, 16) + Channel(c, 8) + Channel(c, 0);
      if (light > best) {
        best = light;
        probe = {{offset.x + x, offset.y + y}, RGB(Channel(c, 16), Channel(c, 8), Channel(c, 0))};
      }
    }
  }
  return best > 0;
}

bool ShowsProbes(HWND window, const std::vector<Probe>& probes) {
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  const framework::WindowDC screen(nullptr);
  return std::all_of(probes.begin(), probes.end(), [&](const Probe& p) {
    return NearColour(GetPixel(screen, origin.x + p.client.x, origin.y + p.client.y), p.colour);
  });
}

PictureChange::PictureChange(const Pixels& before, const Pixels& after, POINT offset)
    : offset_(offset), size_{after.width, after.height} {
  const int width = std::min(before.width, after.width);
  const int height = std::min(before.height, after.height);
  // Samples every fifth pixel, 3 pixels inside the smaller of the two pictures, and keeps only
  // points whose distance exceeds 120, with the colour they have in the new picture.
  for (int y = 3; y < height - 3; y += 5) {
    for (int x = 3; x < width - 3; x += 5) {
      if (Distance(before.At(x, y), after.At(x, y)) > 120) {
        points_.push_back({{x, y}, after.At(x, y)});
      }
    }
  }
}

bool PictureChange::Shown(HWND window) const {
  POINT origin{offset_.x, offset_.y};
  ClientToScreen(window, &origin);
  const Pixels screen = ReadScreen({origin.x, origin.y, origin.x + size_.cx, origin.y + size_.cy});
  // When no point was kept, a readable screen counts as shown, since 0 matches meet 80 % of 0.
  if (screen.data.empty()) {
    return false;
  }
  const auto matching = std::count_if(points_.begin(), points_.end(), [&](const Point& p) {
    return Distance(screen.At(p.at.x, p.at.y), p.colour) <= 45;
  });
  // Captions, lists and edits drawn over the picture cover some points.
  return static_cast<double>(matching) >= 0.8 * static_cast<double>(points_.size());
}

}  // namespace bench
