/*
 * Tests loading and saving the configuration in a temporary folder: config.ini holds the settings
 * keys, each profile has its own file under config, and FakePointerStore plays the live pointer
 * settings. Only the current profile takes the live values on load; saving writes config.ini,
 * every profile file and the current profile's pointer values, keeps keys it does not own and
 * removes old temporary files of its own naming.
 */
#include "settings/configuration.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fake_pointer_store.h"
#include "settings/fixed_text.h"
#include "settings/ini_file.h"
#include "settings/profile_file.h"
#include "temp_folder.h"

namespace mouse {
namespace {

using testing::FakePointerStore;
using testing::TempFolder;

// The code page used to read and write every text file in these tests.
const CodePage1252 kAnsi;

class ConfigurationTest : public ::testing::Test {
 protected:
  // Members are built in their declared order, so folder and pointers exist before files takes
  // their path and store.
  ConfigurationTest() : files{folder.path(), kAnsi, pointers} {
    std::filesystem::create_directories(folder / "config");
    // Live values; the load test expects DoubleClickSpeed in DbleClickSpeed, MouseSensitivity 17
    // in MouseSpeed, speed 2 with thresholds 4 and 8 as Acceleration 16 with its flag, and
    // WheelScrollLines -1 as ScrollWheelSpeed 0 with its flag set.
    pointers[PointerKeyId::Mouse] = {{u"DoubleClickSpeed", u"333"},
                                     {u"MouseSensitivity", u"17"},
                                     {u"MouseSpeed", u"2"},
                                     {u"MouseThreshold1", u"4"},
                                     {u"MouseThreshold2", u"8"}};
    pointers[PointerKeyId::Desktop] = {{u"WheelScrollLines", u"-1"}};
  }

  // Profile files whose names say which file they came from.
  void WriteProfiles(std::initializer_list<int> indices) {
    for (int i : indices) {
      ProfileRecord profile;
      // Zeroed first so bytes that ResetProfileDefaults leaves alone are not left over in the
      // record.
      std::memset(&profile, 0, sizeof profile);
      ResetProfileDefaults(profile, i);
      SetFixedText(profile.ProFileName, u"File " + FormatIndex(i));
      // 600 + i and 40 + i let a check tell which file a profile was read from.
      profile.DbleClickSpeed = 600 + i;
      profile.LiftLevel = 40 + i;
      WriteProfileFile(profile, files.ProfileFile(i), kAnsi);
    }
  }
  static std::u16string FormatIndex(int i) {
    // One character, so only right for indices 0 to 9.
    return std::u16string(1, static_cast<char16_t>(u'0' + i));
  }

  void WriteConfig(const std::u16string& text) {
    ASSERT_TRUE(WriteTextFileAtomically(files.ConfigIni(), text));
  }

  SettingsBlock Load() {
    SettingsBlock block;
    InitBlock(block);
    // Set beforehand so the check below shows that loading leaves ProfileDirty alone;
    // LoadConfiguration is expected to return 1.
    block.ProfileDirty = 1;
    EXPECT_EQ(LoadConfiguration(block, files), 1);
    EXPECT_EQ(block.ProfileDirty, 1) << "the change-tracking area is left alone";
    return block;
  }

