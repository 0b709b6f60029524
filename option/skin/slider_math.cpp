/*
 * Converts between slider values, track clicks and thumb positions. Products and differences are
 * computed in 64-bit or double, so no 32-bit product overflows. Order gives a low/high view of the
 * range, which is used wherever a result is clamped, while the formulas themselves use minimum and
 * maximum as given. ClickRawValue and ReleaseRawValue produce floating values that SettleValue
 * rounds or truncates. ThumbLeftFor, DragValue and LimitDrag work in whole pixels over Travel.
 */
#include "option/skin/slider_math.h"

#include <algorithm>
#include <cmath>

namespace mouse::skin {

namespace {

// The range with its ends in order, so that a page that sets them the other
// way round still gets values inside them.
struct Ordered {
  std::int64_t low;
  std::int64_t high;
};

Ordered Order(const SliderRange& range) {
  return {std::min(range.minimum, range.maximum), std::max(range.minimum, range.maximum)};
}

}  // namespace

std::int32_t SettleValue(const SliderRange& range, double value) {
  const Ordered r = Order(range);
  // A NaN cannot be clamped meaningfully, so it gives the minimum as given, not the ordered low
  // end.
  if (std::isnan(value)) {
    return range.minimum;
  }
  const double clamped = std::clamp(value, static_cast<double>(r.low), static_cast<double>(r.high));
  // Example: 3.5 settles to 4 with rounding and to 3 without. floor(x + 0.5) rounds halves upward,
  // so -2.5 becomes -2.
  const double settled = range.rounding ? std::floor(clamped + 0.5) : std::trunc(clamped);
  // Going through int64 and clamping again keeps the result within [low, high], which both fit in
  // 32 bits.
  return static_cast<std::int32_t>(std::clamp(static_cast<std::int64_t>(settled), r.low, r.high));
}

double ClickRawValue(const SliderRange& range, std::int32_t x, std::int32_t width) {
  // A zero or negative width gives the minimum instead of dividing by it.
  if (width <= 0) {
    return range.minimum;
  }
  // Example: range 0..10, x 30, width 120 gives 2.5, which settles to 2 (truncated) or 3
  // (rounded). An x outside 0..width gives a value beyond the range, which SettleValue clamps.
  return range.minimum + (static_cast<double>(range.maximum) - range.minimum) * x / width;
}

std::int32_t ClickValue(const SliderRange& range, std::int32_t x, std::int32_t width) {
  return SettleValue(range, ClickRawValue(range, x, width));
}

std::int32_t ClampPosition(const SliderRange& range, std::int32_t value) {
  const Ordered r = Order(range);
  // Example: in range 0..100, -5 gives 100 rather than 0. In a range with a negative end, a
  // negative value is clamped normally.
  if (value < 0 && r.low >= 0) {
    return static_cast<std::int32_t>(r.high);
  }
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, r.low, r.high));
}

std::int32_t ThumbTrack::Travel() const {
  // The 64-bit subtraction cannot overflow; a thumb as wide as the track or wider gives 0.
  return static_cast<std::int32_t>(
      std::max<std::int64_t>(static_cast<std::int64_t>(right) - left - thumbWidth, 0));
}

std::int32_t ThumbLeftFor(const SliderRange& range, const ThumbTrack& track, std::int32_t value) {
  const std::int64_t span = static_cast<std::int64_t>(range.maximum) - range.minimum;
  const std::int64_t travel = track.Travel();
  // An empty or reversed span, or a thumb that cannot move, keeps the thumb at the track's left
  // edge.
  if (span <= 0 || travel == 0) {
    return track.left;
  }
  // Example: travel 90, range 0..10, value 5 gives offset 45; the clamp keeps an out-of-range
  // value on the track.
  const std::int64_t offset = std::clamp<std::int64_t>(
      travel * (static_cast<std::int64_t>(value) - range.minimum) / span, 0, travel);
  return static_cast<std::int32_t>(track.left + offset);
}

std::int32_t DragValue(const SliderRange& range, const ThumbTrack& track, std::int32_t thumbLeft) {
  const std::int64_t travel = track.Travel();
  if (travel == 0) {
    return ClampPosition(range, range.minimum);
  }
  // Integer division truncates: track.left 0, travel 90, range 0..10 and thumbLeft 50 give 500 /
  // 90 = 5.
  const std::int64_t value =
      range.minimum + (static_cast<std::int64_t>(thumbLeft) - track.left) *
                          (static_cast<std::int64_t>(range.maximum) - range.minimum) / travel;
  const Ordered r = Order(range);
  return static_cast<std::int32_t>(std::clamp(value, r.low, r.high));
}

double ReleaseRawValue(const SliderRange& range, const ThumbTrack& track, std::int32_t thumbLeft) {
  const std::int64_t travel = track.Travel();
  if (travel == 0) {
    return range.minimum;
  }
  // The same example gives 5.55…, which SettleValue makes 6 with rounding and 5 without.
  return range.minimum + (static_cast<double>(range.maximum) - range.minimum) *
                             (static_cast<double>(thumbLeft) - track.left) /
                             static_cast<double>(travel);
}

std::int32_t LimitDrag(const ThumbTrack& track, std::int32_t thumbLeft, std::int32_t dx) {
  // lowest and highest are the steps that bring the left edge to track.left and to track.right -
  // thumbWidth. Example: track 0..100, thumb width 10 at 85, dx 20 gives highest 5, so the result
  // is 5.
  const std::int64_t lowest = static_cast<std::int64_t>(track.left) - thumbLeft;
  const std::int64_t highest =
      static_cast<std::int64_t>(track.right) - track.thumbWidth - thumbLeft;
  if (highest < lowest) {
    return 0;  // the thumb does not fit: it stays where it is
  }
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(dx, lowest, highest));
}

}  // namespace mouse::skin
