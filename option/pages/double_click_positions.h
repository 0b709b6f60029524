// The double-click slider of the system page: positions 0..700 for the
// double-click times 900..200 ms (slow on the left, fast on the right).
// Portable: no Windows header.
#pragma once

#include <cstdint>

namespace mouse::pages {

inline constexpr std::int32_t kDoubleClickPositionMin = 0;
inline constexpr std::int32_t kDoubleClickPositionMax = 700;
inline constexpr std::int32_t kDoubleClickSlowestMs = 900;

// Position of a stored double-click time: 900 - time, kept on the slider.
// A time above 900 ms (slower than the slider offers) shows at the slow
// end, a time below 200 ms at the fast end.
std::int32_t DoubleClickPosition(std::int32_t milliseconds);

// The double-click time a position stores: 900 - position, the position
// first kept within 0..700 (so always 200..900 ms).
std::int32_t DoubleClickTimeForPosition(std::int32_t position);

}  // namespace mouse::pages