  TempFolder folder;
  FakePointerStore pointers;
  ConfigurationFiles files;
};

TEST_F(ConfigurationTest, CurrentProfileTakesTheLiveWindowsValues) {
  WriteProfiles({0, 1, 2, 3, 4});
  WriteConfig(u"[Setting]\r\nCurrentProfile=2\r\nMouseType=7\r\nMouseColor=1\r\n");
  const SettingsBlock block = Load();
  EXPECT_EQ(block.CurrentProfile, 2);
  EXPECT_EQ(block.MouseType, 7);
  EXPECT_EQ(block.MouseColor, 1);
  const ProfileRecord& current = block.Profiles[2];
  EXPECT_EQ(current.DbleClickSpeed, 333);
  EXPECT_EQ(current.MouseSpeed, 17);
  EXPECT_EQ(current.Acceleration, 16);
  EXPECT_EQ(current.AccelerationFlag, 1);
  EXPECT_EQ(current.ScrollWheelSpeed, 0);
  EXPECT_EQ(current.ScrollWheelFlag, 1);
  // 42 is 40 + 2 from profile 2's file, so only the pointer fields were overwritten.
  EXPECT_EQ(current.LiftLevel, 42) << "everything else comes from the file";
  for (int i : {0, 1, 3, 4}) {
    EXPECT_EQ(block.Profiles[i].DbleClickSpeed, 600 + i);
    // The other profiles keep their files' values, including the default MouseSpeed 10.
    EXPECT_EQ(block.Profiles[i].MouseSpeed, 10);
  }
}

// With profile 3's file absent, that profile gets the defaults: the name "Profile", switch
// indicator 5 and code 21 on button 7; profile 4 still comes from its file.
TEST_F(ConfigurationTest, AMissingProfileFileGivesThatProfileItsDefaults) {
  WriteProfiles({0, 1, 2, 4});
  WriteConfig(u"[Setting]\r\nCurrentProfile=0\r\n");
  const SettingsBlock block = Load();
  const ProfileRecord& three = block.Profiles[3];
  EXPECT_EQ(std::u16string(FixedText(three.ProFileName)), u"Profile");
  EXPECT_EQ(three.ProfileSwitchIndictor, 5);
  EXPECT_EQ(three.MacroKeyInfo[7].FunctionCode, 21);
  EXPECT_EQ(std::u16string(FixedText(block.Profiles[4].ProFileName)), u"File 4");
}

// An empty config and the values 7 and -1 all give profile 0, and profile 0 keeps its file's 600
// rather than the live 333, so no live values are read then.
TEST_F(ConfigurationTest, AnInvalidCurrentProfileBecomesZeroWithoutTouchingPointers) {
  WriteProfiles({0, 1, 2, 3, 4});
  for (const std::u16string config :
       {u"", u"[Setting]\r\nCurrentProfile=7\r\n", u"[Setting]\r\nCurrentProfile=-1\r\n"}) {
    WriteConfig(config);
    const SettingsBlock block = Load();
    EXPECT_EQ(block.CurrentProfile, 0);
    EXPECT_EQ(block.Profiles[0].DbleClickSpeed, 600) << "no live values were read";
  }
  WriteConfig(u"");
  // A missing MouseType loads as -1.
  EXPECT_EQ(Load().MouseType, -1);
}

TEST_F(ConfigurationTest, SaveWritesEverythingAndKeepsForeignKeys) {
  // Device, FWVersion and the OSDSetting section belong to no field; the save must keep them.
  WriteConfig(u"[Setting]\r\nDevice=1\r\nFWVersion=3\r\n[OSDSetting]\r\nconfig=00\r\n");
  SettingsBlock block;
  InitBlock(block);
  ResetAllDefaults(block);
  block.CurrentProfile = 1;
  block.MouseType = 5;
  block.MouseColor = 2;
  block.Profiles[1].DbleClickSpeed = 250;
  SetFixedText(block.Profiles[4].ProFileName, u"Last");
  SaveConfiguration(block, files);

  const IniDocument config = LoadIniFile(files.ConfigIni(), kAnsi);
  EXPECT_EQ(config.GetInt(u"Setting", u"CurrentProfile", -9), 1);
  EXPECT_EQ(config.GetInt(u"Setting", u"MouseType", -9), 5);
  EXPECT_EQ(config.GetInt(u"Setting", u"MouseColor", -9), 2);
  EXPECT_EQ(config.GetInt(u"Setting", u"Device", -9), 1);
  EXPECT_EQ(config.GetString(u"OSDSetting", u"config"), u"00");
  // The current profile's double-click time is written to the live store as text.
  EXPECT_EQ(pointers[PointerKeyId::Mouse][u"DoubleClickSpeed"], u"250");

  SettingsBlock loaded = Load();
  EXPECT_EQ(std::u16string(FixedText(loaded.Profiles[4].ProFileName)), u"Last");
  EXPECT_EQ(loaded.Profiles[1].DbleClickSpeed, 250);
}

// Saving into a folder whose config directory is gone creates it again and writes all five profile
// files.
TEST_F(ConfigurationTest, SaveRecreatesAMissingConfigFolder) {
  std::filesystem::remove_all(folder / "config");
  SettingsBlock block;
  InitBlock(block);
  ResetAllDefaults(block);
  SaveConfiguration(block, files);
  for (int i = 0; i < kProfileCount; ++i) {
    EXPECT_TRUE(std::filesystem::exists(files.ProfileFile(i))) << i;
  }
}

TEST_F(ConfigurationTest, WriteConfigIntTouchesOneKey) {
  WriteConfig(u"[Setting]\r\nCurrentProfile=2\r\nMouseType=7\r\n");
  WriteConfigInt(files, u"Setting", u"CurrentProfile", 4);
  const IniDocument config = LoadIniFile(files.ConfigIni(), kAnsi);
  EXPECT_EQ(config.GetInt(u"Setting", u"CurrentProfile", -9), 4);
  EXPECT_EQ(config.GetInt(u"Setting", u"MouseType", -9), 7);
}

TEST_F(ConfigurationTest, SavingRemovesWhatInterruptedSavesLeftBehind) {
  using std::chrono::hours;
  using std::chrono::seconds;
  struct Leftover {
    std::filesystem::path path;
    std::filesystem::file_time_type::duration age;
    bool removed;
  };
  const Leftover leftovers[] = {
      {folder / "config.ini.~4811.tmp", hours(2), true},
      {folder / "config" / "Default3.gmp.~77.tmp", seconds(90), true},
      {folder / "sequence.dat.~1.tmp", hours(30), true},  // any file of ours
      // Perhaps a save that another program is making right now.
      {folder / "config.ini.~4812.tmp", seconds(5), false},
      // Not of our naming.
      {folder / "notes.tmp", hours(2), false},
      {folder / "config.ini.~12a.tmp", hours(2), false},
      {folder / ".~5.tmp", hours(2), false},
      {folder / "config" / "Default0.gmp.~.tmp", hours(2), false},
  };
  const auto now = std::filesystem::file_time_type::clock::now();
  for (const Leftover& leftover : leftovers) {
    testing::WriteBytes(leftover.path, "left");
    // Backdates each file so its age is what the case says.
    std::filesystem::last_write_time(leftover.path, now - leftover.age);
  }
  SettingsBlock block;
  InitBlock(block);
  ResetAllDefaults(block);
  EXPECT_TRUE(SaveConfiguration(block, files));
  for (const Leftover& leftover : leftovers) {
    EXPECT_EQ(std::filesystem::exists(leftover.path), !leftover.removed)
        << leftover.path.filename();
  }
}

}  // namespace
}  // namespace mouse
