// The current keyboard layout as the key conversions need it: which scan
// code a virtual key sits on, which virtual key a scan code gives, and the
// character a key types with no other key held. Windows answers from the
// layout the user has (win32/windows_keyboard_layout.h); tests use tables.
#pragma once

namespace mouse {

class KeyboardLayout {
 public:
  virtual ~KeyboardLayout() = default;
  // Set-1 scan code of a virtual key; 0 when the layout has none.
  virtual unsigned ScanCodeOfVk(unsigned vk) const = 0;
  // Virtual key of a scan code, telling left and right keys apart; 0 when
  // the layout has none.
  virtual unsigned VkOfScanCode(unsigned scanCode) const = 0;
  // The character a key types alone (no Shift, no Ctrl, no dead key
  // pending), a dead key giving its own accent; 0 when it types none.
  // Asking never changes the keyboard state.
  virtual char16_t CharacterOfKey(unsigned vk) const = 0;
};

}  // namespace mouse
