/*
 * Moves one profile between the working copy and a profile file the user chooses. ExportProfile
 * writes the current profile through WriteProfile into a new document, then records the file's
 * title in config.ini and writes a copy. ImportProfile reads through ReadProfile into a copy of
 * the current profile. It puts that copy back only once the read is done, and flags all of the
 * profile's buttons changed.
 */
#include "option/app/profile_transfer.h"

#include <memory>
#include <string>
#include <system_error>

#include "settings/ini_file.h"
#include "settings/ini_values.h"
#include "settings/profile_file.h"

namespace mouse::app {

namespace {

constexpr std::u16string_view kExportNameKey = u"FileName";

// Index 0 gives "Profile1".
std::u16string ProfileSectionName(int index) { return u"Profile" + FormatInt(index + 1); }

}  // namespace

bool ExportProfile(const SettingsBlock& working, const std::filesystem::path& target,
                   const ConfigurationFiles& files) {
  const int p = working.CurrentProfile;
  if (!IsProfileIndex(p)) {
    return false;
  }
  // A fresh document: none of the old file's keys survive, and the old file
  // is replaced only by a complete new one.
  IniDocument doc;
  WriteProfile(working.Profiles[p], doc);
  if (!SaveIniFile(target, doc)) {
    return false;
  }
  const std::u16string title = target.stem().u16string();
  UpdateIniFile(files.ConfigIni(), files.ansi, [&](IniDocument& config) {
    config.SetString(ProfileSectionName(p), kExportNameKey, title);
  });
  // Once the target is saved the result is true; the config.ini update, the folder creation and
  // the copy do not change it.
  std::error_code ignored;
  std::filesystem::create_directories(files.ExportCopy(p).parent_path(), ignored);
  WriteProfileFile(working.Profiles[p], files.ExportCopy(p), files.ansi);
  return true;
}

bool IsProfileDocument(const IniDocument& doc) {
  for (const ProfileKey& key : ProfileKeys()) {
    // One profile key in this section is enough; keys in any other section do not count.
    if (doc.Find(kProfileSection, key.name)) {
      return true;
    }
  }
  return false;
}

ImportResult ImportProfile(SettingsBlock& working, const std::filesystem::path& source,
                           const AnsiCodePage& ansi) {
  const int p = working.CurrentProfile;
  if (!IsProfileIndex(p)) {
    return ImportResult::kNoProfile;
  }
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(source, error);
  // When the size cannot be queried, the check is skipped and ReadTextFile decides.
  if (!error && size > kMaxImportBytes) {
    return ImportResult::kUnreadable;
  }
  const std::optional<std::u16string> text = ReadTextFile(source, ansi);
  if (!text) {
    return ImportResult::kUnreadable;
  }
  const IniDocument doc = IniDocument::Parse(*text);
  if (!IsProfileDocument(doc)) {
    return ImportResult::kNotAProfile;
  }
  auto imported = std::make_unique<ProfileRecord>(working.Profiles[p]);
  ReadProfile(*imported, doc);
  working.Profiles[p] = *imported;
  for (int button = 0; button < kButtonCount; ++button) {
    working.ButtonDirty[p][button] = 1;
  }
  return ImportResult::kImported;
}

}  // namespace mouse::app
