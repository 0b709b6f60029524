// The value tables of the performance and system pages in both directions:
// what a stored value shows and what a slider position stores, with the
// values an edited profile file can hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>

#include "option/pages/cpi_text.h"
#include "option/pages/double_click_positions.h"
#include "option/pages/pointer_speed_positions.h"
#include "option/pages/scroll_speed_positions.h"
#include "option/pages/sensitivity_positions.h"

namespace mouse::pages {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(CpiText, LevelsAsTheMouseRunsThemRoundedToHundreds) {
  struct Case {
    std::int32_t level;
    const char16_t* text;
  };
  const Case cases[] = {
      {4, u"400"},
      {5, u"500"},
      {6, u"500"},  // 540 rounds down
      {7, u"600"},
      {8, u"700"},
      {9, u"800"},
      {18, u"1600"},
      {27, u"2400"},
      {55, u"5000"},  // 4950 rounds up
      {56, u"5000"},
      // Above 56 the mouse is sent 56: the text says what it runs.
      {57, u"5000"},
      {60, u"5000"},
      {63, u"5000"},
      {kMax, u"5000"},
      // Below the slider the mouse is sent at least level 1...
      {3, u"300"},
      {1, u"100"},
      {0, u"100"},
      // ...and a negative level (a missing one reads -1) as the highest.
      {-1, u"5000"},
      {-7, u"5000"},
      {kMin, u"5000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CpiText(c.level), c.text) << c.level;
  }
}

TEST(CpiText, EverySliderValueRoundsToTheNearestHundred) {
  for (std::int32_t level = kCpiSliderMin; level <= kCpiSliderMax; ++level) {
    const std::int32_t cpi = CpiOfLevel(level);
    EXPECT_EQ(cpi % 100, 0) << level;
    EXPECT_LE(std::abs(cpi - level * 90), 50) << level;
    if (level > kCpiSliderMin) {
      EXPECT_GE(cpi, CpiOfLevel(level - 1)) << "never falls as the slider rises: " << level;
    }
  }
}

TEST(SensitivityPositions, StoredValueToPosition) {
  struct Case {
    std::int32_t stored;
    std::int32_t position;
  };
  const Case cases[] = {
      {1, 1},
      {2, 2},
      {3, 2},
      {8, 5},
      {9, 5},
      {10, 6},
      {11, 6},
      {18, 10},
      {19, 10},
      {20, 11},
      // Outside 1..20 (an edited file): the middle, until the user moves it.
      {0, 6},
      {21, 6},
      {25, 6},
      {-1, 6},
      {kMin, 6},
      {kMax, 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SensitivityPosition(c.stored), c.position) << c.stored;
  }
}

TEST(SensitivityPositions, PositionToStoredValue) {
  const std::int32_t stored[] = {1, 3, 5, 7, 8, 10, 12, 14, 16, 18, 20};
  for (std::int32_t p = kSensitivityPositionMin; p <= kSensitivityPositionMax; ++p) {
    EXPECT_EQ(SensitivityForPosition(p), stored[p - 1]) << p;
  }
  for (const std::int32_t p : {0, 12, -1, kMin, kMax}) {
    EXPECT_EQ(SensitivityForPosition(p), 10) << p;
  }
}

TEST(SensitivityPositions, APositionsValueShowsThatPositionAgain) {
  for (std::int32_t p = kSensitivityPositionMin; p <= kSensitivityPositionMax; ++p) {
    EXPECT_EQ(SensitivityPosition(SensitivityForPosition(p)), p) << p;
  }
  // Stored 10 shows 6; moving to 5 stores 8; back at 6 stores 10 again.
  EXPECT_EQ(SensitivityPosition(10), 6);
  EXPECT_EQ(SensitivityForPosition(5), 8);
  EXPECT_EQ(SensitivityForPosition(6), 10);
}

TEST(PointerSpeedPositions, StoredSpeedToPosition) {
  struct Case {
    std::int32_t speed;
    std::int32_t position;
  };
  const Case cases[] = {
      {0, 1},  {1, 1},  {2, 1},  {3, 2},  {5, 2},    {6, 3},    {8, 3},  {9, 4},
      {10, 4}, {11, 4}, {12, 5}, {14, 5}, {15, 6},   {16, 6},   {17, 7}, {18, 7},
      {19, 8}, {20, 8}, {21, 6}, {-1, 6}, {kMin, 6}, {kMax, 6},  // anything else: 6
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PointerSpeedPosition(c.speed), c.position) << c.speed;
  }
}

TEST(PointerSpeedPositions, PositionToStoredSpeed) {
  const std::int32_t stored[] = {1, 3, 6, 9, 12, 15, 18, 20};
  for (std::int32_t p = kPointerSpeedPositionMin; p <= kPointerSpeedPositionMax; ++p) {
    EXPECT_EQ(MouseSpeedForPosition(p), stored[p - 1]) << p;
    EXPECT_EQ(PointerSpeedPosition(MouseSpeedForPosition(p)), p) << p;
  }
  for (const std::int32_t p : {0, 9, -3, kMin, kMax}) {
    EXPECT_EQ(MouseSpeedForPosition(p), 10) << p;
  }
  // The default speed 10 shows position 4; position 4 stores 9.
  EXPECT_EQ(PointerSpeedPosition(10), 4);
  EXPECT_EQ(MouseSpeedForPosition(4), 9);
}

TEST(ScrollSpeedPositions, StoredSpeedToPosition) {
  struct Case {
    std::int32_t speed;
    std::int32_t position;
  };
  const Case cases[] = {
      {1, 1},
      {3, 3},
      {8, 8},
      {9, 8},
      {kMax, 8},  // more lines than the slider offers: its end
      // No number of lines (read back from one screen at a time, or an
      // edited file): the default 3 lines the wheel scrolls then.
      {0, 3},
      {-1, 3},
      {kMin, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScrollSpeedPosition(c.speed), c.position) << c.speed;
  }
}

TEST(ScrollSpeedPositions, SwitchingOneScreenOffKeepsALineCountElseTakesTheSlider) {
  struct Case {
    std::int32_t stored, slider, speed;
  };
  const Case cases[] = {
      {5, 2, 5}, {20, 8, 20},                // a number of lines stays
      {0, 3, 3}, {0, 7, 7},   {kMin, 1, 1},  // else what the slider shows
      {0, 0, 1}, {-4, 99, 8},                // a slider position is 1..8
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScrollSpeedWithoutOneScreen(c.stored, c.slider), c.speed)
        << c.stored << " / " << c.slider;
  }
}

