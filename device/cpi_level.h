// The value the mouse runs for a CPI level: the one rule that the report
// sending the levels and Option's level rows (which show it as CPI) share.
// Portable: no Windows header.
#pragma once

#include <cstdint>

namespace mouse {

// The levels the mouse is sent; whatever a block holds goes as one of these.
inline constexpr std::int32_t kLowestSentCpiLevel = 1;
inline constexpr std::int32_t kHighestSentCpiLevel = 56;
// The sensitivity at which a level is sent as it is.
inline constexpr std::int32_t kUnscaledSensitivity = 10;

// CPI level `level` as the mouse is sent it at `sensitivity` (limited to
// 1..20): level × sensitivity ÷ 10, truncated, limited to 1..56, so 0 and
// a quotient truncated to 0 go as the lowest level and anything past 56
// (past 255 too) as the highest. A negative level (a missing one reads -1)
// goes as the highest level at every sensitivity.
std::uint8_t ScaleCpiLevel(std::int32_t level, std::int32_t sensitivity);

// The level the mouse runs for `level` as it is set (at sensitivity 10).
inline std::uint8_t CpiLevelAsRun(std::int32_t level) {
  return ScaleCpiLevel(level, kUnscaledSensitivity);
}

}  // namespace mouse
