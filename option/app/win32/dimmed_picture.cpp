/*
 * Builds a faded 32-bit copy of a bitmap. The source is blitted into a top-down DIB section, then
 * each pixel's channels are blended in place toward one colour.
 */
#include "option/app/win32/dimmed_picture.h"

#include <algorithm>
#include <cstdint>

#include "framework/blit.h"
#include "framework/dc.h"

namespace mouse::app {

framework::GdiBitmap DimmedCopy(HBITMAP source, COLORREF toward, int percent) {
  const SIZE size = framework::BitmapSize(source);
  if (source == nullptr || size.cx <= 0 || size.cy <= 0) {
    return {};
  }
  const BITMAPINFO info = framework::Pixels32Info(size.cx, -size.cy);  // top-down
  void* bits = nullptr;
  framework::GdiBitmap copy(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!copy || bits == nullptr) {
    return {};
  }
  {
    framework::MemoryDC from(nullptr);
    framework::MemoryDC to(nullptr);
    framework::SelectObjectGuard selectFrom(from, source);
    framework::SelectObjectGuard selectTo(to, copy.get());
    BitBlt(to, 0, 0, size.cx, size.cy, from, 0, 0, SRCCOPY);
  }
  // GDI may batch the BitBlt; the flush makes it finish before the bits are read directly.
  GdiFlush();
  const int weight = std::clamp(percent, 0, 100);
  const auto blend = [weight](std::uint32_t channel, std::uint32_t target) {
    return (channel * static_cast<std::uint32_t>(100 - weight) +
            target * static_cast<std::uint32_t>(weight)) /
           100;
  };
  auto* pixel = static_cast<std::uint32_t*>(bits);
  const std::uint32_t r = GetRValue(toward), g = GetGValue(toward), b = GetBValue(toward);
  for (long i = 0; i < static_cast<long>(size.cx) * size.cy; ++i) {
    const std::uint32_t p = pixel[i];  // 0x00RRGGBB in a DIB
    pixel[i] =
        (blend((p >> 16) & 0xFF, r) << 16) | (blend((p >> 8) & 0xFF, g) << 8) | blend(p & 0xFF, b);
  }
  return copy;
}

}  // namespace mouse::app
