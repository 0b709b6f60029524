// The numbers-only mode of the skinned edit box: which keys reach the edit,
// and how a text with other characters (a paste) is rebuilt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mouse::skin {

// The characters a numbers-only edit keeps: digits, comma and period.
bool IsNumberCharacter(char16_t c);
bool IsNumbersOnlyText(std::u16string_view text);
// The number characters of `text`, in order ("12a,3" gives "12,3").
std::u16string KeepNumberCharacters(std::u16string_view text);

// Whether a key-down of this virtual key may reach a numbers-only edit: the
// digits of the main keyboard row, Backspace, Enter, End, Home, Left, Right,
// Delete, comma and period. Numeric keypad keys and letters may not.
bool IsNumbersOnlyKey(std::uint32_t virtualKey);

}  // namespace mouse::skin
