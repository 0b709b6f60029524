// The values the mouse accepts for the fields Helper sends, as the protocol
// and Option's pages give them. A block can still hold others: an edited
// profile file or another program writing the shared block. The reports
// never send such a value; they send the nearest end of its range (or, for
// a function code, the slot's default code).
#pragma once

#include <algorithm>
#include <cstdint>

namespace mouse {

struct ValueRange {
  std::int32_t min;
  std::int32_t max;

  constexpr std::uint8_t Clamp(std::int32_t value) const {
    return static_cast<std::uint8_t>(std::clamp(value, min, max));
  }
  constexpr bool Contains(std::int32_t value) const { return value >= min && value <= max; }
};

inline constexpr ValueRange kSensitivityRange{1, 20};
inline constexpr ValueRange kCpiStepRange{0, 4};
inline constexpr ValueRange kPollingRateRange{0, 3};
inline constexpr ValueRange kOtgSpeedRange{2, 255};
// The function codes of a button slot the mouse knows.
inline constexpr ValueRange kFunctionCodeRange{0, 44};

}  // namespace mouse
