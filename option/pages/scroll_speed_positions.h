// The scroll speed slider of the system page: positions 1..8, the lines a
// wheel notch scrolls. Portable: no Windows header.
#pragma once

#include <cstdint>

namespace mouse::pages {

inline constexpr std::int32_t kScrollSpeedPositionMin = 1;
inline constexpr std::int32_t kScrollSpeedPositionMax = 8;

// Position of a stored ScrollWheelSpeed: the lines a notch scrolls, kept
// on the slider. A speed below 1 (what a profile holds after one screen at
// a time was read back) shows the lines it scrolls, the default 3.
std::int32_t ScrollSpeedPosition(std::int32_t scrollWheelSpeed);

// The ScrollWheelSpeed once one screen at a time is switched off: the
// stored speed when it is a number of lines, else the slider's position,
// so the wheel scrolls what the page shows.
std::int32_t ScrollSpeedWithoutOneScreen(std::int32_t stored, std::int32_t sliderPosition);

}  // namespace mouse::pages
