/*
 * Character and key filters for a numbers-only edit; text is filtered by UTF-16 code unit.
 */
#include "option/skin/numeric_text.h"

#include <algorithm>

namespace mouse::skin {

bool IsNumberCharacter(char16_t c) { return (c >= u'0' && c <= u'9') || c == u',' || c == u'.'; }

bool IsNumbersOnlyText(std::u16string_view text) {
  // An empty text counts as numbers only.
  return std::all_of(text.begin(), text.end(), IsNumberCharacter);
}

std::u16string KeepNumberCharacters(std::u16string_view text) {
  std::u16string kept;
  std::copy_if(text.begin(), text.end(), std::back_inserter(kept), IsNumberCharacter);
  return kept;
}

bool IsNumbersOnlyKey(std::uint32_t virtualKey) {
  // 0x30 to 0x39 are the main-row digit keys, equal to the codes of '0' to '9'; keypad digits have
  // other codes and are refused.
  if (virtualKey >= 0x30 && virtualKey <= 0x39) {
    return true;
  }
  switch (virtualKey) {
    case 0x08:  // Backspace
    case 0x0D:  // Enter
    case 0x23:  // End
    case 0x24:  // Home
    case 0x25:  // Left
    case 0x27:  // Right
    case 0x2E:  // Delete
    case 0xBC:  // comma
    case 0xBE:  // period
      return true;
    default:
      return false;
  }
}

}  // namespace mouse::skin
