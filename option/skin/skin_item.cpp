#include "option/skin/skin_item.h"

#include <algorithm>
#include <cstdint>

namespace mouse::skin {

namespace {

bool IsBlank(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u00A0' || c == u'\u3000';
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

// The first capacity - 1 characters at most; a surrogate pair that would
// not fit whole is left out.
std::u16string_view Cut(std::u16string_view text, std::size_t capacity) {
  std::size_t count = std::min(text.size(), capacity - 1);
  if (count < text.size() && count > 0 && IsHighSurrogate(text[count - 1])) {
    --count;
  }
  return text.substr(0, count);
}

template <std::size_t N>
void CopyTo(char16_t (&field)[N], std::u16string_view text) {
  const std::u16string_view cut = Cut(text, N);
  std::copy(cut.begin(), cut.end(), field);
  field[cut.size()] = u'\0';
}

// One "%d" conversion at `pos`: blanks, an optional sign, digits. Nothing
// read (no digit) ends the scan. The value saturates instead of wrapping.
bool ScanInt(std::u16string_view text, std::size_t& pos, std::int64_t& value) {
  std::size_t i = pos;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  const std::size_t digitsStart = i;
  std::int64_t magnitude = 0;
  constexpr std::int64_t kLimit = std::int64_t{1} << 40;  // far beyond any coordinate
  while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
    magnitude = std::min(magnitude * 10 + (text[i] - u'0'), kLimit);
    ++i;
  }
  if (i == digitsStart) {
    return false;
  }
  value = negative ? -magnitude : magnitude;
  pos = i;
  return true;
}

std::int32_t ClampCoordinate(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, kSkinCoordinateMax));
}

std::u16string_view TrimEnd(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::u16string_view Trim(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return TrimEnd(text);
}

}  // namespace

SkinItem ParseSkinItem(std::u16string_view value) {
  SkinItem item;
  // A value ends at a NUL character, as a string read into a buffer does.
  value = value.substr(0, value.find(u'\0'));
  std::u16string_view remainder = value;
  if (const std::size_t comma = value.find(u','); comma != std::u16string_view::npos) {
    CopyTo(item.name, value.substr(0, comma));
    remainder = value.substr(comma + 1);
  }

  std::int64_t numbers[4] = {0, 0, 0, 0};
  std::size_t pos = 0;
  for (int n = 0; n < 4; ++n) {
    if (n > 0) {
      if (pos >= remainder.size() || remainder[pos] != u',') break;
      ++pos;
    }
    if (!ScanInt(remainder, pos, numbers[n])) break;
  }
  const std::int32_t x = ClampCoordinate(numbers[0]);
  const std::int32_t y = ClampCoordinate(numbers[1]);
  // A negative size is an empty rectangle; a size beyond the coordinate
  // range stops at its end.
  item.rect.left = x;
  item.rect.top = y;
  item.rect.right = ClampCoordinate(x + std::max<std::int64_t>(numbers[2], 0));
  item.rect.bottom = ClampCoordinate(y + std::max<std::int64_t>(numbers[3], 0));

  const std::size_t lastComma = remainder.rfind(u',');
  const std::u16string_view text =
      lastComma == std::u16string_view::npos ? remainder : remainder.substr(lastComma + 1);
  // Trimmed, cut to the field, and trimmed again where the cut ends on a blank.
  CopyTo(item.text, TrimEnd(Cut(Trim(text), SkinItem::kTextCapacity)));
  return item;
}

}  // namespace mouse::skin
