#include "device/cpi_level.h"

#include <algorithm>

#include "device/value_ranges.h"

namespace mouse {

std::uint8_t ScaleCpiLevel(std::int32_t level, std::int32_t sensitivity) {
  if (level < 0) {
    return static_cast<std::uint8_t>(kHighestSentCpiLevel);
  }
  // In 64 bits, so no level times sensitivity overflows; the whole quotient
  // is limited, so a value past 255 never wraps to a low one.
  const std::int64_t value =
      static_cast<std::int64_t>(level) * kSensitivityRange.Clamp(sensitivity) / 10;
  return static_cast<std::uint8_t>(
      std::clamp<std::int64_t>(value, kLowestSentCpiLevel, kHighestSentCpiLevel));
}

}  // namespace mouse
