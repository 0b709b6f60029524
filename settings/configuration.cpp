/*
 * Maps the configuration onto files under the program folder and moves a whole SettingsBlock
 * between them and the pointer store. Loading reads config.ini, then every profile file, then the
 * live pointer values of the current profile; saving goes the other way and ends by clearing stale
 * temporary files.
 */
#include "settings/configuration.h"

#include <string>
#include <system_error>

#include "settings/atomic_file.h"
#include "settings/ini_file.h"
#include "settings/profile_file.h"

namespace mouse {

namespace {

std::filesystem::path ConfigFolderFile(const std::filesystem::path& programFolder, int index,
                                       const char* extension) {
  // Index 2 with ".gmp" gives <program folder>/config/Default2.gmp.
  return programFolder / "config" / ("Default" + std::to_string(index) + extension);
}

}  // namespace

std::filesystem::path ConfigurationFiles::ConfigIni() const { return programFolder / "config.ini"; }

std::filesystem::path ConfigurationFiles::ProfileFile(int index) const {
  return ConfigFolderFile(programFolder, index, ".gmp");
}

std::filesystem::path ConfigurationFiles::ExportCopy(int index) const {
  return ConfigFolderFile(programFolder, index, ".gkp");
}

int LoadConfiguration(SettingsBlock& block, const ConfigurationFiles& files) {
  const IniDocument config = LoadIniFile(files.ConfigIni(), files.ansi);
  // -1 stands for a missing key, which the CurrentProfile check below turns into 0.
  block.CurrentProfile = config.GetInt(kSettingSection, kCurrentProfileKey, -1);
  block.MouseType = config.GetInt(kSettingSection, kMouseTypeKey, -1);
  block.MouseColor = config.GetInt(kSettingSection, kMouseColorKey, -1);

  for (int i = 0; i < kProfileCount; ++i) {
    const auto text = ReadTextFile(files.ProfileFile(i), files.ansi);
    if (text) {
      ReadProfile(block.Profiles[i], IniDocument::Parse(*text));
    } else {
      ResetProfileDefaults(block.Profiles[i], i);
    }
  }

  // Only a valid current profile takes the live pointer values; otherwise profile 0 becomes
  // current without them.
  if (IsProfileIndex(block.CurrentProfile)) {
    ReadPointerSettings(files.pointers, block.Profiles[block.CurrentProfile]);
  } else {
    block.CurrentProfile = 0;
  }
  return 1;
}

bool SaveConfiguration(const SettingsBlock& block, const ConfigurationFiles& files) {
  if (IsProfileIndex(block.CurrentProfile)) {
    WritePointerSettings(files.pointers, block.Profiles[block.CurrentProfile]);
  }
  bool saved = UpdateIniFile(files.ConfigIni(), files.ansi, [&block](IniDocument& doc) {
    doc.SetInt(kSettingSection, kCurrentProfileKey, block.CurrentProfile);
    doc.SetInt(kSettingSection, kMouseTypeKey, block.MouseType);
    doc.SetInt(kSettingSection, kMouseColorKey, block.MouseColor);
  });
  // A missing configuration folder would silently lose every profile.
  std::error_code ignored;
  // A failure to create the folder is not checked here; it only shows through the profile writes
  // that follow.
  std::filesystem::create_directories(files.ProfileFile(0).parent_path(), ignored);
  for (int i = 0; i < kProfileCount; ++i) {
    // The write comes before && so every profile is attempted even after an earlier failure, and
    // saved stays false once any file has failed.
    saved = WriteProfileFile(block.Profiles[i], files.ProfileFile(i), files.ansi) && saved;
  }
  RemoveInterruptedSaves(files);
  return saved;
}

bool WriteConfigInt(const ConfigurationFiles& files, std::u16string_view section,
                    std::u16string_view key, std::int32_t value) {
  // The lambda holds references to section and key; UpdateIniFile calls it before this function
  // returns.
  return UpdateIniFile(files.ConfigIni(), files.ansi,
                       [&](IniDocument& doc) { doc.SetInt(section, key, value); });
}

void RemoveInterruptedSaves(const ConfigurationFiles& files) {
  // Both use the default minimum age of 60 seconds, so a save still running in another program
  // keeps its temporary file.
  RemoveStaleTemporaryFiles(files.programFolder);
  RemoveStaleTemporaryFiles(files.ProfileFile(0).parent_path());
}

}  // namespace mouse
