// Runs of visible pixels and their batching: white and near-white, top to
// bottom whatever the storage order, and rows with thousands of runs.
#include "option/skin/mask_runs.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace mouse::skin {
namespace {

// A 32-bit picture held top-down or bottom-up, drawn by (x, y) as seen.
class Picture {
 public:
  // Every pixel starts as fill, pure white by default, which counts as outside the mask.
  Picture(int width, int height, bool bottomUp, std::uint32_t fill = kPureWhite)
      : width_(width),
        height_(height),
        bottomUp_(bottomUp),
        bytes_(static_cast<std::size_t>(width) * height * 4) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) Set(x, y, fill);
    }
  }
  // colour as 0x00RRGGBB
  void Set(int x, int y, std::uint32_t colour) {
    std::uint8_t* p = &bytes_[Offset(x, y)];
    p[0] = colour & 0xFF;
    p[1] = (colour >> 8) & 0xFF;
    p[2] = (colour >> 16) & 0xFF;
    p[3] = 0x5A;  // the fourth byte means nothing
  }
  // Rows are packed with a stride of width × 4, and the storage order goes along to the reader.
  PixelRows Rows() const {
    return {bytes_.data(), width_, height_, static_cast<std::size_t>(width_) * 4, bottomUp_};
  }

 private:
  std::size_t Offset(int x, int y) const {
    // For bottom-up storage, row y as seen is stored at height - 1 - y.
    const int row = bottomUp_ ? height_ - 1 - y : y;
    return (static_cast<std::size_t>(row) * width_ + x) * 4;
  }
  int width_;
  int height_;
  bool bottomUp_;
  std::vector<std::uint8_t> bytes_;
};

// One run as reported: pixels x0 up to but not including x1 on row y.
struct PixelRun {
  int x0, x1, y;
  friend bool operator==(const PixelRun&, const PixelRun&) = default;
};

std::vector<PixelRun> MaskRuns(const Picture& picture) {
  std::vector<PixelRun> runs;
  ForEachMaskRun(picture.Rows(), [&](int x0, int x1, int y) { runs.push_back({x0, x1, y}); });
  return runs;
}

TEST(MaskRuns, PureWhiteIsOutsideAndEverythingElseInside) {
  struct Case {
    std::uint32_t colour;
    bool inside;
  };
  // Only exact 0xFFFFFF is outside. One step down in any channel already counts as inside, and
  // each inside row of 5 pixels is one run.
  const Case cases[] = {{0xFFFFFF, false}, {0xFFFFFE, true}, {0xFEFFFF, true},
                        {0xFFFEFF, true},  {0x000000, true}, {0x1F1F1F, true}};
  for (const Case& c : cases) {
    Picture picture(5, 3, true, c.colour);
    const std::vector<PixelRun> runs = MaskRuns(picture);
    if (c.inside) {
      EXPECT_EQ(runs, (std::vector<PixelRun>{{0, 5, 0}, {0, 5, 1}, {0, 5, 2}}))
          << std::hex << c.colour;
    } else {
      EXPECT_TRUE(runs.empty()) << std::hex << c.colour;
    }
  }
}

// Both storage orders must report the same runs, the top row first and left to right within a row.
TEST(MaskRuns, RowsRunTopToBottomAsSeenWhateverTheStorage) {
  for (const bool bottomUp : {true, false}) {
    Picture picture(6, 3, bottomUp);
    picture.Set(1, 0, 0);  // top row: one pixel at x 1
    picture.Set(2, 0, 0);
    picture.Set(0, 2, 0);  // bottom row: x 0 and x 4..5
    picture.Set(4, 2, 0);
    picture.Set(5, 2, 0);
    EXPECT_EQ(MaskRuns(picture), (std::vector<PixelRun>{{1, 3, 0}, {0, 1, 2}, {4, 6, 2}}))
        << (bottomUp ? "bottom-up" : "top-down");
  }
}

TEST(MaskRuns, ColourKeyRunsLeaveOutTheKeyColourOnly) {
  // Only the key colour is left out here, so white and the near-key 0x00FF01 join into one
  // rectangle over x 1 and 2, and the count returned is 1.
  Picture picture(4, 1, true, 0x00FF00);
  picture.Set(1, 0, 0xFFFFFF);
  picture.Set(2, 0, 0x00FF01);
  std::vector<SkinRect> rects;
  RectBatcher batcher([&](std::span<const SkinRect> batch, const SkinRect&) {
    rects.insert(rects.end(), batch.begin(), batch.end());
  });
  EXPECT_EQ(BatchColourKeyRuns(picture.Rows(), 0x00FF00, batcher), 1u);
  EXPECT_EQ(rects, (std::vector<SkinRect>{{1, 0, 3, 1}}));
}

TEST(RectBatcher, AlternatingRowOfMoreThan2000RunsFormsBatchesWithTheirBounds) {
  // 4100 pixels, every second one black: 2050 runs on one row, then a
  // second row with three more.
  Picture picture(4100, 2, true);
  for (int x = 0; x < 4100; x += 2) picture.Set(x, 0, 0);
  picture.Set(10, 1, 0);
  picture.Set(20, 1, 0);
  picture.Set(4099, 1, 0);

  std::vector<std::size_t> sizes;
  std::vector<SkinRect> bounds;
  std::vector<SkinRect> all;
  // Each run arrives as a one-pixel rectangle. The batcher hands them on 2000 at a time with their
  // bounding box, so the first batch holds row 0 up to x 3998, and the second holds the last 50 of
  // row 0 and row 1's three.
  RectBatcher batcher([&](std::span<const SkinRect> batch, const SkinRect& box) {
    sizes.push_back(batch.size());
    bounds.push_back(box);
    all.insert(all.end(), batch.begin(), batch.end());
  });
  EXPECT_EQ(BatchMaskRuns(picture.Rows(), batcher), 2053u);
  EXPECT_EQ(sizes, (std::vector<std::size_t>{2000, 53}));
  EXPECT_EQ(bounds[0], (SkinRect{0, 0, 3999, 1}));
  EXPECT_EQ(bounds[1], (SkinRect{10, 0, 4100, 2}));
  ASSERT_EQ(all.size(), 2053u);
  EXPECT_EQ(all[1999], (SkinRect{3998, 0, 3999, 1}));
  EXPECT_EQ(all[2049], (SkinRect{4098, 0, 4099, 1}));
  EXPECT_EQ(all[2052], (SkinRect{4099, 1, 4100, 2}));
}

// An all-white picture gathers no run, so the callback is never called, not even with an empty
// batch.
TEST(RectBatcher, NothingGatheredHandsNothingOn) {
  int flushes = 0;
  RectBatcher batcher([&](std::span<const SkinRect>, const SkinRect&) { ++flushes; });
  Picture white(50, 50, true);
  EXPECT_EQ(BatchMaskRuns(white.Rows(), batcher), 0u);
  EXPECT_EQ(flushes, 0);
}

}  // namespace
}  // namespace mouse::skin
