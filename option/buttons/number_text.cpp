/*
 * Parses numbers typed into the count and delay boxes, saturating the digits at 2^40 and then
 * clamping to the given range. For example, "  -5x" with range 1..100 gives 1, corrected.
 */
#include "option/buttons/number_text.h"

#include <algorithm>
#include <cstdint>

#include "settings/text_case.h"

namespace mouse {

BoundedNumber ParseBoundedNumber(std::u16string_view text, int low, int high) {
  std::size_t i = 0;
  while (i < text.size() && IsWhiteSpace(text[i])) {
    ++i;
  }
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
    negative = text[i] == u'-';
    ++i;
  }
  // Saturates well above any bound an int can hold.
  constexpr std::int64_t kCeiling = std::int64_t{1} << 40;
  std::int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    magnitude = std::min(magnitude * 10 + (text[i] - u'0'), kCeiling);
  }
  const std::int64_t typed = negative ? -magnitude : magnitude;
  const std::int64_t value = std::clamp<std::int64_t>(typed, low, high);
  return {static_cast<int>(value), value != typed};
}

}  // namespace mouse
