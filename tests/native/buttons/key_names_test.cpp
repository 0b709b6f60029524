#include "option/buttons/key_names.h"

#include <gtest/gtest.h>

#include <string>

#include "map_texts.h"
#include "option/buttons/key_tables.h"
#include "settings/settings_block.h"
#include "settings/text_encoding.h"
#include "support/lang/text_ids.h"
#include "table_layouts.h"

namespace mouse {
namespace {

using testing::FrenchLayout;
using testing::UsLayout;

// A few names of a German module; the other key names are missing.
testing::MapTexts GermanNames() {
  return {{kTextKeyNameDelete, u"Entf"},
          {kTextKeyNameLeftControl, u"Strg links"},
          {kTextKeyNameEnter, u"Eingabe"},
          {kTextKeyNamePad1, u"Num 1"},
          {kTextKeyNameMouseMiddle, u"Mittlere Taste"},
          {kTextEventButtonDown, u"gedr\u00FCckt"},
          {kTextEventButtonUp, u"losgelassen"}};
}

TEST(ShownKeyNames, KeysNamedByTheLanguageModuleTheLayoutOrTheirFixedName) {
  const testing::MapTexts german = GermanNames();
  const struct {
    const KeyboardLayout& layout;
    std::uint8_t usage;
    std::u16string_view name;
  } cases[] = {
      {UsLayout(), 0x4C, u"Entf"},
      {UsLayout(), 0xE0, u"Strg links"},
      {UsLayout(), 0x28, u"Eingabe"},
      {UsLayout(), 0x59, u"Num 1"},
      // Letters, digits and punctuation: what the layout types.
      {UsLayout(), 0x14, u"Q"},
      {FrenchLayout(), 0x14, u"A"},
      {FrenchLayout(), 0x1F, u"\u00E9"},
      // Alike in every language.
      {UsLayout(), 0x3A, u"F1"},
      // The module lacks the text: the fixed name.
      {UsLayout(), 0xE4, u"Right Control"},
      {UsLayout(), 0x2C, u"Space"},
      // No name anywhere.
      {UsLayout(), 0x32, u""},
      {UsLayout(), 0x00, u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShownUsageName(c.layout, german, c.usage), c.name) << std::hex << int{c.usage};
  }
}

TEST(ShownKeyNames, AMouseButtonEventCarriesTheWordForDownOrUp) {
  const testing::MapTexts german = GermanNames();
  EXPECT_EQ(ShownMouseEvent(UsLayout(), german, kMouseKeyMiddle, false),
            u"Mittlere Taste gedr\u00FCckt");
  EXPECT_EQ(ShownMouseEvent(UsLayout(), german, kMouseKeyMiddle, true),
            u"Mittlere Taste losgelassen");
  const testing::MapTexts none;
  EXPECT_EQ(ShownMouseEvent(UsLayout(), none, kMouseKeyLeft, false), u"L Button Down");
  EXPECT_EQ(ShownMouseEvent(UsLayout(), none, kMouseKeyButton5, true), u"Button 5 Up");
}

// Every key whose fixed name is a word has a text in the language modules,
// and only those: a key the layout names, or an F key, has none.
TEST(ShownKeyNames, EveryKeyNamedByAWordHasItsText) {
  for (unsigned usage = 0; usage <= 0xFF; ++usage) {
    const std::u16string fixed = UsageName(UsLayout(), static_cast<std::uint8_t>(usage));
    const bool functionKey = usage >= 0x3A && usage <= 0x45;
    const bool word = fixed.size() > 1 && !functionKey;
    EXPECT_EQ(KeyNameText(usage) != 0, word) << std::hex << usage << " " << ToUtf8(fixed);
  }
  for (const TextId id : kTextKeyNames) {
    EXPECT_GE(id, kKeyNameTextBase);
    EXPECT_LT(id, kKeyNameTextBase + 0x100);
  }
}

}  // namespace
}  // namespace mouse
