/*
 * Tests export and import of one profile between the settings block and a single INI-style profile
 * file. ExportProfile writes the current profile's keys into the target. It then records the
 * file's stem in config.ini under Profile<index+1> and writes a copy to config/Default<index>.gkp.
 * ImportProfile reads a file back into the current profile only and marks its buttons dirty. The
 * fixture supplies a temp folder, a code page and a PointerStore, and puts distinctive values into
 * profile 2 so each can be traced through a round trip.
 */
#include "option/app/profile_transfer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "settings/button_codes.h"
#include "settings/fixed_text.h"
#include "settings/ini_file.h"
#include "settings/profile_file.h"
#include "temp_folder.h"

namespace mouse::app {
namespace {

using mouse::testing::TempFolder;
using mouse::testing::WriteBytes;

// One code page object serves every load and write in these tests.
const CodePage1252 kAnsi;

// Open yields null for every PointerKeyId.
class NoPointerStore final : public PointerStore {
 public:
  std::unique_ptr<PointerKey> Open(PointerKeyId) override { return nullptr; }
};

class ProfileTransferTest : public ::testing::Test {
 protected:
  // Profile 2 is made current and given a name with non-ASCII characters, CpiLevel_X[1] = 31 and
  // MacroKeyInfo[4] code 9. The tests look for these values after a transfer.
  void SetUp() override {
    InitBlock(*block_);
    ResetAllDefaults(*block_);
    block_->CurrentProfile = 2;
    SetFixedText(block_->Profiles[2].ProFileName, u"Zo\u00EB\u2019s 3");
    block_->Profiles[2].CpiLevel_X[1] = 31;
    block_->Profiles[2].MacroKeyInfo[4].FunctionCode = 9;
  }

  ConfigurationFiles Files() { return {folder_.path(), kAnsi, pointers_}; }
  IniDocument Load(const std::filesystem::path& path) { return LoadIniFile(path, kAnsi); }

  TempFolder folder_;
  NoPointerStore pointers_;
  std::unique_ptr<SettingsBlock> block_ = std::make_unique<SettingsBlock>();
};

TEST_F(ProfileTransferTest, ExportReplacesTheFileWithOnlyTheProfileKeysAndLeavesItsTraces) {
  const auto target = folder_ / "mine.gmp";
  // The target already holds stray keys and an [Other] section, and config.ini already holds
  // CurrentProfile. The export must replace the first file but only add to the second.
  WriteBytes(target, "[Setting]\r\nStray=1\r\nCpiStep=9\r\n[Other]\r\nKey=2\r\n");
  WriteBytes(folder_ / "config.ini", "[Setting]\r\nCurrentProfile=2\r\n");
  ASSERT_TRUE(ExportProfile(*block_, target, Files()));

  const IniDocument exported = Load(target);
  std::size_t expected = 0;
  // Every profile key must be present, and the count below must equal the ProfileKeys count, so
  // nothing else is left in [Setting].
  for (const ProfileKey& key : ProfileKeys()) {
    ASSERT_TRUE(exported.Find(u"Setting", key.name).has_value());
    ++expected;
  }
  EXPECT_EQ(exported.Keys(u"Setting").size(), expected) << "no old key survives";
  EXPECT_TRUE(exported.Keys(u"Other").empty());
  ProfileRecord read{};
  ReadProfile(read, exported);
  EXPECT_EQ(FixedText(read.ProFileName), u"Zo\u00EB\u2019s 3");
  EXPECT_EQ(read.CpiLevel_X[1], 31);

  const IniDocument config = Load(folder_ / "config.ini");
  // The stem is stored without its extension, under the 1-based section of profile index 2.
  EXPECT_EQ(config.GetString(u"Profile3", u"FileName"), u"mine");
  EXPECT_EQ(config.GetInt(u"Setting", u"CurrentProfile", -1), 2) << "other keys stay";
  EXPECT_FALSE(config.Find(u"Profile2", u"FileName").has_value());

  ProfileRecord copy{};
  // The copy is named with the zero-based index, 2.
  ReadProfileFile(copy, folder_ / "config" / "Default2.gkp", kAnsi);
  EXPECT_EQ(FixedText(copy.ProFileName), u"Zo\u00EB\u2019s 3");
  EXPECT_EQ(copy.MacroKeyInfo[4].FunctionCode, 9);
}

TEST_F(ProfileTransferTest, AnExportThatCannotBeWrittenLeavesNoTraces) {
  // A folder where the file should go: the write fails and the folder stays.
  const auto target = folder_ / "taken.gmp";
  // A directory at the target path makes the write fail.
  std::filesystem::create_directories(target / "inside");
  EXPECT_FALSE(ExportProfile(*block_, target, Files()));
  EXPECT_TRUE(std::filesystem::is_directory(target / "inside"));
  // Neither config.ini nor the copy appears, so both are written only after the target succeeds.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "config.ini"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "config" / "Default2.gkp"));

  // With no current profile, export fails and creates no file.
  block_->CurrentProfile = -1;
  EXPECT_FALSE(ExportProfile(*block_, folder_ / "none.gmp", Files()));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "none.gmp"));
}

