/*
 * Maps stored sensitivities 1..20 to eleven slider positions by halving, and maps positions back
 * through a table.
 */
#include "option/pages/sensitivity_positions.h"

#include <array>

namespace mouse::pages {

namespace {

constexpr std::array<std::int32_t, 11> kStored = {1, 3, 5, 7, 8, 10, 12, 14, 16, 18, 20};

}  // namespace

std::int32_t SensitivityPosition(std::int32_t stored) {
  if (stored < 1 || stored > 20) {
    return kSensitivityMiddlePosition;
  }
  // Integer halving: 7 gives 3 + 1 = 4, and position 4 stores kStored[3] = 7.
  return stored / 2 + 1;
}

std::int32_t SensitivityForPosition(std::int32_t position) {
  if (position < kSensitivityPositionMin || position > kSensitivityPositionMax) {
    return kSensitivityMiddleValue;
  }
  return kStored[static_cast<std::size_t>(position - kSensitivityPositionMin)];
}

}  // namespace mouse::pages
