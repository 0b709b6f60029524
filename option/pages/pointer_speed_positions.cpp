/*
 * Maps Windows pointer speeds to the eight slider positions and back through two lookup tables,
 * and falls to fixed defaults on out-of-range input.
 */
#include "option/pages/pointer_speed_positions.h"

#include <array>

namespace mouse::pages {

namespace {

// The speed stored for positions 1..8, indexed by position minus 1.
constexpr std::array<std::int32_t, 8> kStored = {1, 3, 6, 9, 12, 15, 18, 20};
// The position of each stored speed 0..20.
constexpr std::array<std::int32_t, 21> kPositions = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4,
                                                     4, 5, 5, 5, 6, 6, 7, 7, 8, 8};
constexpr std::int32_t kUnknownSpeedPosition = 6;
constexpr std::int32_t kUnknownPositionSpeed = 10;

}  // namespace

std::int32_t PointerSpeedPosition(std::int32_t mouseSpeed) {
  if (mouseSpeed < 0 || mouseSpeed >= static_cast<std::int32_t>(kPositions.size())) {
    return kUnknownSpeedPosition;
  }
  // For example, speed 7 reads kPositions[7], which is 3.
  return kPositions[static_cast<std::size_t>(mouseSpeed)];
}

std::int32_t MouseSpeedForPosition(std::int32_t position) {
  if (position < kPointerSpeedPositionMin || position > kPointerSpeedPositionMax) {
    return kUnknownPositionSpeed;
  }
  // Position 3 reads kStored[2] = 6, and speed 6 maps back to position 3.
  return kStored[static_cast<std::size_t>(position - kPointerSpeedPositionMin)];
}

}  // namespace mouse::pages