TEST(DoubleClickPositions, StoredTimeToPosition) {
  struct Case {
    std::int32_t milliseconds;
    std::int32_t position;
  };
  const Case cases[] = {
      {900, 0},
      {500, 400},
      {200, 700},
      {899, 1},
      {201, 699},
      // Slower than the slider offers: the slow end, not the fast one.
      {901, 0},
      {1000, 0},
      {5000, 0},
      {kMax, 0},
      // Faster than it offers: the fast end.
      {199, 700},
      {0, 700},
      {-100, 700},
      {kMin, 700},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DoubleClickPosition(c.milliseconds), c.position) << c.milliseconds;
  }
}

TEST(DoubleClickPositions, PositionToStoredTime) {
  struct Case {
    std::int32_t position;
    std::int32_t milliseconds;
  };
  const Case cases[] = {
      {0, 900},  {400, 500},  {700, 200}, {350, 550},
      {-1, 900}, {kMin, 900}, {701, 200}, {kMax, 200},  // kept on the slider
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DoubleClickTimeForPosition(c.position), c.milliseconds) << c.position;
  }
  for (std::int32_t p = kDoubleClickPositionMin; p <= kDoubleClickPositionMax; p += 7) {
    EXPECT_EQ(DoubleClickPosition(DoubleClickTimeForPosition(p)), p) << p;
  }
}

}  // namespace
}  // namespace mouse::pages
