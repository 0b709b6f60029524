#include "option/buttons/key_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "settings/text_encoding.h"
#include "table_layouts.h"

namespace mouse {
namespace {

using testing::FrenchLayout;
using testing::TableLayout;
using testing::UsLayout;

std::string Shown(const std::u16string& text) { return ToUtf8(text); }

TEST(KeyCodeTable, RowsAreUniqueAndOnlyTheMainBlockCarriesScanCodes) {
  const auto rows = KeyCodeTable();
  ASSERT_EQ(rows.size(), 109u);
  std::set<int> vks, usages;
  for (const KeyCodeRow& row : rows) {
    EXPECT_TRUE(vks.insert(row.vk).second) << std::hex << int{row.vk};
    EXPECT_TRUE(usages.insert(row.usage).second) << std::hex << int{row.usage};
    EXPECT_EQ(row.scanCode != 0, row.usage >= 0x04 && row.usage <= 0x45) << int{row.usage};
  }
  EXPECT_EQ(usages.count(0x32) + usages.count(0x64), 0u);
  EXPECT_EQ(VkNames().size(), 70u);
  EXPECT_EQ(UsageNames().size(), 58u);
}

// The scan codes of the table against an independent US layout: on it every
// key of the main block converts to its own row both ways.
TEST(KeyCodeTable, OnAUsLayoutEveryMainBlockKeyIsItsOwnRow) {
  for (const KeyCodeRow& row : KeyCodeTable()) {
    if (row.scanCode == 0) {
      continue;
    }
    EXPECT_EQ(VkToUsage(UsLayout(), row.vk).usage, row.usage) << std::hex << int{row.vk};
    EXPECT_EQ(UsageToVk(UsLayout(), row.usage).vk, row.vk) << std::hex << int{row.usage};
  }
}

struct VkCase {
  const char* layout;
  unsigned vk;
  bool found;
  int usage;
};

const KeyboardLayout& LayoutNamed(const std::string& name) {
  static const TableLayout none(std::vector<TableLayout::Key>{});
  if (name == "US") return UsLayout();
  if (name == "FR") return FrenchLayout();
  return none;
}

TEST(KeyConversions, VirtualKeyToUsage) {
  const VkCase cases[] = {
      {"US", 0x41, true, 0x04},   // A
      {"FR", 0x41, true, 0x14},   // A sits where Q is on a US keyboard
      {"FR", 0x51, true, 0x04},   // and Q where A is
      {"FR", 0x5A, true, 0x1A},   // Z on the W position
      {"FR", 0x4D, true, 0x33},   // M on the semicolon position
      {"FR", 0xBA, true, 0x30},   // $ on the right-bracket position
      {"US", 0xBA, true, 0x33},   // ;
      {"FR", 0x31, true, 0x1E},   // digit row keeps its place
      {"US", 0x2C, false, 0x00},  // Snapshot has no row
      {"US", 0x2A, true, 0x46},   // the Print Screen row
      {"US", 0x6C, true, 0x58},   // keypad Enter
      {"FR", 0xA2, true, 0xE0},   // left Ctrl, not moved by the layout
      {"US", 0xF3, true, 0xF3},   // middle mouse button
      {"US", 0x141, false, 0x00},
      // A layout without a scan code for the key keeps the row's own usage
      // instead of matching the rows that have no scan code.
      {"none", 0x41, true, 0x04},
      {"none", 0x7B, true, 0x45},
  };
  for (const VkCase& c : cases) {
    const UsageLookup result = VkToUsage(LayoutNamed(c.layout), c.vk);
    EXPECT_EQ(result.found, c.found) << c.layout << " vk " << std::hex << c.vk;
    EXPECT_EQ(result.usage, c.usage) << c.layout << " vk " << std::hex << c.vk;
  }
}

struct UsageCase {
  const char* layout;
  int usage;
  bool found;
  int vk;
};

TEST(KeyConversions, UsageToVirtualKey) {
  const UsageCase cases[] = {
      {"US", 0x14, true, 0x51},   {"FR", 0x14, true, 0x41},  {"FR", 0x04, true, 0x51},
      {"FR", 0x33, true, 0x4D},   {"US", 0x58, true, 0x6C},  {"US", 0xE3, true, 0x5B},
      {"US", 0x32, false, 0x00},  {"US", 0x64, false, 0x00}, {"US", 0x00, false, 0x00},
      {"none", 0x04, true, 0x41},
  };
  for (const UsageCase& c : cases) {
    const VkLookup result = UsageToVk(LayoutNamed(c.layout), static_cast<std::uint8_t>(c.usage));
    EXPECT_EQ(result.found, c.found) << c.layout << " usage " << std::hex << c.usage;
    EXPECT_EQ(result.vk, c.vk) << c.layout << " usage " << std::hex << c.usage;
  }
}

struct NameCase {
  const char* layout;
  int code;
  const char* name;  // UTF-8
};

TEST(KeyNames, UsageNamesFollowTheLayoutForThePrintableKeys) {
  const NameCase cases[] = {
      {"US", 0x14, "Q"},
      {"FR", 0x14, "A"},
      {"US", 0x04, "A"},
      {"FR", 0x04, "Q"},
      {"US", 0x1E, "1"},
      {"FR", 0x1E, "&"},
      {"FR", 0x1F, "\u00E9"},  // é, not turned into a capital
      {"FR", 0x2F, "^"},       // a dead key shows its accent
      {"US", 0x33, ";"},
      {"FR", 0x33, "M"},
      {"US", 0x28, "Enter"},
      {"FR", 0x29, "Esc"},
      {"US", 0x2C, "Space"},
      {"US", 0x39, "Caps Lock"},
      {"US", 0x3A, "F1"},
      {"US", 0x45, "F12"},
      {"US", 0x58, "Num_Enter"},
      {"US", 0x59, "Num_1"},
      {"US", 0x64, "Europe 2"},
      {"US", 0x82, "Sleep"},
      {"US", 0xE0, "Left Control"},
      {"US", 0xE3, "Left GUI"},
      {"US", 0xF5, "Button 5"},
      {"US", 0x32, ""},
      {"US", 0x00, ""},
      {"US", 0x03, ""},
      {"US", 0x66, ""},
      {"US", 0xE8, ""},
      {"US", 0xF6, ""},
      {"none", 0x04, ""},  // a layout where the key types nothing
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(Shown(UsageName(LayoutNamed(c.layout), static_cast<std::uint8_t>(c.code))), c.name)
        << c.layout << " usage " << std::hex << c.code;
  }
}

TEST(KeyNames, VirtualKeyNames) {
  const NameCase cases[] = {
      {"US", 0xBA, ";"},
      {"FR", 0xBA, "$"},
      {"US", 0x41, "A"},
      {"FR", 0x32, "\u00E9"},
      {"US", 0x5B, "Left Windows Button"},
      {"US", 0xA2, "Left Ctrl"},
      {"US", 0x61, "Num1"},
      {"US", 0x2C, "Snapshot"},
      {"US", 0x0D, "Enter"},
      {"US", 0xFF, ""},  // no name and no character
      {"US", 0x1B, "Esc"},
      {"US", 0x300, ""},  // beyond the virtual keys
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(Shown(VkName(LayoutNamed(c.layout), static_cast<unsigned>(c.code))), c.name)
        << c.layout << " vk " << std::hex << c.code;
  }
}

// A layout whose keys type control characters gives no name for them.
TEST(KeyNames, ControlCharactersNameNothing) {
  const TableLayout odd(std::vector<TableLayout::Key>{{0xE9, 0, 0x03}, {0xEA, 0, 0x7F}});
  EXPECT_EQ(VkName(odd, 0xE9), u"");
  EXPECT_EQ(VkName(odd, 0xEA), u"");
}

struct HookCase {
  const char* layout;
  unsigned vk;
  unsigned flags;
  int usage;
};

TEST(KeyConversions, HookKeyUsage) {
  const HookCase cases[] = {
      {"US", 0x0D, 0x01, 0x58},  // keypad Enter
      {"US", 0x0D, 0x81, 0x58},  // keypad Enter released
      {"US", 0x0D, 0x80, 0x28},  // main Enter released
      {"US", 0x0D, 0x00, 0x28}, {"US", 0x41, 0x80, 0x04},
      {"FR", 0x41, 0x81, 0x14}, {"US", 0xA0, 0x00, 0xE1},  // left Shift is a key like any other
      {"US", 0x2C, 0x00, 0x00},                            // no row
  };
  for (const HookCase& c : cases) {
    EXPECT_EQ(HookKeyUsage(LayoutNamed(c.layout), c.vk, c.flags), c.usage)
        << c.layout << " vk " << std::hex << c.vk << " flags " << c.flags;
  }
}

}  // namespace
}  // namespace mouse
