// The keyboard layout of the calling thread, as the key conversions ask it.
#pragma once

#include "option/page_contract/keyboard_layout.h"

namespace mouse::win32 {

class WindowsKeyboardLayout final : public KeyboardLayout {
 public:
  unsigned ScanCodeOfVk(unsigned vk) const override;
  unsigned VkOfScanCode(unsigned scanCode) const override;
  // Asked without a keyboard state (MapVirtualKeyW), so no dead key is left
  // pending for the next key the user types.
  char16_t CharacterOfKey(unsigned vk) const override;
};

}  // namespace mouse::win32
