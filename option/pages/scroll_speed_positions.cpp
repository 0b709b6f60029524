/*
 * Converts ScrollWheelSpeed to a slider position and picks the speed to store when one-screen
 * scrolling ends.
 */
#include "option/pages/scroll_speed_positions.h"

#include <algorithm>

#include "settings/pointer_settings.h"

namespace mouse::pages {

std::int32_t ScrollSpeedPosition(std::int32_t scrollWheelSpeed) {
  return std::clamp(WheelLinesOf(scrollWheelSpeed), kScrollSpeedPositionMin,
                    kScrollSpeedPositionMax);
}

std::int32_t ScrollSpeedWithoutOneScreen(std::int32_t stored, std::int32_t sliderPosition) {
  if (stored >= 1) {
    return stored;
  }
  // Below 1, the slider's position stands in: stored 0 with the slider at 5 gives 5.
  return std::clamp(sliderPosition, kScrollSpeedPositionMin, kScrollSpeedPositionMax);
}

}  // namespace mouse::pages
