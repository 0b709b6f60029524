/*
 * Checks how PhaseClock splits elapsed ticks among startup phases. Start opens the first phase at
 * a given time. Each Enter charges the stretch since the last mark to the running phase, switches
 * to the phase it is given and returns the phase it left, so a caller can re-enter that one later.
 * Stop closes the last stretch. The last test checks that every phase name and count name is
 * distinct and none is "?".
 */
#include "option/skin/startup_phases.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace mouse::skin {
namespace {

TEST(PhaseClock, ChargesEachStretchToTheRunningPhaseAndResumesTheOuterOne) {
  PhaseClock clock;
  clock.Start(StartupPhase::kApplication, 100);
  // A page builds from 110; a picture is decoded inside it from 130 to 170.
  const StartupPhase outer = clock.Enter(StartupPhase::kPages, 110);
  EXPECT_EQ(outer, StartupPhase::kApplication);
  const StartupPhase page = clock.Enter(StartupPhase::kPictures, 130);
  EXPECT_EQ(page, StartupPhase::kPages);
  clock.Enter(page, 170);
  clock.Enter(outer, 180);
  clock.Stop(200);

  // Trace: Application runs 100..110 and 180..200, Pages 110..130 and 170..180, Pictures 130..170.
  EXPECT_EQ(clock.Ticks(StartupPhase::kApplication), 10 + 20);
  EXPECT_EQ(clock.Ticks(StartupPhase::kPages), 20 + 10);
  EXPECT_EQ(clock.Ticks(StartupPhase::kPictures), 40);
  EXPECT_EQ(clock.Total(), 100) << "every tick once, none twice";
  EXPECT_FALSE(clock.Running());
}

TEST(PhaseClock, CountsNothingBeforeItsStartOrAfterItsStop) {
  PhaseClock clock;
  EXPECT_EQ(clock.Enter(StartupPhase::kPaint, 50), StartupPhase::kApplication);
  EXPECT_EQ(clock.Total(), 0);

  clock.Start(StartupPhase::kShow, 100);
  clock.Stop(150);
  // After Stop, Enter neither restarts the clock nor charges any phase, so the second Stop adds
  // nothing.
  clock.Enter(StartupPhase::kPictures, 300);
  clock.Enter(StartupPhase::kShow, 400);
  clock.Stop(500);
  EXPECT_EQ(clock.Ticks(StartupPhase::kShow), 50);
  EXPECT_EQ(clock.Ticks(StartupPhase::kPictures), 0);
}

TEST(PhaseClock, AClockThatGoesBackwardsChargesNothing) {
  PhaseClock clock;
  clock.Start(StartupPhase::kApplication, 1000);
  // The mark stays at 1000 instead of going back to 900, so Fonts is charged 1100 - 1000 = 100.
  clock.Enter(StartupPhase::kFonts, 900);
  clock.Enter(StartupPhase::kApplication, 1100);
  EXPECT_EQ(clock.Ticks(StartupPhase::kApplication), 0);
  EXPECT_EQ(clock.Ticks(StartupPhase::kFonts), 100);
}

TEST(StartupPhases, EveryPhaseAndCountHasItsOwnName) {
  std::set<std::string> names;
  for (int i = 0; i < kStartupPhaseCount; ++i) {
    names.insert(std::string(StartupPhaseName(static_cast<StartupPhase>(i))));
  }
  for (int i = 0; i < kStartupCountCount; ++i) {
    names.insert(std::string(StartupCountName(static_cast<StartupCount>(i))));
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kStartupPhaseCount + kStartupCountCount));
  EXPECT_EQ(names.count("?"), 0u);
}

}  // namespace
}  // namespace mouse::skin
