/*
 * Checks ParseBoundedNumber, which reads a typed decimal number, limits it to low..high and
 * reports through corrected whether the typed value had to be replaced. Leading spaces, leading
 * zeros and a plus sign are accepted, and digits end at the first other character. Text without
 * digits, or with a minus sign, yields low, and values too large for any integer still saturate at
 * high.
 */
#include "option/buttons/number_text.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/text_encoding.h"

namespace mouse {
namespace {

TEST(NumberText, TypedNumbersSaturateWithinTheirBounds) {
  struct Case {
    std::u16string text;
    int low, high;
    int value;
    bool corrected;
  };
  // "12ab" keeps 12 without counting as corrected, "0" and "-5" are raised to 1, and "256" is cut
  // to 255 with corrected set.
  const Case cases[] = {
      {u"7", 1, 255, 7, false},
      {u"  42", 1, 255, 42, false},
      {u"007", 1, 255, 7, false},
      {u"0", 1, 255, 1, true},
      {u"999", 1, 255, 255, true},
      {u"256", 1, 255, 255, true},
      {u"", 1, 255, 1, true},
      {u"abc", 1, 255, 1, true},
      {u"12ab", 1, 255, 12, false},
      {u"-5", 1, 255, 1, true},
      {u"+9", 1, 255, 9, false},
      // Far beyond any integer: saturates instead of wrapping to a small or
      // negative number.
      {u"4294967297", 1, 255, 255, true},
      {u"99999999999999999999999999999", 1, 65535, 65535, true},
      {u"2500", 1, 65535, 2500, false},
      {u"65536", 1, 65535, 65535, true},
  };
  for (const Case& c : cases) {
    const BoundedNumber result = ParseBoundedNumber(c.text, c.low, c.high);
    EXPECT_EQ(result.value, c.value) << ToUtf8(c.text);
    EXPECT_EQ(result.corrected, c.corrected) << ToUtf8(c.text);
  }
}

}  // namespace
}  // namespace mouse
