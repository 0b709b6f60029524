/*
 * Checks BuildButtonMapReport, which turns one profile's 15 button slots into a 50-byte report,
 * and StoreButtonMapReport, which writes such a report back into a profile. The report begins with
 * its id, its length 0x32 and the profile index. It then holds three bytes per slot, the function
 * code, the modifiers and the key, at offsets 3, 4 and 5 plus three times the slot number, and it
 * ends with two zero bytes. Sending replaces codes the mouse does not know, and storing rejects a
 * malformed report as a whole.
 */
#include "device/button_map_report.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "settings/button_codes.h"
#include "settings/fixed_text.h"

namespace mouse {
namespace {

ProfileRecord DefaultProfile() {
  ProfileRecord p{};
  ResetProfileDefaults(p, 0);
  return p;
}

TEST(ButtonMapReport, DefaultProfileIsSentByteForByte) {
  std::vector<std::uint8_t> expected = {0x07, 0x32, 0x00};
  // One default code per slot, in slot order, each followed by a zero modifier byte and a zero key
  // byte.
  const std::uint8_t codes[] = {0x01, 0x02, 0x03, 0x07, 0x08, 0x0D, 0x00, 0x15,
                                0x00, 0x00, 0x00, 0x00, 0x00, 0x09, 0x0A};
  for (std::uint8_t code : codes) {
    expected.insert(expected.end(), {code, 0x00, 0x00});
  }
  // The two trailing zero bytes bring the total to 3 + 15 × 3 + 2 = 50.
  expected.insert(expected.end(), {0x00, 0x00});
  const auto r = BuildButtonMapReport(DefaultProfile(), 0);
  EXPECT_EQ(std::vector<std::uint8_t>(r.begin(), r.end()), expected);
}

TEST(ButtonMapReport, OnlyAKeyStrokeCarriesModifiersAndKey) {
  ProfileRecord p = DefaultProfile();
  MacroKeyInfo& keyStroke = p.MacroKeyInfo[6];
  keyStroke.FunctionCode = kKeyStroke;
  keyStroke.EventCount = 1;
  keyStroke.Events[0] = {0x3D, kModifierAlt, 0};  // Alt+F4
  MacroKeyInfo& macro = p.MacroKeyInfo[7];
  macro.FunctionCode = kMacro;
  macro.EventCount = 1;
  macro.Events[0] = {0x04, 1, 100};
  // Profile index 3 lands in byte 2; slot 6 starts at 3 + 18 and slot 7 at 3 + 21.
  const auto r = BuildButtonMapReport(p, 3);
  EXPECT_EQ(r[2], 3);
  EXPECT_EQ(r[3 + 18], kKeyStroke);
  EXPECT_EQ(r[4 + 18], kModifierAlt);
  EXPECT_EQ(r[5 + 18], 0x3D);
  // A macro's own first event is not sent: its modifier and key bytes stay 0.
  EXPECT_EQ(r[3 + 21], kMacro);
  EXPECT_EQ(r[4 + 21], 0);
  EXPECT_EQ(r[5 + 21], 0);
}

TEST(ButtonMapReport, ACodeTheMouseDoesNotKnowIsSentAsTheSlotsDefault) {
  ProfileRecord p = DefaultProfile();
  // 200 and 45 lie above 44 and are replaced by the slot's default, while 44 is sent as it is.
  p.MacroKeyInfo[2].FunctionCode = 200;
  p.MacroKeyInfo[9].FunctionCode = 45;
  p.MacroKeyInfo[10].FunctionCode = 44;  // the highest code the mouse knows
  const auto r = BuildButtonMapReport(p, 0);
  EXPECT_EQ(r[3 + 3 * 2], DefaultCode(2));
  EXPECT_EQ(r[3 + 3 * 9], DefaultCode(9));
  EXPECT_EQ(r[3 + 3 * 10], 44);
}

TEST(ButtonMapReport, ReadingAKeyStrokeReplacesTheRecordsKeyAndName) {
  ProfileRecord p = DefaultProfile();
  MacroKeyInfo& record = p.MacroKeyInfo[4];
  SetFixedText(record.MacroName, u"Old macro");
  SetFixedText(record.ProgramPath, u"C:\\tool.exe");
  record.EventCount = 7;
  record.Events[1] = {0x05, 2, 400};
  auto r = BuildButtonMapReport(p, 0);
  // Slot 4 starts at 3 + 12.
  r[3 + 12] = kKeyStroke;
  r[4 + 12] = kModifierCtrl | kModifierShift;
  r[5 + 12] = 0x1B;
  // Storing a key stroke puts the modifiers into event 0's Action and the key into its Key, sets
  // the count to 1 and clears the macro name, but keeps the program path.
  ASSERT_TRUE(StoreButtonMapReport(r, p));
  EXPECT_EQ(record.FunctionCode, kKeyStroke);
  EXPECT_EQ(record.Events[0].Key, 0x1B);
  EXPECT_EQ(record.Events[0].Action, kModifierCtrl | kModifierShift);
  EXPECT_EQ(record.EventCount, 1);
  EXPECT_TRUE(FixedText(record.MacroName).empty());
  EXPECT_EQ(std::u16string(FixedText(record.ProgramPath)), u"C:\\tool.exe");
  EXPECT_EQ(record.Events[1].Delay, 400);  // entries past the count stay
}

TEST(ButtonMapReport, ReadingAnyOtherCodeChangesOnlyTheCode) {
  ProfileRecord p = DefaultProfile();
  MacroKeyInfo& record = p.MacroKeyInfo[9];
  record.FunctionCode = kMacro;
  SetFixedText(record.MacroName, u"Combo");
  record.EventCount = 2;
  record.Events[0] = {0x04, 1, 50};
  const MacroKeyInfo before = record;
  auto r = BuildButtonMapReport(p, 0);
  // Slot 9 starts at 3 + 27; for any code but a key stroke, the modifier and key bytes are
  // ignored.
  r[3 + 27] = 45;  // a code no page offers is kept as the mouse has it
  r[4 + 27] = 0x55;
  r[5 + 27] = 0x66;
  ASSERT_TRUE(StoreButtonMapReport(r, p));
  EXPECT_EQ(record.FunctionCode, 45);
  // Everything after the record's first two bytes, name, count and events included, must match, so
  // the test relies on the code lying within those two bytes.
  EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&before) + 2,
                        reinterpret_cast<const char*>(&record) + 2, sizeof record - 2),
            0);
  EXPECT_EQ(p.MacroKeyInfo[0].FunctionCode, kPrimaryClick);
}

TEST(ButtonMapReport, AMalformedReportChangesNothing) {
  ProfileRecord p = DefaultProfile();
  const ProfileRecord before = p;
  auto r = BuildButtonMapReport(p, 0);
  // Stored, this byte would change slot 0, so the unchanged profile below shows that nothing was
  // written.
  r[3] = 9;
  // A report one byte short of 50 is refused.
  EXPECT_FALSE(StoreButtonMapReport(std::span(r).first(49), p));
  r[0] = kMacroReportId;
  // A report carrying the macro report id instead of the button map id is refused.
  EXPECT_FALSE(StoreButtonMapReport(r, p));
  EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0);
}

}  // namespace
}  // namespace mouse
