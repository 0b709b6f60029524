/*
 * Turns a skin's tooltip field into the text to show: "#N" is looked up as text N of a TextSource,
 * and any other text is returned unchanged.
 */
#include "option/skin/tip_text.h"

namespace mouse::skin {

namespace {

// The string tables number their texts 0..65535.
constexpr int kLargestTextNumber = 65535;
constexpr std::size_t kMostDigits = 5;

}  // namespace

std::optional<int> TipTextNumber(std::u16string_view skinText) {
  // A length of 2..6 allows one to five digits, so the number never exceeds 99999 and cannot
  // overflow an int.
  if (skinText.size() < 2 || skinText.size() > 1 + kMostDigits || skinText.front() != u'#') {
    return std::nullopt;
  }
  int number = 0;
  for (const char16_t c : skinText.substr(1)) {
    if (c < u'0' || c > u'9') {
      return std::nullopt;
    }
    number = number * 10 + (c - u'0');
  }
  // "#0" and "#70000" are refused; leading zeros are accepted, so "#007" gives 7.
  if (number < 1 || number > kLargestTextNumber) {
    return std::nullopt;
  }
  return number;
}

std::u16string TipText(std::u16string_view skinText, const TextSource& texts) {
  if (const std::optional<int> number = TipTextNumber(skinText)) {
    return texts.Text(*number);
  }
  return std::u16string(skinText);
}

}  // namespace mouse::skin
