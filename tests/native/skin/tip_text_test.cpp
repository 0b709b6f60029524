#include "option/skin/tip_text.h"

#include <gtest/gtest.h>

#include "map_texts.h"
#include "settings/text_encoding.h"

namespace mouse::skin {
namespace {

// What a skin's text field shows as a tooltip: "#N" is text N of the
// language module, anything else (an older skin's words) is shown as
// written.
TEST(TipText, NumberedTipsComeFromTheLanguageAndOthersStayAsWritten) {
  const testing::MapTexts texts{{1900, u"Informationen"}, {7, u"Sieben"}, {65535, u"Letzte"}};
  const struct {
    std::u16string_view skin;
    std::optional<int> number;
    std::u16string_view shown;
  } cases[] = {
      {u"#1900", 1900, u"Informationen"},
      {u"#7", 7, u"Sieben"},
      {u"#65535", 65535, u"Letzte"},
      {u"#1234", 1234, u""},  // the module has no such text: no tooltip
      // Literal tips of older skins.
      {u"Close without applying", std::nullopt, u"Close without applying"},
      {u"", std::nullopt, u""},
      {u"#", std::nullopt, u"#"},
      {u"#0", std::nullopt, u"#0"},
      {u"#65536", std::nullopt, u"#65536"},
      {u"#000001", std::nullopt, u"#000001"},  // more digits than a number has
      {u"#12a", std::nullopt, u"#12a"},
      {u"# 12", std::nullopt, u"# 12"},
      {u"#-1", std::nullopt, u"#-1"},
      {u"40", std::nullopt, u"40"},  // five fields: the height is the text
      {u"Press #1 twice", std::nullopt, u"Press #1 twice"},
  };
  for (const auto& c : cases) {
    const std::string label = ToUtf8(c.skin);
    EXPECT_EQ(TipTextNumber(c.skin), c.number) << label;
    EXPECT_EQ(TipText(c.skin, texts), c.shown) << label;
  }
}

}  // namespace
}  // namespace mouse::skin
