// The geometry of the skinned scroll bar, along the bar: first arrow, track
// before the thumb, thumb, track after the thumb, second arrow; hit testing,
// thumb dragging and where the arrows' auto-repeat stops.
//
// The scroll state is the system's (min, max, page, pos, track pos). The
// positions the view can take run from min to the end, max - page + 1; the
// thumb's offset grows with pos - min. Degenerate states (max below min, a
// page larger than the range, a bar too short for its arrows) give a thumb
// that fits the track and never a division by zero.
#pragma once

#include <cstdint>

namespace mouse::skin {

struct ScrollState {
  std::int32_t min = 0;
  std::int32_t max = 100;
  std::int32_t page = 0;
  std::int32_t pos = 0;
  std::int32_t trackPos = -1;  // the dragged position, -1 when not dragging
  friend bool operator==(const ScrollState&, const ScrollState&) = default;
};

// The number of steps from the first position to the last (max - page + 1
// - min), 0 when the whole range fits the page.
std::int64_t ScrollSteps(const ScrollState& state);
// The last position the view can take: max - page + 1, at least min.
std::int32_t ScrollEnd(const ScrollState& state);

// Parts of the bar and the scroll codes they send (SB_LINEUP, SB_LINEDOWN,
// SB_PAGEUP, SB_PAGEDOWN, SB_THUMBTRACK).
enum class ScrollPart : std::int32_t {
  None = -1,
  FirstArrow = 0,
  SecondArrow = 1,
  TrackBefore = 2,
  TrackAfter = 3,
  Thumb = 5,
};

inline constexpr std::int32_t kMinThumbLength = 12;

struct ScrollLayout {
  std::int32_t length = 0;  // along the bar
  std::int32_t arrow = 0;   // each arrow's length
  std::int32_t track = 0;   // between the arrows
  std::int32_t thumb = 0;   // 0: no thumb (the whole track pages)
  std::int32_t offset = 0;  // thumb start within the track

  std::int32_t ThumbStart() const { return arrow + offset; }
  std::int32_t ThumbEnd() const { return arrow + offset + thumb; }
  std::int32_t SecondArrowStart() const { return length - arrow; }

  // The part under a coordinate along the bar (None outside it).
  ScrollPart HitTest(std::int32_t along) const;
  // The span [begin, end) of a part along the bar.
  void PartSpan(ScrollPart part, std::int32_t& begin, std::int32_t& end) const;
};

// The layout of a bar `length` long and `thickness` thick (the arrows are
// square unless the bar is too short for two). `forPainting` hides the thumb
// when there is nothing to scroll; hit testing keeps it.
ScrollLayout LayoutScrollBar(std::int32_t length, std::int32_t thickness, const ScrollState& state,
                             bool forPainting);

// The position a thumb drag of `delta` pixels from `startPos` gives, within
// [min, end].
std::int32_t DragPosition(const ScrollLayout& layout, const ScrollState& state,
                          std::int32_t startPos, std::int32_t delta);

// Whether the auto-repeat of a pressed arrow has reached its end (the first
// arrow at min, the second at the end).
bool ArrowAtEnd(ScrollPart arrow, const ScrollState& state);

// The auto-repeat of a held arrow or track part: the press scrolls once at
// once, the repeat begins kFirstRepeatDelayMs later and then ticks every
// kRepeatIntervalMs until the part is released.
inline constexpr std::uint32_t kFirstRepeatDelayMs = 500;
inline constexpr std::uint32_t kRepeatIntervalMs = 100;

enum class RepeatStep {
  Scroll,  // send the part's scroll code once more
  Wait,    // the cursor is off the pressed part: nothing now, keep ticking
  Stop,    // the repeat is over until the next press
};

// One tick of the repeat of `pressed` with the cursor over `under`: a
// track part stops once the thumb has reached the cursor, nothing scrolls
// while the cursor is off the pressed part, an arrow stops at its end.
RepeatStep NextRepeatStep(ScrollPart pressed, ScrollPart under, const ScrollState& state);

}  // namespace mouse::skin
