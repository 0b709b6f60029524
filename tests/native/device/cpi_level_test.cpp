/*
 * Checks ScaleCpiLevel, which turns a stored CPI level and a sensitivity into the byte sent to the
 * mouse. It computes level × sensitivity / 10, truncates it and limits it to 1..56, first moving
 * the sensitivity into 1..20. Zero gives the lowest sent level and any negative level the highest,
 * and CpiLevelAsRun gives the same result as sensitivity 10.
 */
#include "device/cpi_level.h"

#include <gtest/gtest.h>

#include <limits>

namespace mouse {
namespace {

// kMax × 20 does not fit in 32 bits, yet the result must still be 56 and not a wrapped value.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(CpiLevel, LevelsAreScaledBySensitivityTruncatedAndLimitedToOneTo56) {
  struct Case {
    std::int32_t level;
    std::int32_t sensitivity;
    std::uint8_t sent;
  };
  // 63 × 1 / 10 = 6.3 truncates to 6; 5 × 1 / 10 = 0.5 truncates to 0 and is raised to 1; 19 × 5 /
  // 10 = 9.5 gives 9; sensitivity 99 counts as 20, so 20 × 20 / 10 = 40.
  const Case cases[] = {
      {63, 10, 56},
      {63, 1, 6},
      {5, 1, 1},
      {9, 10, 9},
      {56, 10, 56},
      {57, 10, 56},
      {19, 5, 9},
      {40, 20, 56},
      {28, 20, 56},
      {27, 20, 54},
      // Values past 255 are still the highest level, never a wrapped low one.
      {128, 20, 56},
      {300, 10, 56},
      {kMax, 20, 56},
      // Sensitivities outside 1..20 count as the nearest end.
      {30, 0, 3},
      {30, -7, 3},
      {30, 21, 56},
      {20, 99, 40},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleCpiLevel(c.level, c.sensitivity), c.sent) << c.level << " x " << c.sensitivity;
  }
}

TEST(CpiLevel, ANegativeLevelIsTheHighestAndZeroTheLowestAtEverySensitivity) {
  for (std::int32_t sensitivity = 1; sensitivity <= 20; ++sensitivity) {
    for (const std::int32_t level : {-1, -5, -9, -10, -11, -255, -256, kMin}) {
      EXPECT_EQ(ScaleCpiLevel(level, sensitivity), kHighestSentCpiLevel)
          << level << " x " << sensitivity;
    }
    EXPECT_EQ(ScaleCpiLevel(0, sensitivity), kLowestSentCpiLevel) << sensitivity;
  }
}

TEST(CpiLevel, AsRunIsTheLevelAtSensitivity10) {
  // The levels span both integer extremes, the negative ones, zero and the values on either side
  // of 56 and 255.
  for (const std::int32_t level : {kMin, -1, 0, 1, 4, 33, 56, 57, 255, 256, kMax}) {
    EXPECT_EQ(CpiLevelAsRun(level), ScaleCpiLevel(level, 10)) << level;
  }
  EXPECT_EQ(CpiLevelAsRun(33), 33);
}

}  // namespace
}  // namespace mouse
