// The pointer speed slider of the system page: eight positions for the
// Windows pointer speeds 1..20 ("MouseSensitivity"). Portable: no Windows
// header.
#pragma once

#include <cstdint>

namespace mouse::pages {

inline constexpr std::int32_t kPointerSpeedPositionMin = 1;
inline constexpr std::int32_t kPointerSpeedPositionMax = 8;

// Position of a stored pointer speed: 0..2 -> 1, 3..5 -> 2, 6..8 -> 3,
// 9..11 -> 4, 12..14 -> 5, 15..16 -> 6, 17..18 -> 7, 19..20 -> 8; any other
// value (negative, above 20) -> 6.
std::int32_t PointerSpeedPosition(std::int32_t mouseSpeed);

// The pointer speed a position stores: 1, 3, 6, 9, 12, 15, 18, 20 for
// positions 1..8; 10 for any other position.
std::int32_t MouseSpeedForPosition(std::int32_t position);

}  // namespace mouse::pages
