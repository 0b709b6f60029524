// Slider value arithmetic: clicks, positions, drags and releases, and the
// degenerate ranges and tracks that must not divide by zero.
#include "option/skin/slider_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace mouse::skin {
namespace {

TEST(SliderClick, ValueAcrossTheTrackWithAndWithoutRounding) {
  struct Case {
    int x;
    int width;
    int rounded;
    int truncated;
  };
  const SliderRange range{1, 11, false};
  const Case cases[] = {
      {0, 100, 1, 1},      // left edge
      {100, 100, 11, 11},  // right edge
      {45, 100, 6, 5},     // 45 %: 5.5
      {44, 100, 5, 5},     // 5.4
      {99, 100, 11, 10},   // 10.9
      {-30, 100, 1, 1},    // left of the track (captured drag): clamped
      {250, 100, 11, 11},  // right of it
  };
  for (const Case& c : cases) {
    SliderRange rounded = range;
    rounded.rounding = true;
    EXPECT_EQ(ClickValue(rounded, c.x, c.width), c.rounded) << c.x;
    EXPECT_EQ(ClickValue(range, c.x, c.width), c.truncated) << c.x;
  }
  EXPECT_DOUBLE_EQ(ClickRawValue(range, 45, 100), 5.5);
}

TEST(SliderClick, DegenerateTracksAndRangesGiveTheMinimum) {
  EXPECT_EQ(ClickValue({1, 11, true}, 5, 0), 1);   // empty rectangle from a missing key
  EXPECT_EQ(ClickValue({1, 11, true}, 5, -8), 1);  // negative width
  EXPECT_EQ(ClickValue({7, 7, true}, 50, 100), 7);
  // Ends given the wrong way round still give values between them.
  const int v = ClickValue({11, 1, false}, 50, 100);
  EXPECT_GE(v, 1);
  EXPECT_LE(v, 11);
}

TEST(SettleValue, ClampsFloatingValuesBeforeConverting) {
  const SliderRange range{4, 56, true};
  EXPECT_EQ(SettleValue(range, 1e300), 56);
  EXPECT_EQ(SettleValue(range, -1e300), 4);
  EXPECT_EQ(SettleValue(range, std::numeric_limits<double>::infinity()), 56);
  EXPECT_EQ(SettleValue(range, std::nan("")), 4);
  EXPECT_EQ(SettleValue(range, 55.5), 56);
  EXPECT_EQ(SettleValue({4, 56, false}, 55.99), 55);
}

TEST(SliderPosition, NegativeValuesCountAsAboveTheMaximum) {
  const SliderRange range{4, 56, false};
  EXPECT_EQ(ClampPosition(range, -1), 56);
  EXPECT_EQ(ClampPosition(range, -200), 56);
  EXPECT_EQ(ClampPosition(range, 3), 4);
  EXPECT_EQ(ClampPosition(range, 60), 56);
  EXPECT_EQ(ClampPosition(range, 30), 30);
  // The double-click slider: 900 - 1000 gives -100, the right end.
  EXPECT_EQ(ClampPosition({0, 700, false}, -100), 700);
}

TEST(SliderPosition, ThumbLeftEdgeForAValue) {
  const ThumbTrack track{0, 268, 16};  // travel 252
  const SliderRange range{4, 56, false};
  EXPECT_EQ(ThumbLeftFor(range, track, 4), 0);
  EXPECT_EQ(ThumbLeftFor(range, track, 56), 252);
  EXPECT_EQ(ThumbLeftFor(range, track, 30), 126);
  EXPECT_EQ(ThumbLeftFor({1, 11, false}, {10, 110, 20}, 6), 10 + 40);
}

TEST(SliderPosition, DegenerateTracksAndRangesKeepTheThumbAtTheLeft) {
  EXPECT_EQ(ThumbLeftFor({5, 5, false}, {0, 100, 10}, 5), 0);   // minimum == maximum
  EXPECT_EQ(ThumbLeftFor({1, 11, false}, {0, 10, 16}, 11), 0);  // thumb wider than the track
  EXPECT_EQ(ThumbLeftFor({1, 11, false}, {0, 0, 0}, 11), 0);    // empty track
  EXPECT_EQ(DragValue({5, 5, false}, {0, 100, 10}, 40), 5);
  EXPECT_EQ(DragValue({1, 11, false}, {0, 10, 16}, 0), 1);
  EXPECT_EQ(ReleaseRawValue({1, 11, false}, {0, 16, 16}, 0), 1.0);
}

TEST(SliderDrag, ValueOfTheThumbPositionAndReleaseValue) {
  const ThumbTrack track{0, 116, 16};  // travel 100
  const SliderRange range{1, 11, false};
  EXPECT_EQ(DragValue(range, track, 0), 1);
  EXPECT_EQ(DragValue(range, track, 45), 5);  // 1 + 45 * 10 / 100, integer division
  EXPECT_EQ(DragValue(range, track, 100), 11);
  EXPECT_DOUBLE_EQ(ReleaseRawValue(range, track, 45), 5.5);
  SliderRange rounded = range;
  rounded.rounding = true;
  const int value = SettleValue(rounded, ReleaseRawValue(rounded, track, 45));
  EXPECT_EQ(value, 6);
  EXPECT_EQ(ThumbLeftFor(rounded, track, value), 50);  // the snap
}

TEST(SliderDrag, StepsStopAtBothEndsOfTheTrack) {
  const ThumbTrack track{0, 116, 16};
  EXPECT_EQ(LimitDrag(track, 50, 10), 10);
  EXPECT_EQ(LimitDrag(track, 50, 80), 50);     // right edge at 116
  EXPECT_EQ(LimitDrag(track, 50, -80), -50);   // left edge at 0
  EXPECT_EQ(LimitDrag({0, 10, 16}, 0, 5), 0);  // a thumb that does not fit stays
}

}  // namespace
}  // namespace mouse::skin
