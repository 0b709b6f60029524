// Turning a picture into a window outline, without windows: the runs of
// visible pixels of each row, top to bottom, and their collection into
// batches of rectangles (one region is made per batch, then the batches are
// combined).
//
// A mask's visible pixels are those that are not pure white (blue, green and
// red all 255; the fourth byte is ignored). A slider thumb's visible pixels
// are those that differ from its key colour (the colour of its top-left
// pixel).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "option/skin/skin_item.h"

namespace mouse::skin {

// A 32-bit picture in memory: `height` rows of `stride` bytes, each pixel
// blue, green, red and an unused byte. Bottom-up pictures (the usual DIB
// layout) keep the top row last.
struct PixelRows {
  const std::uint8_t* data = nullptr;
  int width = 0;
  int height = 0;
  std::size_t stride = 0;
  bool bottomUp = true;

  // The bytes of picture row y (0 = top, as seen).
  const std::uint8_t* Row(int y) const {
    const int memoryRow = bottomUp ? height - 1 - y : y;
    return data + static_cast<std::size_t>(memoryRow) * stride;
  }
};

// The colour of a stored pixel (blue, green, red) as 0x00RRGGBB.
inline std::uint32_t PixelColour(const std::uint8_t* pixel) {
  return static_cast<std::uint32_t>(pixel[0]) | (static_cast<std::uint32_t>(pixel[1]) << 8) |
         (static_cast<std::uint32_t>(pixel[2]) << 16);
}
inline constexpr std::uint32_t kPureWhite = 0xFFFFFF;

// Calls emit(x0, x1, y) for every run [x0, x1) of row y whose pixels are not
// `transparent`, rows from the top of the picture down, runs left to right.
template <typename Emit>
void ForEachRun(const PixelRows& rows, std::uint32_t transparent, Emit&& emit) {
  for (int y = 0; y < rows.height; ++y) {
    const std::uint8_t* row = rows.Row(y);
    int x = 0;
    while (x < rows.width) {
      while (x < rows.width && PixelColour(row + 4 * x) == transparent) ++x;
      if (x == rows.width) break;
      const int start = x;
      while (x < rows.width && PixelColour(row + 4 * x) != transparent) ++x;
      emit(start, x, y);
    }
  }
}

// The runs of a mask: every pixel that is not pure white.
template <typename Emit>
void ForEachMaskRun(const PixelRows& rows, Emit&& emit) {
  ForEachRun(rows, kPureWhite, emit);
}

// Gathers rectangles and hands them on in batches of at most `capacity`
// (2000 for regions: larger region data is not accepted everywhere), each
// with its bounding box.
class RectBatcher {
 public:
  using Flush = std::function<void(std::span<const SkinRect> rects, const SkinRect& bounds)>;

  static constexpr std::size_t kRegionBatch = 2000;

  explicit RectBatcher(Flush flush, std::size_t capacity = kRegionBatch);

  void Add(const SkinRect& rect);
  // Hands on what is gathered (nothing when empty).
  void Finish();

  std::size_t Batches() const { return batches_; }

 private:
  Flush flush_;
  std::size_t capacity_;
  std::vector<SkinRect> rects_;
  SkinRect bounds_;
  std::size_t batches_ = 0;
};

// The rectangles of the runs of a mask, batched; returns the number of runs.
std::size_t BatchMaskRuns(const PixelRows& rows, RectBatcher& batcher);
// The same for a picture with a key colour.
std::size_t BatchColourKeyRuns(const PixelRows& rows, std::uint32_t keyColour,
                               RectBatcher& batcher);

}  // namespace mouse::skin
