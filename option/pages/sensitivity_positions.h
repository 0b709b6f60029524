// The sensitivity sliders of the speed page: eleven positions for the
// stored sensitivities 1..20 of each axis. Portable: no Windows header.
#pragma once

#include <cstdint>

namespace mouse::pages {

inline constexpr std::int32_t kSensitivityPositionMin = 1;
inline constexpr std::int32_t kSensitivityPositionMax = 11;
// The position shown for a stored value outside 1..20, and the value
// stored for a position outside 1..11.
inline constexpr std::int32_t kSensitivityMiddlePosition = 6;
inline constexpr std::int32_t kSensitivityMiddleValue = 10;

// Position of a stored sensitivity: s / 2 + 1 for 1..20 (1 -> 1, 2 and 3
// -> 2, ..., 20 -> 11); the middle position for anything else (an edited
// profile file), which is only changed when the user moves the slider.
std::int32_t SensitivityPosition(std::int32_t stored);

// The sensitivity a position stores: 1, 3, 5, 7, 8, 10, 12, 14, 16, 18, 20
// for positions 1..11; 10 for any other position.
std::int32_t SensitivityForPosition(std::int32_t position);

}  // namespace mouse::pages
