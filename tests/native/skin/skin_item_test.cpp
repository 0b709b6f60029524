// Parsing of "BUTTONINFO" values: the documented cases, the scan rules of
// "%d,%d,%d,%d", and the clamps that keep hostile values harmless.
#include "option/skin/skin_item.h"

#include <gtest/gtest.h>

#include <string>

namespace mouse::skin {
namespace {

struct ItemCase {
  const char* label;
  std::u16string value;
  std::u16string name;
  SkinRect rect;
  std::u16string text;
};

class ParseSkinItemCases : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ParseSkinItemCases, GivesNameRectangleAndText) {
  const ItemCase& c = GetParam();
  const SkinItem item = ParseSkinItem(c.value);
  EXPECT_EQ(item.Name(), c.name);
  EXPECT_EQ(item.rect, c.rect);
  EXPECT_EQ(item.Text(), c.text);
  EXPECT_EQ(item.checked, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ParseSkinItemCases,
    ::testing::Values(
        // Five fields: the text is the last field, here the height.
        ItemCase{"FiveFields", u"ok,10,20,30,40", u"ok", {10, 20, 40, 60}, u"40"},
        ItemCase{"TipWithBlanks",
                 u"lock,5,6,7,8,   Lock both axes \t",
                 u"lock",
                 {5, 6, 12, 14},
                 u"Lock both axes"},
        // Without a comma the numbers are read from the start of the value.
        ItemCase{"NoComma", u"12", u"", {12, 0, 12, 0}, u"12"},
        ItemCase{"Empty", u"", u"", {0, 0, 0, 0}, u""},
        // Blanks before a number are skipped; a blank before a comma ends
        // the scan (the comma must follow the number directly).
        ItemCase{"BlankBeforeNumbers", u"b, 10, 20, 30, 40,tip", u"b", {10, 20, 40, 60}, u"tip"},
        ItemCase{"BlankBeforeComma", u"b,10 ,20,30,40,tip", u"b", {10, 0, 10, 0}, u"tip"},
        ItemCase{"MissingNumbers", u"b,7,8", u"b", {7, 8, 7, 8}, u"8"},
        ItemCase{"NotANumber", u"b,x,8,9,9,tip", u"b", {0, 0, 0, 0}, u"tip"},
        ItemCase{"PlusSign", u"b,+3,+4,+5,+6,t", u"b", {3, 4, 8, 10}, u"t"},
        ItemCase{"NameKeptAsWritten", u" name ,1,2,3,4,t", u" name ", {1, 2, 4, 6}, u"t"},
        // Clamps: coordinates 0..32767, negative sizes give empty
        // rectangles, numbers beyond 32 bits saturate instead of wrapping.
        ItemCase{"NegativeSize", u"b,100,50,-20,-5,t", u"b", {100, 50, 100, 50}, u"t"},
        ItemCase{"NegativePosition", u"b,-10,-4,20,20,t", u"b", {0, 0, 20, 20}, u"t"},
        ItemCase{"RightEdgeOverflow",
                 u"b,30000,30000,10000,2147483647,t",
                 u"b",
                 {30000, 30000, 32767, 32767},
                 u"t"},
        ItemCase{"BeyondThirtyTwoBits",
                 u"b,99999999999999999999,4294967306,5,5,t",
                 u"b",
                 {32767, 32767, 32767, 32767},
                 u"t"},
        ItemCase{"HugeNegative", u"b,1,1,-99999999999999999999,3,t", u"b", {1, 1, 1, 4}, u"t"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ParseSkinItem, CutsNameAndTextToTheirFieldsWithoutOverrun) {
  const std::u16string longName(200, u'n');
  const std::u16string longText(5000, u't');
  const SkinItem item = ParseSkinItem(longName + u",1,2,3,4," + longText);
  EXPECT_EQ(item.Name(), std::u16string(39, u'n'));
  EXPECT_EQ(item.Text(), std::u16string(99, u't'));
  EXPECT_EQ(item.name[39], u'\0');
  EXPECT_EQ(item.text[99], u'\0');
  EXPECT_EQ(item.rect, (SkinRect{1, 2, 4, 6}));
}

TEST(ParseSkinItem, CutTextNeverEndsInABlank) {
  // The cut falls on the blank between "a..." and "b".
  const std::u16string text = std::u16string(98, u'a') + u"  b";
  EXPECT_EQ(ParseSkinItem(u"n,1,1,1,1," + text).Text(), std::u16string(98, u'a'));
}

TEST(ParseSkinItem, ANulCharacterEndsTheValue) {
  const std::u16string value = std::u16string(u"n,1,2,3,4,tip ") + u'\0' + u"rest,9";
  const SkinItem item = ParseSkinItem(value);
  EXPECT_EQ(item.Text(), u"tip");
  EXPECT_EQ(item.rect, (SkinRect{1, 2, 4, 6}));
}

TEST(ParseSkinItem, NeverCutsASurrogatePairInHalf) {
  // 98 letters and then a character outside the basic plane: the pair would
  // need the 99th and 100th places, so it is left out whole.
  const std::u16string text = std::u16string(98, u'a') + u"\U0001F3AE";
  const SkinItem item = ParseSkinItem(u"b,1,1,1,1," + text);
  EXPECT_EQ(item.Text(), std::u16string(98, u'a'));
  const std::u16string fits = std::u16string(97, u'a') + u"\U0001F3AE";
  EXPECT_EQ(ParseSkinItem(u"b,1,1,1,1," + fits).Text(), fits);
}

}  // namespace
}  // namespace mouse::skin