TEST_F(ProfileTransferTest, ImportReplacesTheCurrentProfileAndMarksExactlyItsButtons) {
  ProfileRecord source{};
  ResetProfileDefaults(source, 0);
  SetFixedText(source.ProFileName, u"Imported");
  source.MacroKeyInfo[6].FunctionCode = 5;
  source.MacroKeyInfo[6].EventCount = 1;
  source.MacroKeyInfo[6].Events[0] = {0x04, 0x02, 0};
  source.Sensitivity_X = 14;
  WriteProfileFile(source, folder_ / "in.gmp", kAnsi);
  // SettingsDirty[2] is cleared first, so the check below shows that import leaves it as it was.
  block_->SettingsDirty[2] = 0;
  const SettingsBlock before = *block_;

  ASSERT_EQ(ImportProfile(*block_, folder_ / "in.gmp", kAnsi), ImportResult::kImported);
  EXPECT_EQ(FixedText(block_->Profiles[2].ProFileName), u"Imported");
  EXPECT_EQ(block_->Profiles[2].Sensitivity_X, 14);
  EXPECT_EQ(block_->Profiles[2].MacroKeyInfo[6].FunctionCode, 5);
  EXPECT_EQ(block_->Profiles[2].MacroKeyInfo[6].ButtonIndex, 6);
  // Only profile 2's buttons are marked dirty, every one of them. Settings and OTG flags are
  // unchanged, and the other profiles stay byte-identical.
  for (int p = 0; p < kProfileCount; ++p) {
    for (int b = 0; b < kButtonCount; ++b) {
      EXPECT_EQ(block_->ButtonDirty[p][b], p == 2 ? 1 : 0) << p << " " << b;
    }
    EXPECT_EQ(block_->SettingsDirty[p], before.SettingsDirty[p]);
    EXPECT_EQ(block_->OtgDirty[p], before.OtgDirty[p]);
    if (p != 2) {
      EXPECT_EQ(std::memcmp(&block_->Profiles[p], &before.Profiles[p], sizeof(ProfileRecord)), 0);
    }
  }
  EXPECT_EQ(block_->CurrentProfile, 2);
}

// Each case is refused as kNotAProfile: plain text, a [Setting] section with only non-profile
// keys, a profile key under another section, and an empty file. After each, the block must still
// match byte for byte.
TEST_F(ProfileTransferTest, AFileThatIsNoProfileIsRefusedAndChangesNothing) {
  struct Case {
    const char* name;
    std::string bytes;
    ImportResult result;
  };
  const Case cases[] = {
      {"notes.gmp", "just some text\r\n", ImportResult::kNotAProfile},
      {"other.gmp", "[Setting]\r\nCurrentProfile=1\r\nMouseType=2\r\n", ImportResult::kNotAProfile},
      {"wrong-section.gmp", "[Profile]\r\nCpiStep=2\r\n", ImportResult::kNotAProfile},
      {"empty.gmp", "", ImportResult::kNotAProfile},
  };
  const SettingsBlock before = *block_;
  for (const Case& c : cases) {
    WriteBytes(folder_ / c.name, c.bytes);
    EXPECT_EQ(ImportProfile(*block_, folder_ / c.name, kAnsi), c.result) << c.name;
    EXPECT_EQ(std::memcmp(block_.get(), &before, sizeof before), 0) << c.name;
  }
  // A missing file is kUnreadable, not kNotAProfile.
  EXPECT_EQ(ImportProfile(*block_, folder_ / "missing.gmp", kAnsi), ImportResult::kUnreadable);
  EXPECT_EQ(std::memcmp(block_.get(), &before, sizeof before), 0);
}

// The at-cap file is exactly kMaxImportBytes long and is read. One byte more is kUnreadable even
// though it holds a valid profile key.
TEST_F(ProfileTransferTest, AFileFarLargerThanAProfileIsNotRead) {
  // A profile key, padded with a comment up to the cap and one byte beyond.
  const std::string profile = "[Setting]\r\nProFileName=Padded\r\n;";
  const std::string padded = profile + std::string(kMaxImportBytes, 'x');
  WriteBytes(folder_ / "at-cap.gmp", padded.substr(0, kMaxImportBytes));
  WriteBytes(folder_ / "beyond.gmp", padded.substr(0, kMaxImportBytes + 1));

  const SettingsBlock before = *block_;
  EXPECT_EQ(ImportProfile(*block_, folder_ / "beyond.gmp", kAnsi), ImportResult::kUnreadable);
  EXPECT_EQ(std::memcmp(block_.get(), &before, sizeof before), 0);
  ASSERT_EQ(ImportProfile(*block_, folder_ / "at-cap.gmp", kAnsi), ImportResult::kImported);
  EXPECT_EQ(FixedText(block_->Profiles[2].ProFileName), u"Padded");
}

// Keys absent from the file are read as missing, not kept from profile 2. PollingRate becomes -1,
// LightEffectSwitch1 becomes 255, GameFile becomes empty, and MacroKeyInfo[4], which SetUp set to
// 9, reads DefaultCode(4).
TEST_F(ProfileTransferTest, AFileWithSomeProfileKeysImportsTheRestAsMissing) {
  WriteBytes(folder_ / "part.gmp", "[Setting]\r\nProFileName=Part\r\nCpiStep=3\r\n");
  ASSERT_EQ(ImportProfile(*block_, folder_ / "part.gmp", kAnsi), ImportResult::kImported);
  const ProfileRecord& profile = block_->Profiles[2];
  EXPECT_EQ(FixedText(profile.ProFileName), u"Part");
  EXPECT_EQ(profile.CpiStep, 3);
  EXPECT_EQ(profile.PollingRate, -1);
  EXPECT_EQ(profile.LightEffectSwitch1, 255);
  EXPECT_EQ(FixedText(profile.GameFile), u"");
  EXPECT_EQ(profile.MacroKeyInfo[4].FunctionCode, DefaultCode(4))
      << "a missing button reads its default";
}

}  // namespace
}  // namespace mouse::app
