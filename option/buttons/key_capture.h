// The shortcut capture page's state: the captured key and the five
// modifier toggles, how a slot's record shows on it, and the modifier byte
// it stores.
#pragma once

#include <array>
#include <cstdint>

#include "option/page_contract/keyboard_layout.h"
#include "settings/settings_block.h"

namespace mouse {

// Toggle positions in ModifierFlags.
enum ModifierToggle : int {
  kToggleNone = 0,  // "no modifier": the stored modifiers are 0
  kToggleShift = 1,
  kToggleCtrl = 2,
  kToggleAlt = 3,
  kToggleWin = 4,
};
inline constexpr int kModifierToggleCount = 5;

struct KeyCapture {
  std::uint8_t CapturedKey = 0;  // HID usage; 0 for none
  std::array<std::uint8_t, kModifierToggleCount> ModifierFlags{};

  // A slot's record as the page shows it: key and Shift, Ctrl, Alt, Win
  // from a shortcut (code 5), nothing otherwise; "no modifier" off.
  static KeyCapture FromRecord(const MacroKeyInfo& record);

  // A key event from the hook while capturing replaces the key.
  void OnHookKey(const KeyboardLayout& layout, unsigned vk, unsigned flags);

  // Flips a toggle (0..4); others ignored.
  void Toggle(int toggle);

  // The KeyModifiers stored for 11026 (2, 0): 0 with "no modifier" on.
  std::uint8_t Modifiers() const;

  // Shift, Ctrl, Alt and Win can be switched only while "no modifier" is off.
  bool ModifierTogglesEnabled() const { return ModifierFlags[kToggleNone] == 0; }
};

}  // namespace mouse
