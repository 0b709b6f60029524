/*
 * Converts the macro library to and from the text of its initialisation file, and reads and writes
 * that file at one path. ParseMacroLibrary builds entries from an IniDocument and its byte
 * records, and FormatMacroLibrary goes the other way and narrows the text to one byte per
 * character. LoadMacroLibrary reads the file as code page 1252 and records whether an existing
 * file could not be read. SaveMacroLibrary checks that record before replacing the file
 * atomically, so the load has to run first for that check to mean anything.
 */
#include "option/buttons/macro_library_file.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <system_error>

#include "settings/atomic_file.h"
#include "settings/ini_document.h"
#include "settings/ini_file.h"
#include "settings/ini_values.h"
#include "settings/text_encoding.h"

namespace mouse {

namespace {

// Entry keys are plain decimal indexes: entry 0 is key "0", entry 12 is key "12".
std::u16string IndexKey(std::size_t index) { return FormatInt(static_cast<std::int32_t>(index)); }

}  // namespace

// A missing count key gives -1 and so no entries, and a larger count is capped at
// kMaxLibraryEntries. Each entry is zeroed before its record is copied in, so a key that is
// missing or fails to parse leaves a blank entry in place. For example, number=3 with key "1"
// absent gives three entries, the middle one blank.
std::vector<MacroLibraryEntry> ParseMacroLibrary(std::u16string_view text) {
  const IniDocument doc = IniDocument::Parse(text);
  const std::int32_t number =
      std::min(doc.GetInt(kMacroSection, kMacroCountKey, -1), kMaxLibraryEntries);
  std::vector<MacroLibraryEntry> entries;
  if (number < 1) {
    return entries;
  }
  entries.resize(static_cast<std::size_t>(number));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    MacroLibraryEntry& entry = entries[i];
    std::memset(&entry, 0, sizeof entry);
    const auto value = doc.Find(kMacroSection, IndexKey(i));
    if (value) {
      if (const auto bytes = ParseByteRecord(*value, sizeof entry)) {
        std::memcpy(&entry, bytes->data(), sizeof entry);
      }
    }
    SanitizeLibraryEntry(entry);
  }
  return entries;
}

std::string FormatMacroLibrary(const MacroLibrary& library) {
  IniDocument doc;
  doc.SetInt(kMacroSection, kMacroCountKey, static_cast<std::int32_t>(library.size()));
  for (std::size_t i = 0; i < library.size(); ++i) {
    const MacroLibraryEntry& entry = library.entries()[i];
    doc.Set(kMacroSection, IndexKey(i), FormatByteRecord(&entry, sizeof entry));
  }
  // Section, keys and hexadecimal digits: the text is ASCII throughout.
  const std::u16string text = doc.Serialize();
  // Each UTF-16 unit becomes exactly one byte, and anything outside ASCII becomes '?', so the byte
  // string is never a truncated wide character.
  std::string bytes(text.size(), '\0');
  std::transform(text.begin(), text.end(), bytes.begin(),
                 [](char16_t c) { return c < 0x80 ? static_cast<char>(c) : '?'; });
  return bytes;
}

// Errors are ignored for each level, so a level that already exists and one that could not be
// created look the same; the path is returned either way.
std::filesystem::path MacroLibraryFolder(const std::filesystem::path& appData) {
  if (appData.empty()) {
    return {};
  }
  std::filesystem::path folder = appData;
  for (const char16_t* level : {u"KORVANTIS", u"QM4821", u"config"}) {
    folder /= level;
    std::error_code ignored;
    std::filesystem::create_directory(folder, ignored);
  }
  return folder;
}

std::filesystem::path MacroLibraryFile(const std::filesystem::path& appData) {
  const std::filesystem::path folder = MacroLibraryFolder(appData);
  return folder.empty() ? folder : folder / kMacroLibraryFileName;
}

// The flag is reset on every load. A status error other than "not found", such as denied access,
// or a path that is not a regular file, leaves text empty and marks the file unreadable. The read
// and the flag come before the check for an already filled library, so even a library that keeps
// its entries still blocks a later save of a file that could not be read.
void MacroLibraryStore::LoadMacroLibrary(MacroLibrary& library) {
  unreadableAtLoad_ = false;
  if (file_.empty()) {
    return;
  }
  std::error_code error;
  const auto status = std::filesystem::status(file_, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return;
  }
  std::optional<std::u16string> text;
  if (status.type() == std::filesystem::file_type::regular) {
    try {
      text = ReadTextFile(file_, CodePage1252());
    } catch (const std::exception&) {
      // Too large to hold: treated as unreadable, like a locked file.
    }
  }
  if (!text) {
    unreadableAtLoad_ = true;
    return;
  }
  if (!library.empty()) {
    return;
  }
  for (const MacroLibraryEntry& entry : ParseMacroLibrary(*text)) {
    library.Append(entry);
  }
}

bool MacroLibraryStore::SaveMacroLibrary(const MacroLibrary& library) {
  if (file_.empty() || unreadableAtLoad_) {
    return false;
  }
  return WriteFileAtomically(file_, FormatMacroLibrary(library));
}

}  // namespace mouse
