// Numbers typed into the count and delay boxes. Pasted text can hold any
// number of digits: the value saturates instead of wrapping around.
#pragma once

#include <string_view>

namespace mouse {

struct BoundedNumber {
  int value;       // within low..high
  bool corrected;  // the typed number lay outside low..high
};

// Leading white space skipped, an optional sign, then the decimal digits up
// to the first other character (none gives 0); the result brought within
// low..high.
BoundedNumber ParseBoundedNumber(std::u16string_view text, int low, int high);

}  // namespace mouse
