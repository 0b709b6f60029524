/*
 * Moves a shortcut between a button record and the capture page's five toggles. kToggleBits maps
 * each toggle position to its modifier bit. FromRecord reads the first event of a keystroke
 * record, Toggle flips single flags, and Modifiers builds the byte to store back.
 */
#include "option/buttons/key_capture.h"

#include "option/buttons/key_tables.h"
#include "settings/button_codes.h"

namespace mouse {

namespace {

// Indexed by ModifierToggle; entry 0 is never used as a bit, because every loop starts at
// kToggleShift.
constexpr std::uint8_t kToggleBits[kModifierToggleCount] = {0, kModifierShift, kModifierCtrl,
                                                            kModifierAlt, kModifierWin};

}  // namespace

KeyCapture KeyCapture::FromRecord(const MacroKeyInfo& record) {
  KeyCapture capture;
  if (record.FunctionCode != kKeyStroke) {
    return capture;
  }
  capture.CapturedKey = record.Events[0].Key;
  // The "no modifier" flag is left at 0, so a loaded shortcut never shows it on.
  for (int toggle = kToggleShift; toggle < kModifierToggleCount; ++toggle) {
    capture.ModifierFlags[toggle] = (record.Events[0].Action & kToggleBits[toggle]) != 0;
  }
  return capture;
}

void KeyCapture::OnHookKey(const KeyboardLayout& layout, unsigned vk, unsigned flags) {
  CapturedKey = HookKeyUsage(layout, vk, flags);
}

void KeyCapture::Toggle(int toggle) {
  if (toggle >= 0 && toggle < kModifierToggleCount) {
    // Stores 1 for a flag that was 0 and 0 for any other value.
    ModifierFlags[toggle] = ModifierFlags[toggle] == 0;
  }
}

std::uint8_t KeyCapture::Modifiers() const {
  // "No modifier" overrides the rest: Shift and Ctrl on give 0 with it, and kModifierShift |
  // kModifierCtrl without it.
  if (ModifierFlags[kToggleNone] != 0) {
    return 0;
  }
  std::uint8_t modifiers = 0;
  for (int toggle = kToggleShift; toggle < kModifierToggleCount; ++toggle) {
    if (ModifierFlags[toggle] != 0) {
      modifiers |= kToggleBits[toggle];
    }
  }
  return modifiers;
}

}  // namespace mouse
