// The value arithmetic of the skinned horizontal slider: the track area
// (which jumps to a click) and its thumb (which the user drags). A track of
// width W with a thumb of width w lets the thumb's left edge run over
// [track.left, track.right - w]; values run over [minimum, maximum].
//
// Every formula is safe for degenerate input (an empty track from a missing
// ini key, minimum equal to or above maximum, a thumb as wide as the track):
// nothing divides by zero or by a negative span, and floating values are
// clamped before they become integers.
#pragma once

#include <cstdint>

namespace mouse::skin {

struct SliderRange {
  std::int32_t minimum = 0;
  std::int32_t maximum = 10;
  bool rounding = false;  // true: values are rounded to the nearest integer, else truncated
};

// The value [minimum, maximum] stands for, for a position given as a
// floating value: rounded or truncated, clamped.
std::int32_t SettleValue(const SliderRange& range, double value);

// A click at x (client coordinates of the track area, width `width`):
// minimum + (maximum - minimum) * x / width, settled. A track without width
// gives the minimum.
double ClickRawValue(const SliderRange& range, std::int32_t x, std::int32_t width);
std::int32_t ClickValue(const SliderRange& range, std::int32_t x, std::int32_t width);

// The value SetPos stores: clamped to the range, where a negative value
// counts as above the maximum (a position computed from an out-of-range
// stored setting goes to the right end).
std::int32_t ClampPosition(const SliderRange& range, std::int32_t value);

// The thumb geometry along the track.
struct ThumbTrack {
  std::int32_t left = 0;        // track.left
  std::int32_t right = 0;       // track.right
  std::int32_t thumbWidth = 0;  // the thumb picture's width

  // The distance the thumb's left edge can travel (0 when it cannot move).
  std::int32_t Travel() const;
};

// Where the thumb's left edge stands for `value` (already clamped).
std::int32_t ThumbLeftFor(const SliderRange& range, const ThumbTrack& track, std::int32_t value);

// The value for a thumb whose left edge is at `thumbLeft`: integer division
// (what a drag reports on each move) and the floating value (what the
// release reports, settled with the range's rounding).
std::int32_t DragValue(const SliderRange& range, const ThumbTrack& track, std::int32_t thumbLeft);
double ReleaseRawValue(const SliderRange& range, const ThumbTrack& track, std::int32_t thumbLeft);

// A drag step: dx limited so that the thumb stays inside the track.
std::int32_t LimitDrag(const ThumbTrack& track, std::int32_t thumbLeft, std::int32_t dx);

}  // namespace mouse::skin
