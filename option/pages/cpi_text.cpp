#include "option/pages/cpi_text.h"

#include <algorithm>

namespace mouse::pages {

std::int32_t CpiOfLevel(std::int32_t level) {
  const std::int32_t sent = std::clamp(level, kCpiLevelSentMin, kCpiLevelSentMax);
  return (sent * 90 + 50) / 100 * 100;
}

std::u16string CpiText(std::int32_t level) {
  const std::string digits = std::to_string(CpiOfLevel(level));
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace mouse::pages
