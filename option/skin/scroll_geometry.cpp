/*
 * Derives the bar's parts from its length, thickness and scroll state, then answers hit tests,
 * spans, drags and repeat steps from that layout. Arithmetic runs in 64 bits with clamping, so
 * extreme 32-bit states neither overflow nor divide by zero.
 */
#include "option/skin/scroll_geometry.h"

#include <algorithm>

namespace mouse::skin {

std::int64_t ScrollSteps(const ScrollState& state) {
  // For example, min 0, max 100 and page 10 give 91 steps, with an end of 91.
  const std::int64_t range = std::max<std::int64_t>(std::int64_t{state.max} - state.min, 0);
  const std::int64_t page = std::max<std::int64_t>(state.page, 0);
  return std::max<std::int64_t>(range - page + 1, 0);
}

std::int32_t ScrollEnd(const ScrollState& state) {
  // Capped because min 0x80000000 below zero plus the steps can pass INT32_MAX.
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(state.min + ScrollSteps(state), INT32_MAX));
}

ScrollLayout LayoutScrollBar(std::int32_t length, std::int32_t thickness, const ScrollState& state,
                             bool forPainting) {
  ScrollLayout layout;
  layout.length = std::max(length, 0);
  thickness = std::max(thickness, 0);
  const std::int64_t L = layout.length;
  // Arrows are thickness long unless two would leave under 1 pixel of track; length 30 with
  // thickness 16 gives arrows of 15 and a track of 0.
  layout.arrow = L - 2 * std::int64_t{thickness} < 1 ? static_cast<std::int32_t>(L / 2) : thickness;
  layout.track = static_cast<std::int32_t>(std::max<std::int64_t>(L - 2 * layout.arrow, 0));

  const std::int64_t T = layout.track;
  const std::int64_t range = std::max<std::int64_t>(std::int64_t{state.max} - state.min, 0);
  const std::int64_t page = std::max<std::int64_t>(state.page, 0);
  const std::int64_t steps = ScrollSteps(state);

  std::int64_t thumb = 0;
  if (T >= kMinThumbLength && !(forPainting && steps == 0)) {
    // The thumb is page over range + 1 of the track, raised to the minimum; track 100, page 10,
    // range 100 gives 9, raised to 12.
    thumb = std::clamp<std::int64_t>(page * T / (range + 1), kMinThumbLength, T);
  }
  layout.thumb = static_cast<std::int32_t>(thumb);

  if (steps == 0) {
    // With nothing to scroll, the thumb is centred in the track.
    layout.offset = static_cast<std::int32_t>((T - thumb) / 2);
  } else {
    const std::int64_t p = state.trackPos != -1 ? state.trackPos : state.pos;
    const std::int64_t fromStart = std::clamp<std::int64_t>(p - state.min, 0, steps);
    // For example, track 100, thumb 12, steps 91 and pos 45 give an offset of 88 * 45 / 91 = 43.
    layout.offset = static_cast<std::int32_t>((T - thumb) * fromStart / steps);
  }
  return layout;
}

ScrollPart ScrollLayout::HitTest(std::int32_t along) const {
  if (along < 0 || along >= length) {
    return ScrollPart::None;
  }
  if (along < arrow) return ScrollPart::FirstArrow;
  if (along >= SecondArrowStart()) return ScrollPart::SecondArrow;
  if (along < ThumbStart()) return ScrollPart::TrackBefore;
  if (along < ThumbEnd()) return ScrollPart::Thumb;
  return ScrollPart::TrackAfter;
}

void ScrollLayout::PartSpan(ScrollPart part, std::int32_t& begin, std::int32_t& end) const {
  switch (part) {
    case ScrollPart::FirstArrow:
      begin = 0, end = arrow;
      return;
    case ScrollPart::TrackBefore:
      begin = arrow, end = ThumbStart();
      return;
    case ScrollPart::Thumb:
      begin = ThumbStart(), end = ThumbEnd();
      return;
    case ScrollPart::TrackAfter:
      begin = ThumbEnd(), end = SecondArrowStart();
      return;
    case ScrollPart::SecondArrow:
      begin = SecondArrowStart(), end = length;
      return;
    case ScrollPart::None:
      break;
  }
  begin = end = 0;
}

std::int32_t DragPosition(const ScrollLayout& layout, const ScrollState& state,
                          std::int32_t startPos, std::int32_t delta) {
  const std::int64_t travel = std::int64_t{layout.track} - layout.thumb;
  const std::int64_t steps = ScrollSteps(state);
  // Travel 0 (the thumb fills the track) moves nothing; travel 88, steps 91 and delta 44 move 45
  // positions.
  const std::int64_t moved = travel > 0 ? std::int64_t{delta} * steps / travel : 0;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(startPos + moved, state.min, ScrollEnd(state)));
}

bool ArrowAtEnd(ScrollPart arrow, const ScrollState& state) {
  if (arrow == ScrollPart::FirstArrow) {
    return state.pos <= state.min;
  }
  if (arrow == ScrollPart::SecondArrow) {
    return state.pos >= ScrollEnd(state);
  }
  return false;
}

RepeatStep NextRepeatStep(ScrollPart pressed, ScrollPart under, const ScrollState& state) {
  if (pressed == ScrollPart::None || pressed == ScrollPart::Thumb) {
    return RepeatStep::Stop;
  }
  const bool track = pressed == ScrollPart::TrackBefore || pressed == ScrollPart::TrackAfter;
  // A held track part stops for good once the thumb reaches the cursor.
  if (track && under == ScrollPart::Thumb) {
    return RepeatStep::Stop;
  }
  // Moving back onto the pressed part resumes scrolling.
  if (under != pressed) {
    return RepeatStep::Wait;
  }
  return ArrowAtEnd(pressed, state) ? RepeatStep::Stop : RepeatStep::Scroll;
}

}  // namespace mouse::skin
