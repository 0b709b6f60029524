/*
 * Tests the button code tables: the default code of each of the 15 slots, the text id for each
 * function code, AssignmentText going through a TextSource, the code-indexed function table, the
 * stored modifier mask, and ResetButton, which resets one button record and marks only that button
 * dirty.
 */
#include "settings/button_codes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "settings/fixed_text.h"
#include "settings/text_encoding.h"

namespace mouse {
namespace {

// Records every id asked for and answers "text <id>", so a test can see which ids were fetched and
// that codes without text fetch none.
class CountingTexts final : public TextSource {
 public:
  std::u16string Text(int id) const override {
    asked.push_back(id);
    return u"text " + std::u16string(FromUtf8(std::to_string(id)));
  }
  // Mutable because Text is a const override that still logs the request.
  mutable std::vector<int> asked;
};

TEST(ButtonCodes, DefaultCodesOfTheFifteenSlots) {
  // One entry per slot 0 to 14; slots -1 and 15 are outside and give code 0.
  const std::uint8_t expected[] = {1, 2, 3, 7, 8, 13, 0, 21, 0, 0, 0, 0, 0, 9, 10};
  for (int slot = 0; slot < kButtonCount; ++slot) {
    EXPECT_EQ(DefaultCode(slot), expected[slot]) << slot;
  }
  EXPECT_EQ(DefaultCode(-1), 0);
  EXPECT_EQ(DefaultCode(15), 0);
}

TEST(ButtonCodes, TextIdsOfTheCodes) {
  // Codes 0 and 6 share id 1209; codes whose id is 0, such as 5, 16, 17, 45 and 255, have no text.
  const std::pair<std::uint8_t, int> cases[] = {
      {0, 1209},  {1, 1203},  {4, 1208},  {6, 1209},  {7, 1206},  {13, 1221},
      {21, 1210}, {22, 1226}, {23, 1227}, {24, 1225}, {25, 1332}, {29, 1336},
      {33, 1330}, {36, 1324}, {39, 1329}, {42, 1321}, {43, 1228}, {44, 1229},
      {5, 0},     {16, 0},    {17, 0},    {45, 0},    {255, 0}};
  for (const auto& [code, id] : cases) {
    EXPECT_EQ(AssignmentTextId(code), id) << int{code};
  }
}

TEST(ButtonCodes, AssignmentTextComesFromTheTextSource) {
  CountingTexts texts;
  EXPECT_EQ(AssignmentText(texts, 0), u"text 1209");
  EXPECT_EQ(AssignmentText(texts, 6), u"text 1209");
  // Code 14 maps to 1222.
  EXPECT_EQ(AssignmentText(texts, 14), u"text 1222");
  EXPECT_EQ(texts.asked, (std::vector<int>{1209, 1209, 1222}));
  for (std::uint8_t code : {5, 16, 17, 45}) {
    EXPECT_TRUE(AssignmentText(texts, code).empty());
  }
  // Still three requests: the codes with no text never reached the source.
  EXPECT_EQ(texts.asked.size(), 3u);
}

TEST(ButtonCodes, TheTableIsIndexedByCodeAndCoversEveryCode) {
  const auto table = FunctionCodeTable();
  // Exactly 45 entries, with entry i holding code i, so a code indexes the table directly and 45
  // already lies past its end.
  ASSERT_EQ(table.size(), 45u);
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].code, i);
  }
}

TEST(ButtonCodes, StoredModifiersDropTheUnusedBit) {
  const std::uint8_t stored = 0x07;
  // 0x07 & 0x1E gives 0x06: bit 0 is dropped and the two bits left are Shift and Ctrl.
  EXPECT_EQ(stored & kKeyModifierMask, kModifierShift | kModifierCtrl);
  EXPECT_EQ(kKeyModifierMask, 0x1E);
}

TEST(ButtonCodes, ResetButtonRestoresTheDefaultAndKeepsTheProgramPath) {
  SettingsBlock block{};
  ResetAllDefaults(block);
  MacroKeyInfo& record = block.Profiles[3].MacroKeyInfo[7];
  // Every part of the record is given a non-default value so the checks below show what the reset
  // clears and what it keeps.
  record.ButtonIndex = 99;
  record.FunctionCode = kRunProgram;
  SetFixedText(record.MacroName, u"Old");
  record.MacroParam = 4;
  record.EventCount = 2;
  record.Events[1] = {0x04, 2, 500};
  SetFixedText(record.ProgramPath, u"C:\\Games\\run.exe");

  // Button 7's default code is 21 (see the slot table above); the name, parameter and events are
  // zeroed, the program path stays, and only ButtonDirty[3][7] is set.
  ASSERT_TRUE(ResetButton(block, 3, 7));
  EXPECT_EQ(record.ButtonIndex, 7);
  EXPECT_EQ(record.FunctionCode, 21);
  EXPECT_TRUE(FixedText(record.MacroName).empty());
  EXPECT_EQ(record.MacroParam, 0);
  EXPECT_EQ(record.EventCount, 0);
  const MacroEvent zero[kMaxMacroEvents] = {};
  EXPECT_EQ(std::memcmp(record.Events, zero, sizeof zero), 0);
  EXPECT_EQ(std::u16string(FixedText(record.ProgramPath)), u"C:\\Games\\run.exe");
  for (int p = 0; p < kProfileCount; ++p) {
    for (int b = 0; b < kButtonCount; ++b) {
      EXPECT_EQ(block.ButtonDirty[p][b], p == 3 && b == 7 ? 1 : 0);
    }
  }
}

TEST(ButtonCodes, ResetButtonRejectsIndicesOutOfRange) {
  SettingsBlock block{};
  ResetAllDefaults(block);
  const SettingsBlock before = block;
  // Profile 5, button 15 and negative indices are refused, and the block stays byte for byte as it
  // was.
  EXPECT_FALSE(ResetButton(block, 5, 0));
  EXPECT_FALSE(ResetButton(block, -1, 0));
  EXPECT_FALSE(ResetButton(block, 0, 15));
  EXPECT_FALSE(ResetButton(block, 0, -1));
  EXPECT_EQ(std::memcmp(&before, &block, sizeof block), 0);
}

}  // namespace
}  // namespace mouse
