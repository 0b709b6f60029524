// Scroll bar geometry: the documented bar, a range that does not start at
// 0, short bars, hit testing, thumb drags and the arrows' end of repeat.
#include "option/skin/scroll_geometry.h"

#include <gtest/gtest.h>

namespace mouse::skin {
namespace {

// Each arrow is as long as the bar is thick, so the track is 40 - 2 * 13 = 14, and the last
// position is max - page + 1 = 99 - 10 + 1 = 90.
TEST(ScrollLayout, BarOf40WithThickness13) {
  const ScrollLayout layout = LayoutScrollBar(40, 13, {0, 99, 10, 0, -1}, true);
  EXPECT_EQ(layout.arrow, 13);
  EXPECT_EQ(layout.track, 14);
  EXPECT_EQ(layout.thumb, 12);  // max(10 * 14 / 100, 12)
  EXPECT_EQ(layout.offset, 0);
  EXPECT_EQ(ScrollEnd({0, 99, 10, 0, -1}), 90);
}

TEST(ScrollLayout, ThumbOffsetCountsFromMin) {
  // Range 100..199 with page 10: positions 100..190.
  const ScrollState first{100, 199, 10, 100, -1};
  const ScrollState last{100, 199, 10, 190, -1};
  const ScrollState middle{100, 199, 10, 145, -1};
  const ScrollLayout a = LayoutScrollBar(226, 13, first, true);  // track 200, thumb 20
  EXPECT_EQ(a.thumb, 20);
  EXPECT_EQ(a.offset, 0);
  // The offset maps pos - min over the 90 positions onto the 180 pixels of travel: 190 gives 90 *
  // 180 / 90 = 180, and 145 gives 45 * 180 / 90 = 90.
  EXPECT_EQ(LayoutScrollBar(226, 13, last, true).offset, 180);
  EXPECT_EQ(LayoutScrollBar(226, 13, middle, true).offset, 90);
  // While dragging the track position counts.
  ScrollState dragging = first;
  dragging.trackPos = 190;
  // With trackPos at 190, the offset is that of the last position while pos is still 100.
  EXPECT_EQ(LayoutScrollBar(226, 13, dragging, true).offset, 180);
  EXPECT_EQ(ScrollEnd(first), 190);
}

TEST(ScrollLayout, ThumbNeverLongerThanTheTrack) {
  // A page larger than the range would make page * T / (R + 1) exceed T.
  const ScrollLayout layout = LayoutScrollBar(100, 13, {0, 9, 50, 0, -1}, false);
  // The track is 100 - 26 = 74; a page of 50 over a range of 10 positions would give 370, which is
  // cut to 74 when the last argument is false.
  EXPECT_EQ(layout.track, 74);
  EXPECT_EQ(layout.thumb, 74);
  EXPECT_EQ(layout.offset, 0);
  // Painting hides the thumb when there is nothing to scroll.
  EXPECT_EQ(LayoutScrollBar(100, 13, {0, 9, 50, 0, -1}, true).thumb, 0);
}

TEST(ScrollLayout, DegenerateStatesAndShortBars) {
  struct Case {
    const char* label;
    int length;
    ScrollState state;
    int arrow, track, thumb;
  };
  // A track of 9 is shorter than the 12-pixel minimum thumb and gets none. A bar of 20 is split
  // between its two arrows, 10 each, with no track. An inverted or single-value range gets no
  // thumb. A negative page still gets the 12-pixel minimum.
  const Case cases[] = {
      {"TrackShorterThan12", 35, {0, 99, 10, 50, -1}, 13, 9, 0},
      {"TooShortForTwoArrows", 20, {0, 99, 10, 0, -1}, 10, 0, 0},
      {"ZeroLength", 0, {0, 99, 10, 0, -1}, 0, 0, 0},
      {"MaxBelowMin", 200, {50, 10, 5, 20, -1}, 13, 174, 0},
      {"MinEqualsMax", 200, {7, 7, 1, 7, -1}, 13, 174, 0},
      {"NegativePage", 200, {0, 99, -5, 0, -1}, 13, 174, 12},
  };
  for (const Case& c : cases) {
    const ScrollLayout layout = LayoutScrollBar(c.length, 13, c.state, true);
    EXPECT_EQ(layout.arrow, c.arrow) << c.label;
    EXPECT_EQ(layout.track, c.track) << c.label;
    EXPECT_EQ(layout.thumb, c.thumb) << c.label;
    EXPECT_GE(layout.offset, 0) << c.label;
    // In each case the thumb lies wholly within the track.
    EXPECT_LE(layout.offset + layout.thumb, layout.track) << c.label;
  }
}

TEST(ScrollHitTest, PartsAlongTheBar) {
  // length 226, arrows 13, track 200, thumb 20 at offset 90 (13+90 = 103..123)
  const ScrollLayout layout = LayoutScrollBar(226, 13, {100, 199, 10, 145, -1}, false);
  struct Case {
    int along;
    ScrollPart part;
  };
  const Case cases[] = {
      {-1, ScrollPart::None},         {0, ScrollPart::FirstArrow},    {12, ScrollPart::FirstArrow},
      {13, ScrollPart::TrackBefore},  {102, ScrollPart::TrackBefore}, {103, ScrollPart::Thumb},
      {122, ScrollPart::Thumb},       {123, ScrollPart::TrackAfter},  {212, ScrollPart::TrackAfter},
      {213, ScrollPart::SecondArrow}, {225, ScrollPart::SecondArrow}, {226, ScrollPart::None},
  };
  for (const Case& c : cases) {
    // Positions below 0, or at length and beyond, are None. Each span includes its begin and
    // excludes its end, so 103 is Thumb and 123 is TrackAfter.
    EXPECT_EQ(layout.HitTest(c.along), c.part) << c.along;
  }
  int begin = 0, end = 0;
  // PartSpan reports the same half-open span through its two out parameters.
  layout.PartSpan(ScrollPart::Thumb, begin, end);
  EXPECT_EQ(begin, 103);
  EXPECT_EQ(end, 123);
}

TEST(ScrollHitTest, WithoutThumbTheWholeTrackPages) {
  // A track of 35 - 26 = 9 has no thumb, so each point from 13 to 21 lands on a track part.
  const ScrollLayout layout = LayoutScrollBar(35, 13, {0, 99, 10, 50, -1}, false);
  for (int along = 13; along < 22; ++along) {
    EXPECT_NE(layout.HitTest(along), ScrollPart::Thumb) << along;
    EXPECT_NE(layout.HitTest(along), ScrollPart::None) << along;
  }
}

TEST(ScrollDrag, PositionFollowsTheDeltaAndStopsAtTheEnds) {
  const ScrollState state{0, 99, 10, 0, -1};
  const ScrollLayout layout = LayoutScrollBar(226, 13, state, false);  // travel 200 - 20 = 180
  // There are 180 pixels of travel for positions 0..90, so a delta of 90 moves 90 * 90 / 180 = 45
  // positions from the start position 0.
  EXPECT_EQ(DragPosition(layout, state, 0, 90), 45);
  EXPECT_EQ(DragPosition(layout, state, 0, 5000), 90);  // max - page + 1
  EXPECT_EQ(DragPosition(layout, state, 40, -5000), 0);
  const ScrollState offsetRange{100, 199, 10, 100, -1};
  // The travel comes from the layout and the ends come from the state passed in, so the same
  // layout clamps to 100..190 here.
  EXPECT_EQ(DragPosition(layout, offsetRange, 100, 5000), 190);
  EXPECT_EQ(DragPosition(layout, offsetRange, 150, -5000), 100);
  // No room to move: the position stays.
  const ScrollLayout full = LayoutScrollBar(226, 13, {0, 9, 50, 0, -1}, false);
  // The thumb fills the track, so there is no travel and the start position is returned unchanged.
  EXPECT_EQ(DragPosition(full, {0, 9, 50, 0, -1}, 0, 100), 0);
}

TEST(ScrollRepeat, ArrowsStopAtMinAndAtTheEnd) {
  // FirstArrow is at its end when pos equals min. SecondArrow is at its end when pos reaches max -
  // page + 1 = 41. A track part never is.
  EXPECT_TRUE(ArrowAtEnd(ScrollPart::FirstArrow, {5, 50, 10, 5, -1}));
  EXPECT_FALSE(ArrowAtEnd(ScrollPart::FirstArrow, {5, 50, 10, 6, -1}));
  EXPECT_TRUE(ArrowAtEnd(ScrollPart::SecondArrow, {5, 50, 10, 41, -1}));
  EXPECT_FALSE(ArrowAtEnd(ScrollPart::SecondArrow, {5, 50, 10, 40, -1}));
  EXPECT_FALSE(ArrowAtEnd(ScrollPart::TrackAfter, {5, 50, 10, 41, -1}));
}

TEST(ScrollRepeat, EachTickScrollsWaitsOrStops) {
  const ScrollState middle{0, 99, 10, 40, -1};
  const ScrollState atEnd{0, 99, 10, 90, -1};
  const ScrollState atMin{0, 99, 10, 0, -1};
  struct Case {
    ScrollPart pressed;
    ScrollPart under;
    ScrollState state;
    RepeatStep step;
  };
  // When the pressed part is also under the cursor, it scrolls unless its arrow is at its end;
  // FirstArrow at 90 scrolls because only min ends it. When a different part is under the cursor,
  // the step waits, except that a track part stops once the thumb is under it. Pressing None or
  // Thumb stops.
  const Case cases[] = {
      // Held over the pressed part: once more per tick, arrows up to their end.
      {ScrollPart::SecondArrow, ScrollPart::SecondArrow, middle, RepeatStep::Scroll},
      {ScrollPart::SecondArrow, ScrollPart::SecondArrow, atEnd, RepeatStep::Stop},
      {ScrollPart::FirstArrow, ScrollPart::FirstArrow, middle, RepeatStep::Scroll},
      {ScrollPart::FirstArrow, ScrollPart::FirstArrow, atMin, RepeatStep::Stop},
      {ScrollPart::FirstArrow, ScrollPart::FirstArrow, atEnd, RepeatStep::Scroll},
      {ScrollPart::TrackAfter, ScrollPart::TrackAfter, middle, RepeatStep::Scroll},
      {ScrollPart::TrackBefore, ScrollPart::TrackBefore, middle, RepeatStep::Scroll},
      // Off the pressed part: wait, whatever lies under the cursor.
      {ScrollPart::SecondArrow, ScrollPart::None, middle, RepeatStep::Wait},
      {ScrollPart::SecondArrow, ScrollPart::Thumb, middle, RepeatStep::Wait},
      {ScrollPart::SecondArrow, ScrollPart::None, atEnd, RepeatStep::Wait},
      {ScrollPart::TrackAfter, ScrollPart::SecondArrow, middle, RepeatStep::Wait},
      // Paging stops once the thumb has come under the cursor.
      {ScrollPart::TrackAfter, ScrollPart::Thumb, middle, RepeatStep::Stop},
      {ScrollPart::TrackBefore, ScrollPart::Thumb, middle, RepeatStep::Stop},
      // Nothing pressed, or the thumb (dragged, never repeated).
      {ScrollPart::None, ScrollPart::None, middle, RepeatStep::Stop},
      {ScrollPart::Thumb, ScrollPart::Thumb, middle, RepeatStep::Stop},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextRepeatStep(c.pressed, c.under, c.state), c.step)
        << "pressed " << static_cast<int>(c.pressed) << " under " << static_cast<int>(c.under)
        << " pos " << c.state.pos;
  }
}

}  // namespace
}  // namespace mouse::skin
