#include "option/pages/double_click_positions.h"

#include <algorithm>

namespace mouse::pages {

std::int32_t DoubleClickPosition(std::int32_t milliseconds) {
  // In 64 bits: a stored time near the ends of int32 must not overflow.
  const std::int64_t position = std::int64_t{kDoubleClickSlowestMs} - milliseconds;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(position, kDoubleClickPositionMin, kDoubleClickPositionMax));
}

std::int32_t DoubleClickTimeForPosition(std::int32_t position) {
  return kDoubleClickSlowestMs -
         std::clamp(position, kDoubleClickPositionMin, kDoubleClickPositionMax);
}

}  // namespace mouse::pages
