/*
 * Turns a stored CPI level into the CPI the mouse runs and that CPI as decimal text.
 */
#include "option/pages/cpi_text.h"

#include "device/cpi_level.h"

namespace mouse::pages {

std::int32_t CpiOfLevel(std::int32_t level) {
  const std::int32_t run = CpiLevelAsRun(level);
  // For example, a run of 8 gives 720 + 50 = 770, then 770 / 100 = 7, then 7 * 100 = 700.
  return (run * 90 + 50) / 100 * 100;
}

std::u16string CpiText(std::int32_t level) {
  const std::string digits = std::to_string(CpiOfLevel(level));
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace mouse::pages
