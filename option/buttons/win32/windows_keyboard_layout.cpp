#include "option/buttons/win32/windows_keyboard_layout.h"

#include <windows.h>

namespace mouse::win32 {

unsigned WindowsKeyboardLayout::ScanCodeOfVk(unsigned vk) const {
  return MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
}

unsigned WindowsKeyboardLayout::VkOfScanCode(unsigned scanCode) const {
  return MapVirtualKeyW(scanCode, MAPVK_VSC_TO_VK_EX);
}

char16_t WindowsKeyboardLayout::CharacterOfKey(unsigned vk) const {
  // The unshifted character in the low word; the top bit marks a dead key,
  // which is named by its accent.
  return static_cast<char16_t>(MapVirtualKeyW(vk, MAPVK_VK_TO_CHAR) & 0xFFFF);
}

}  // namespace mouse::win32
