// The text a CPI level row shows beside its slider: the level the mouse
// runs for the stored one (slider units, 90 CPI each) as CPI, rounded to
// hundreds. Portable: no Windows header.
#pragma once

#include <cstdint>
#include <string>

namespace mouse::pages {

// The slider of a CPI level row.
inline constexpr std::int32_t kCpiSliderMin = 4;
inline constexpr std::int32_t kCpiSliderMax = 56;

// The CPI of a stored level as the mouse will run it: the level the mouse
// is sent for it (the rule of the report that sends it), times 90, rounded
// to the nearest hundred (4 -> 400, 8 -> 700, 56 -> 5000; 60 and 63 ->
// 5000 as well, since the mouse runs them at 56, and so does a negative
// level; 0 -> 100).
std::int32_t CpiOfLevel(std::int32_t level);

// CpiOfLevel as decimal text ("5000").
std::u16string CpiText(std::int32_t level);

}  // namespace mouse::pages
