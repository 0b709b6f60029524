/*
 * Turns pictures into window regions. A bitmap is first copied into a 32-bit bottom-up DIB so that
 * its pixels can be read. ForEachRun then gives the runs of pixels that do not have the
 * transparent colour, and RectBatcher groups the resulting one-pixel-high rectangles. Each group
 * becomes a region through ExtCreateRegion, and RegionMerger ORs those regions together. Any
 * failure to create or combine a region makes the whole result empty, and an empty result is never
 * set on a window.
 */
#include "option/skin/win32/mask_region.h"

#include <cstring>
#include <utility>
#include <vector>

#include "framework/blit.h"
#include "framework/dc.h"

namespace mouse::skin {

namespace {

static_assert(sizeof(RECT) == sizeof(SkinRect), "a batch is copied into region data as it is");

// The buffer is shared across batches and only resized. A failed ExtCreateRegion gives a null
// region, which RegionMerger::Add counts as failure.
framework::GdiRegion RegionOfBatch(std::span<const SkinRect> rects, const SkinRect& bounds,
                                   std::vector<std::byte>& buffer) {
  buffer.resize(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  data->rdh.dwSize = sizeof(RGNDATAHEADER);
  data->rdh.iType = RDH_RECTANGLES;
  data->rdh.nCount = static_cast<DWORD>(rects.size());
  data->rdh.nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
  data->rdh.rcBound = {bounds.left, bounds.top, bounds.right, bounds.bottom};
  std::memcpy(data->Buffer, rects.data(), rects.size() * sizeof(RECT));
  return framework::GdiRegion(ExtCreateRegion(nullptr, static_cast<DWORD>(buffer.size()), data));
}

// Combines regions as they come, either each into the result in turn or in
// pairs of equal weight (each region meets others of its own size, so the
// work grows as n log n instead of n squared).
class RegionMerger {
 public:
  explicit RegionMerger(RegionMerge merge) : merge_(merge) {}

  void Add(framework::GdiRegion region) {
    if (!region) {
      failed_ = true;
      return;
    }
    // In sequential mode the first region is kept, and each later one is ORed into it.
    if (merge_ == RegionMerge::Sequential) {
      if (stack_.empty()) {
        stack_.push_back({std::move(region), 0});
      } else {
        Or(stack_.back().region, region);
      }
      return;
    }
    // Balanced mode works like a binary counter. The 1st add leaves weights [0], the 2nd merges
    // them into [1], the 3rd gives [1,0], and the 4th merges 0+0 into 1 and then 1+1 into 2,
    // leaving [2].
    Level next{std::move(region), 0};
    while (!stack_.empty() && stack_.back().weight == next.weight) {
      Or(stack_.back().region, next.region);
      // Or writes the union into the older region on the stack, which is then moved into next to
      // carry on merging.
      next.region = std::move(stack_.back().region);
      ++next.weight;
      stack_.pop_back();
    }
    stack_.push_back(std::move(next));
  }

  // After a failure, or when nothing was added, the result is empty. Otherwise the remaining
  // levels are ORed from newest to oldest; after 3 adds, for example, weight 0 is ORed into weight
  // 1.
  framework::GdiRegion Finish() {
    if (failed_ || stack_.empty()) {
      return framework::GdiRegion();
    }
    framework::GdiRegion result = std::move(stack_.back().region);
    stack_.pop_back();
    while (!stack_.empty()) {
      Or(result, stack_.back().region);
      stack_.pop_back();
    }
    return result;
  }

 private:
  struct Level {
    framework::GdiRegion region;
    int weight;
  };

  void Or(framework::GdiRegion& into, const framework::GdiRegion& other) {
    if (CombineRgn(into.get(), into.get(), other.get(), RGN_OR) == ERROR) {
      failed_ = true;
    }
  }

  RegionMerge merge_;
  std::vector<Level> stack_;
  bool failed_ = false;
};

// A 32-bit bottom-up copy of a bitmap of the given size, for reading.
struct ReadableCopy {
  framework::GdiBitmap bitmap;
  PixelRows rows;
};

// The source is drawn into a DIB section whose bits can be read directly. The guards end before
// returning, so no bitmap stays selected. GdiFlush makes sure the BitBlt is finished before the
// bits are read. Rows are width * 4 bytes, because 32-bit rows need no padding.
bool CopyForReading(HBITMAP source, int width, int height, ReadableCopy& copy) {
  BITMAPINFO info = framework::Pixels32Info(width, height);  // bottom-up
  void* bits = nullptr;
  framework::MemoryDC from;
  framework::MemoryDC to;
  if (from.get() == nullptr || to.get() == nullptr) {
    return false;
  }
  copy.bitmap.reset(CreateDIBSection(to, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!copy.bitmap || bits == nullptr) {
    return false;
  }
  {
    framework::SelectObjectGuard selectFrom(from, source);
    framework::SelectObjectGuard selectTo(to, copy.bitmap.get());
    BitBlt(to, 0, 0, width, height, from, 0, 0, SRCCOPY);
  }
  GdiFlush();
  copy.rows = {static_cast<const std::uint8_t*>(bits), width, height,
               static_cast<std::size_t>(width) * 4, true};
  return true;
}

bool IsEmptyRegion(HRGN region) {
  RECT box{};
  return region == nullptr || GetRgnBox(region, &box) == NULLREGION;
}

}  // namespace

// Each run from x0 to x1 on row y becomes {x0, y, x1, y + 1}. A run from 3 to 7 on row 2, for
// example, gives {3, 2, 7, 3}.
framework::GdiRegion RegionOfRuns(const PixelRows& rows, std::uint32_t transparent,
                                  RegionMerge merge) {
  RegionMerger merger(merge);
  std::vector<std::byte> buffer;
  RectBatcher batcher([&](std::span<const SkinRect> rects, const SkinRect& bounds) {
    merger.Add(RegionOfBatch(rects, bounds, buffer));
  });
  ForEachRun(rows, transparent, [&](int x0, int x1, int y) { batcher.Add({x0, y, x1, y + 1}); });
  // The batcher must be flushed before the merger finishes, or the last partial batch would be
  // lost.
  batcher.Finish();
  return merger.Finish();
}

std::vector<SkinRect> RectsOfRegion(HRGN region) {
  if (region == nullptr) {
    return {};
  }
  // The first call, with no buffer, asks for the size needed. A size smaller than the header means
  // the call failed.
  const DWORD bytes = GetRegionData(region, 0, nullptr);
  if (bytes < sizeof(RGNDATAHEADER)) {
    return {};
  }
  std::vector<std::byte> buffer(bytes);
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  if (GetRegionData(region, bytes, data) == 0) {
    return {};
  }
  const auto* rects = reinterpret_cast<const SkinRect*>(data->Buffer);
  return std::vector<SkinRect>(rects, rects + data->rdh.nCount);
}

framework::GdiRegion RegionOfRects(std::span<const SkinRect> rects) {
  RegionMerger merger(RegionMerge::Balanced);
  std::vector<std::byte> buffer;
  RectBatcher batcher([&](std::span<const SkinRect> batch, const SkinRect& bounds) {
    merger.Add(RegionOfBatch(batch, bounds, buffer));
  });
  for (const SkinRect& rect : rects) {
    batcher.Add(rect);
  }
  batcher.Finish();
  return merger.Finish();
}

framework::GdiRegion BuildMaskRegion(HBITMAP mask) {
  // The bitmap's own size is used, and pure white is the transparent colour.
  const SIZE size = framework::BitmapSize(mask);
  if (size.cx <= 0 || size.cy <= 0) {
    return framework::GdiRegion();
  }
  ReadableCopy copy;
  if (!CopyForReading(mask, size.cx, size.cy, copy)) {
    return framework::GdiRegion();
  }
  framework::GdiRegion region = RegionOfRuns(copy.rows, kPureWhite);
  if (IsEmptyRegion(region.get())) {
    return framework::GdiRegion();
  }
  return region;
}

bool BuildColourKeyRegion(HWND window, HBITMAP picture) {
  RECT rect{};
  if (picture == nullptr || !GetWindowRect(window, &rect)) {
    return false;
  }
  // The window's size is used, not the picture's. A picture smaller than the window leaves the
  // rest of the copy as the BitBlt left it.
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) {
    return false;
  }
  ReadableCopy copy;
  if (!CopyForReading(picture, width, height, copy)) {
    return false;
  }
  // The key is the colour of the first pixel that Row(0) gives.
  const std::uint32_t key = PixelColour(copy.rows.Row(0));
  return ApplyWindowRegion(window, RegionOfRuns(copy.rows, key));
}

bool ApplyWindowRegion(HWND window, framework::GdiRegion region) {
  if (window == nullptr || IsEmptyRegion(region.get())) {
    return false;
  }
  // TRUE makes the window redraw. If SetWindowRgn fails, the region is still owned here and is
  // freed when it goes out of scope.
  if (SetWindowRgn(window, region.get(), TRUE) == 0) {
    return false;
  }
  region.release();  // the window owns it now
  return true;
}

}  // namespace mouse::skin
