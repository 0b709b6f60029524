// Keys in their three numberings (virtual key, HID keyboard usage, scan
// code) and the names under which they are shown. Assignments and macros
// store HID usages; virtual keys exist only between the keyboard hook and
// these conversions. The printable keys go through the current layout, so a
// usage stands for a physical key position and its name follows the layout.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "option/page_contract/keyboard_layout.h"

namespace mouse {

// One row of the key table; scanCode 0 means the row has none (only the
// usages 0x04..0x45 carry the set-1 scan code of the key on a US keyboard).
struct KeyCodeRow {
  std::uint8_t vk;
  std::uint8_t usage;
  std::uint8_t scanCode;
};

// A fixed key name.
struct KeyName {
  std::uint8_t code;
  std::u16string_view name;
};

// The 109 rows; virtual keys and usages are each unique.
std::span<const KeyCodeRow> KeyCodeTable();
// Fixed names of 70 virtual keys ("Num1", "Left Ctrl", ...).
std::span<const KeyName> VkNames();
// Fixed names of the usages from 0x3A upwards ("Num_1", "Left Control", ...).
std::span<const KeyName> UsageNames();

// The usage a table row gives; found is false (and usage 0) for a virtual
// key without a row.
struct UsageLookup {
  bool found;
  std::uint8_t usage;
};
struct VkLookup {
  bool found;
  std::uint8_t vk;
};

// Virtual key to usage. For the printable keys the usage is that of the
// physical key the layout puts the virtual key on.
UsageLookup VkToUsage(const KeyboardLayout& layout, unsigned vk);
// Usage to the virtual key the layout gives that physical key.
VkLookup UsageToVk(const KeyboardLayout& layout, std::uint8_t usage);
// The fixed name of a virtual key, or the character it types (ASCII letters
// in capitals); empty for a key that types nothing.
std::u16string VkName(const KeyboardLayout& layout, unsigned vk);
// The name of a usage: letters, digits and punctuation as the layout shows
// them, the other keys by their fixed names; empty for a usage with neither.
std::u16string UsageName(const KeyboardLayout& layout, std::uint8_t usage);

// Flags of a low-level keyboard event (the hook passes these two on).
inline constexpr unsigned kKeyFlagExtended = 0x01;
inline constexpr unsigned kKeyFlagReleased = 0x80;

// The usage of a key event from the keyboard hook: the keypad Enter (Enter
// with the extended flag) becomes usage 0x58; a key without a row gives 0.
std::uint8_t HookKeyUsage(const KeyboardLayout& layout, unsigned vk, unsigned flags);

}  // namespace mouse
