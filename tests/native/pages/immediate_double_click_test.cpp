// The double-click time the system page sets at once and what leaving
// without applying puts back.
#include "option/pages/immediate_double_click.h"

#include <gtest/gtest.h>

#include <optional>

namespace mouse::pages {
namespace {

TEST(ImmediateDoubleClick, LeavingPutsBackTheTimeOptionOpenedWith) {
  ImmediateDoubleClick time(500);
  EXPECT_EQ(time.ToRestore(500), std::nullopt) << "nothing changed";
  time.Set(900);
  time.Set(650);  // the slider moved on
  EXPECT_EQ(time.ToRestore(650), 500);
  time.Restored();
  EXPECT_EQ(time.ToRestore(500), std::nullopt) << "once put back, nothing more to do";
}

TEST(ImmediateDoubleClick, AnApplySettlesTheTime) {
  ImmediateDoubleClick time(500);
  time.Set(900);
  time.Applied(900);
  EXPECT_EQ(time.ToRestore(900), std::nullopt) << "the applied time stays";
  time.Set(300);
  EXPECT_EQ(time.ToRestore(300), 900) << "back to the last apply, not to the start";
  // An apply settles the profile's time, which need not be the slider's
  // last one (another profile became current before the apply).
  time.Applied(420);
  EXPECT_EQ(time.Settled(), 420);
  EXPECT_EQ(time.ToRestore(300), std::nullopt);
}

TEST(ImmediateDoubleClick, NothingToPutBackWhenTheSliderEndedAtTheSettledTime) {
  ImmediateDoubleClick time(500);
  time.Set(700);
  time.Set(500);
  EXPECT_EQ(time.ToRestore(500), std::nullopt);
}

TEST(ImmediateDoubleClick, ATimeSomeoneElseSetSinceIsLeftAlone) {
  // Helper applied another profile's pointer settings after the slider
  // moved: that time belongs to the profile now in effect.
  ImmediateDoubleClick time(500);
  time.Set(800);
  EXPECT_EQ(time.ToRestore(350), std::nullopt);
}

}  // namespace
}  // namespace mouse::pages
