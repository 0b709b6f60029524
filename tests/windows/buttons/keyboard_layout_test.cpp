// The Windows keyboard layout behind the key conversions (the US layout:
// other layouts cannot be loaded here, so they are proved natively with
// layout tables).
#include <windows.h>

#include <gtest/gtest.h>

#include "option/buttons/key_tables.h"
#include "option/buttons/win32/windows_keyboard_layout.h"

namespace mouse::win32 {
namespace {

TEST(WindowsKeyboardLayout, AnswersTheKeyConversionsOnTheUsLayout) {
  const WindowsKeyboardLayout layout;
  EXPECT_EQ(layout.ScanCodeOfVk('A'), 0x1Eu);
  EXPECT_EQ(layout.VkOfScanCode(0x1E), unsigned{'A'});
  EXPECT_EQ(layout.VkOfScanCode(0x2A), unsigned{VK_LSHIFT});
  EXPECT_EQ(VkToUsage(layout, 'A').usage, 0x04);
  EXPECT_EQ(UsageToVk(layout, 0x14).vk, 'Q');
  EXPECT_EQ(VkName(layout, 0xBA), u";");
  EXPECT_EQ(VkName(layout, 'M'), u"M");
  EXPECT_EQ(UsageName(layout, 0x14), u"Q");
  EXPECT_EQ(UsageName(layout, 0x1E), u"1");
  EXPECT_EQ(UsageName(layout, 0x28), u"Enter");
  EXPECT_EQ(UsageName(layout, 0x38), u"/");
}

}  // namespace
}  // namespace mouse::win32
