// The double-click time the system page sets at once and what leaving
// without applying puts back.
#include "option/pages/immediate_double_click.h"

#include <gtest/gtest.h>

#include <optional>

namespace mouse::pages {
namespace {

// The system's time, as the page sets and reads it.
struct System {
  ImmediateDoubleClick page;
  int time;

  explicit System(int start) : page(start), time(start) {}
  void SetFromSlider(int milliseconds) {
    page.Set(milliseconds, time);
    time = milliseconds;
  }
  void Leave() {
    if (const auto restore = page.ToRestore(time)) {
      time = *restore;
      page.Restored();
    }
  }
};

TEST(ImmediateDoubleClick, LeavingPutsBackTheTimeOptionOpenedWith) {
  System system(500);
  EXPECT_EQ(system.page.ToRestore(500), std::nullopt) << "nothing changed";
  system.SetFromSlider(900);
  system.SetFromSlider(650);  // the slider moved on
  EXPECT_EQ(system.page.ToRestore(650), 500);
  system.Leave();
  EXPECT_EQ(system.time, 500);
  EXPECT_EQ(system.page.ToRestore(500), std::nullopt) << "once put back, nothing more to do";
}

TEST(ImmediateDoubleClick, AnApplyOfTheTimeInEffectSettlesIt) {
  System system(500);
  system.SetFromSlider(900);
  system.page.Applied(900, system.time);
  EXPECT_EQ(system.page.ToRestore(900), std::nullopt) << "the applied time stays";
  system.SetFromSlider(300);
  EXPECT_EQ(system.page.ToRestore(300), 900) << "back to the last apply, not to the start";
}

// The slider changed profile A's time, then profile B became current and
// was applied.
TEST(ImmediateDoubleClick, AnApplyOfAnotherProfilesTimeSettlesNothingByItself) {
  // Without Helper no one puts B's 420 into effect: leaving puts back the
  // time from before the page changed it.
  System alone(500);
  alone.SetFromSlider(800);
  alone.page.Applied(420, alone.time);
  alone.Leave();
  EXPECT_EQ(alone.time, 500);

  // With Helper, B's time takes effect: leaving keeps it, and the slider
  // moved after that goes back to it.
  System helper(500);
  helper.SetFromSlider(800);
  helper.page.Applied(420, helper.time);
  helper.time = 420;  // Helper applied the profile
  EXPECT_EQ(helper.page.ToRestore(420), std::nullopt);
  helper.SetFromSlider(250);
  helper.Leave();
  EXPECT_EQ(helper.time, 420);
  // Helper answered before the page asked: the apply settles B's time.
  System quick(500);
  quick.SetFromSlider(800);
  quick.time = 420;
  quick.page.Applied(420, quick.time);
  EXPECT_EQ(quick.page.Settled(), 420);
}

TEST(ImmediateDoubleClick, NothingToPutBackWhenTheSliderEndedAtTheSettledTime) {
  System system(500);
  system.SetFromSlider(700);
  system.SetFromSlider(500);
  EXPECT_EQ(system.page.ToRestore(500), std::nullopt);
}

TEST(ImmediateDoubleClick, ATimeSomeoneElseSetSinceIsLeftAloneAndBecomesTheOneToGoBackTo) {
  // Helper applied another profile's pointer settings after the slider
  // moved: that time belongs to the profile now in effect.
  System system(500);
  system.SetFromSlider(800);
  system.time = 350;
  EXPECT_EQ(system.page.ToRestore(350), std::nullopt);
  system.SetFromSlider(600);
  system.Leave();
  EXPECT_EQ(system.time, 350);
}

}  // namespace
}  // namespace mouse::pages
