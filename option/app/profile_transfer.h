// Export and import of one profile: a profile file of the user's choice,
// written from or read into the current profile of the working copy.
#pragma once

#include <cstdint>
#include <filesystem>

#include "settings/configuration.h"
#include "settings/ini_document.h"
#include "settings/settings_block.h"
#include "settings/text_encoding.h"

namespace mouse::app {

// Writes the current profile of `working` (edits not yet applied
// included) to `target`: a complete new file holding only the profile keys,
// which replaces an older file only once it is written, so a failed write
// never costs the user's file. Then leaves the two traces of an export: the
// file's title (name without folder and extension) under key "FileName" of
// section "Profile<n>" of config.ini, n = the profile's number 1..5, and a
// copy in config\Default<index>.gkp. False, without traces, when the target
// could not be written or there is no current profile.
bool ExportProfile(const SettingsBlock& working, const std::filesystem::path& target,
                   const ConfigurationFiles& files);

// Whether a document is a profile file: section "Setting" with at least one
// of the profile keys.
bool IsProfileDocument(const IniDocument& doc);

// A profile file is under 30 KB; a file far larger is no profile and is not
// read at all.
inline constexpr std::uintmax_t kMaxImportBytes = 1024 * 1024;

enum class ImportResult {
  kImported,     // the current profile holds the file; its 15 button flags are set
  kUnreadable,   // the file could not be read or is larger than kMaxImportBytes: nothing changed
  kNotAProfile,  // no profile key in section "Setting": refused, nothing changed
  kNoProfile,    // the working copy has no current profile: nothing changed
};

// Reads a profile file into the current profile of `working`, the name
// included; keys the file lacks read as a missing key reads (-1, 255, an
// empty text, the button's default). Marks the profile's 15 buttons
// changed; the other change flags are left to the next apply's comparison.
ImportResult ImportProfile(SettingsBlock& working, const std::filesystem::path& source,
                           const AnsiCodePage& ansi);

}  // namespace mouse::app
