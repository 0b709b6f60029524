/*
 * Checks the conversion between a stored profile record and the fixed-length profile settings
 * report, in both directions. Building is checked byte for byte against a default profile, then
 * for the clamping and scaling each field gets on the way out. Reading is checked for where each
 * byte lands, for the rule that levels are taken only when unscaled, and for leaving the record
 * untouched when a report is refused. Each case edits a fresh default profile, so only the edited
 * fields differ.
 */
#include "device/profile_settings_report.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace mouse {
namespace {

std::vector<std::uint8_t> Bytes(const Report<kProfileSettingsReportLength>& r) {
  return {r.begin(), r.end()};
}

ProfileRecord DefaultProfile(int index) {
  ProfileRecord p{};
  ResetProfileDefaults(p, index);
  return p;
}

TEST(ProfileSettingsReport, DefaultProfileIsSentByteForByte) {
  const std::vector<std::uint8_t> expected = {
      0x06, 0x25, 0x00, 0x0A, 0x0A, 0x0F, 0x09, 0x12, 0x1B, 0x38, 0x38, 0x09, 0x12,
      0x1B, 0x38, 0x38, 0x01, 0x01, 0x02, 0x03, 0x04, 0x05, 0x01, 0x02, 0x00, 0x02,
      0x01, 0x01, 0x01, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01};
  EXPECT_EQ(Bytes(BuildProfileSettingsReport(DefaultProfile(0), 0)), expected);
}

// The same record is built for every index, so bytes 2 and 36 can only follow the index argument:
// byte 2 is the index itself and byte 36 comes from the table, e.g. index 1 gives 3.
TEST(ProfileSettingsReport, ByteTwoAndTheLastByteFollowTheProfile) {
  const std::uint8_t indicators[] = {1, 3, 2, 5, 4};
  for (int p = 0; p < kProfileCount; ++p) {
    const auto r = BuildProfileSettingsReport(DefaultProfile(0), p);
    EXPECT_EQ(r[2], p);
    EXPECT_EQ(r[36], indicators[p]) << "profile " << p;
  }
}

// With sensitivities 1 and 20, level -5 comes out as 56 in bytes 6 and 11, while level 0 comes out
// as 1 in bytes 7 and 12.
TEST(ProfileSettingsReport, ALevelTheBlockCannotHoldForTheMouseGoesAsTheHighestInBothRows) {
  ProfileRecord p = DefaultProfile(0);
  p.Sensitivity_X = 1;
  p.Sensitivity_Y = 20;
  p.CpiLevel_X[0] = -5;
  p.CpiLevel_X[1] = 0;
  const auto r = BuildProfileSettingsReport(p, 0);
  EXPECT_EQ(r[6], 56);
  EXPECT_EQ(r[11], 56);
  EXPECT_EQ(r[7], 1);
  EXPECT_EQ(r[12], 1);
}

// The Y row in bytes 11..15 is built from the X levels, not from CpiLevel_Y, which holds 50 here.
// Each level is multiplied by the row's sensitivity and divided by 10, e.g. 30 x 5 / 10 = 15, and
// results above 56 are sent as 56, e.g. 30 x 20 / 10 = 60.
TEST(ProfileSettingsReport, BothRowsScaleTheXLevels) {
  ProfileRecord p = DefaultProfile(0);
  p.Sensitivity_X = 20;
  p.Sensitivity_Y = 5;
  const std::int32_t levels[] = {4, 10, 20, 30, 56};
  std::copy(std::begin(levels), std::end(levels), p.CpiLevel_X);
  std::fill(std::begin(p.CpiLevel_Y), std::end(p.CpiLevel_Y), 50);
  const auto r = BuildProfileSettingsReport(p, 0);
  EXPECT_EQ(std::vector<std::uint8_t>(r.begin() + 6, r.begin() + 11),
            (std::vector<std::uint8_t>{8, 20, 40, 56, 56}));
  EXPECT_EQ(std::vector<std::uint8_t>(r.begin() + 11, r.begin() + 16),
            (std::vector<std::uint8_t>{2, 5, 10, 15, 28}));
}

// Byte 5 packs dpiStepFlag with level i in bit i, so flags {1,0,2,1,1} give bits 0, 3 and 4.
// DpiIndicationType 7 and PollingRate 0x103 both go out as 3, the top of their ranges.
TEST(ProfileSettingsReport, FlagsIndicatorsAndLowBytesAreSentAsTheMouseWantsThem) {
  ProfileRecord p = DefaultProfile(0);
  const std::uint8_t stepFlags[] = {1, 0, 2, 1, 1};  // only the value 1 sets a bit
  std::copy(std::begin(stepFlags), std::end(stepFlags), p.dpiStepFlag);
  p.dpiIndicator[1] = 0xFF;
  p.dpiIndicator[4] = 0x40;
  p.DpiIndicationType = 7;
  p.PollingRate = 0x103;
  p.CpiStep = 3;
  const auto r = BuildProfileSettingsReport(p, 0);
  EXPECT_EQ(r[5], 0b11001);
  EXPECT_EQ(r[18], 2);
  EXPECT_EQ(r[21], 0x40);
  EXPECT_EQ(r[22], 3);
  EXPECT_EQ(r[23], 3);
  EXPECT_EQ(r[16], 3);
  EXPECT_EQ(r[24], 0);
}

// A block can hold values the mouse does not accept (an edited profile
// file, another program writing the shared block): they are sent as the
// nearest value the mouse accepts, never as a stray low byte.
struct RangeCase {
  const char* field;
  // A member pointer lets one loop overwrite any int32 field of the record.
  std::int32_t ProfileRecord::*member;
  std::int32_t value;
  std::size_t byte;
  std::uint8_t sent;
};

// The ranges pinned here are 1..20 for the sensitivities, 0..4 for CpiStep and 0..3 for
// PollingRate, each checked at both ends.
TEST(ProfileSettingsReport, ValuesOutOfRangeAreSentAtTheNearestEnd) {
  using P = ProfileRecord;
  const RangeCase cases[] = {
      {"Sensitivity_X", &P::Sensitivity_X, 0, 3, 1},
      {"Sensitivity_X", &P::Sensitivity_X, -3, 3, 1},
      {"Sensitivity_X", &P::Sensitivity_X, 21, 3, 20},
      {"Sensitivity_Y", &P::Sensitivity_Y, 300, 4, 20},  // its low byte would be 44
      {"Sensitivity_Y", &P::Sensitivity_Y, 20, 4, 20},
      {"CpiStep", &P::CpiStep, 9, 16, 4},
      {"CpiStep", &P::CpiStep, -1, 16, 0},
      {"CpiStep", &P::CpiStep, 4, 16, 4},
      {"PollingRate", &P::PollingRate, 7, 23, 3},
      {"PollingRate", &P::PollingRate, -2, 23, 0},
      {"PollingRate", &P::PollingRate, 0, 23, 0},
  };
  for (const RangeCase& c : cases) {
    ProfileRecord p = DefaultProfile(0);
    p.*c.member = c.value;
    EXPECT_EQ(BuildProfileSettingsReport(p, 0)[c.byte], c.sent) << c.field << " " << c.value;
  }
}

// Clamping comes before scaling, and the division is an integer one; byte 13 is the third slot of
// the Y row, which is built from CpiLevel_X[2].
TEST(ProfileSettingsReport, LevelsAreScaledByTheSensitivitySent) {
  ProfileRecord p = DefaultProfile(0);
  p.Sensitivity_X = 300;  // sent as 20: level 9 goes as 18, not as 9 x 300 / 10
  p.Sensitivity_Y = 0;    // sent as 1: level 27 goes as 2
  const auto r = BuildProfileSettingsReport(p, 0);
  EXPECT_EQ(r[6], 18);
  EXPECT_EQ(r[13], 2);
}

struct ColorCase {
  std::int32_t flag;
  std::uint8_t options1;
  std::uint8_t byte32;
  std::uint8_t byte34;
};

// Byte 32 is ColorOptions1 + 1 when the flag is non-zero and 0 otherwise, so flag 1 with options 6
// gives 7 and flag 2 with options 3 gives 4. Byte 34 is 1 only for flag 1.
TEST(ProfileSettingsReport, ColourFlagTravelsInTwoBytes) {
  const ColorCase cases[] = {{0, 5, 0, 0}, {1, 0, 1, 1}, {1, 6, 7, 1}, {2, 3, 4, 0}};
  for (const ColorCase& c : cases) {
    ProfileRecord p = DefaultProfile(0);
    p.ColorFlag = c.flag;
    p.ColorOptions1 = c.options1;
    const auto r = BuildProfileSettingsReport(p, 0);
    EXPECT_EQ(r[32], c.byte32) << "flag " << c.flag;
    EXPECT_EQ(r[34], c.byte34) << "flag " << c.flag;
  }
}

// The reader maps byte 32 back to flag 1 and option 0, and it takes ColorChangeModeOptions1 from
// byte 34, which the build set to 1.
TEST(ProfileSettingsReport, ColourFlagOneWithOptionZeroReadsBackTheSame) {
  ProfileRecord p = DefaultProfile(0);
  p.ColorFlag = 1;
  p.ColorOptions1 = 0;
  const auto r = BuildProfileSettingsReport(p, 0);
  ProfileRecord read{};
  ASSERT_TRUE(StoreProfileSettingsReport(r, read));
  EXPECT_EQ(read.ColorFlag, 1);
  EXPECT_EQ(read.ColorOptions1, 0);
  EXPECT_EQ(read.ColorChangeModeOptions1, 1);
}

// Every byte is 0x40 plus its index, so each stored value names its source byte. Byte 24 lands
// nowhere, and byte 32 (0x60) becomes ColorFlag 1 with ColorOptions1 0x5F. Reading clamps nothing:
// CpiStep is stored as 0x50. Byte 3 is 10 so that the levels are taken.
TEST(ProfileSettingsReport, ReadingStoresEveryFieldOfTheReport) {
  Report<kProfileSettingsReportLength> r{};
  for (std::size_t i = 0; i < r.size(); ++i) {
    r[i] = static_cast<std::uint8_t>(0x40 + i);
  }
  r[0] = kProfileSettingsReportId;
  r[3] = 10;
  r[5] = 0b10110;
  ProfileRecord p = DefaultProfile(0);
  ASSERT_TRUE(StoreProfileSettingsReport(r, p));
  EXPECT_EQ(p.Sensitivity_X, 10);
  EXPECT_EQ(p.Sensitivity_Y, 0x44);
  EXPECT_EQ(std::vector<std::uint8_t>(p.dpiStepFlag, p.dpiStepFlag + 5),
            (std::vector<std::uint8_t>{0, 1, 1, 0, 1}));
  EXPECT_EQ(std::vector<std::int32_t>(p.CpiLevel_X, p.CpiLevel_X + 5),
            (std::vector<std::int32_t>{0x46, 0x47, 0x48, 0x49, 0x4A}));
  EXPECT_EQ(p.CpiLevel_Y[0], 9);  // never read back
  EXPECT_EQ(p.CpiStep, 0x50);
  EXPECT_EQ(p.dpiIndicator[0], 0x51);
  EXPECT_EQ(p.dpiIndicator[4], 0x55);
  EXPECT_EQ(p.DpiIndicationType, 0x56);
  EXPECT_EQ(p.PollingRate, 0x57);
  EXPECT_EQ(p.BtnConfiguration, 0x59);
  EXPECT_EQ(p.Color1Type, 0x5A);
  EXPECT_EQ(p.Color2Type, 0x5B);
  EXPECT_EQ(p.LightEffectSwitch1, 0x5C);
  EXPECT_EQ(p.LightEffectSwitch2, 0x5D);
  EXPECT_EQ(p.LightEffectType1, 0x5E);
  EXPECT_EQ(p.LightEffectType2, 0x5F);
  EXPECT_EQ(p.ColorFlag, 1);
  EXPECT_EQ(p.ColorOptions1, 0x5F);
  EXPECT_EQ(p.ColorOptions2, 0x61);
  EXPECT_EQ(p.ColorChangeModeOptions1, 0x62);
  EXPECT_EQ(p.ColorChangeModeOptions2, 0x63);
  EXPECT_EQ(p.ProfileSwitchIndictor, 0x64);
}

// A byte 3 of 9 marks the levels as scaled, so byte 6 is ignored. CpiLevel_X[0] keeps the 9 it
// had, while Sensitivity_X still takes the 9.
TEST(ProfileSettingsReport, LevelsAreTakenOnlyWhenTheyAreUnscaled) {
  ProfileRecord p = DefaultProfile(0);
  auto r = BuildProfileSettingsReport(p, 0);
  r[3] = 9;
  r[6] = 4;
  ASSERT_TRUE(StoreProfileSettingsReport(r, p));
  EXPECT_EQ(p.CpiLevel_X[0], 9);
  EXPECT_EQ(p.Sensitivity_X, 9);
}

// A 36-byte span and a foreign id are both refused. Setting r[3] = 1 would change Sensitivity_X if
// either report were stored, and the memcmp shows that no byte of the record moved.
TEST(ProfileSettingsReport, AMalformedReportChangesNothing) {
  const ProfileRecord before = DefaultProfile(2);
  ProfileRecord p = before;
  auto r = BuildProfileSettingsReport(DefaultProfile(0), 0);
  r[3] = 1;
  EXPECT_FALSE(StoreProfileSettingsReport(std::span(r).first(36), p));
  r[0] = kButtonMapReportId;
  EXPECT_FALSE(StoreProfileSettingsReport(r, p));
  EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0);
}

}  // namespace
}  // namespace mouse
