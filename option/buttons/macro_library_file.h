// The macro library file "sequence.dat": a Windows initialisation file in
// plain ASCII with CRLF line ends, so Windows' own private-profile functions
// read and write it too. Section "Macros": key "number" holds the entry
// count, keys "0".."n-1" each entry as a 268-byte record (538 hexadecimal
// digits: the bytes, then their sum modulo 256).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "option/page_contract/macro_library.h"

namespace mouse {

inline constexpr std::u16string_view kMacroSection = u"Macros";
inline constexpr std::u16string_view kMacroCountKey = u"number";
inline constexpr std::u16string_view kMacroLibraryFileName = u"sequence.dat";
// A count beyond this is taken as this many entries: no real library comes
// near it, and a damaged count must not make the loader allocate without
// end.
inline constexpr int kMaxLibraryEntries = 10000;

// The entries a file text holds. A count below 1 gives none; an entry whose
// key is missing or whose value has a wrong length or sum stays zeroed (no
// name, no events) but keeps its place; every entry is sanitised.
std::vector<MacroLibraryEntry> ParseMacroLibrary(std::u16string_view text);

// The file bytes of a library: ASCII text, CRLF line ends.
std::string FormatMacroLibrary(const MacroLibrary& library);

// The library's folder under the user's application-data folder
// (<appData>\KORVANTIS\QM4821\config), each missing level created in turn;
// empty when there is no application-data folder.
std::filesystem::path MacroLibraryFolder(const std::filesystem::path& appData);
// The library file in that folder; empty when there is no folder.
std::filesystem::path MacroLibraryFile(const std::filesystem::path& appData);

// Loads and saves the library at one path. Without a path (no
// application-data folder) the library lives in memory only: nothing is
// read and nothing is written.
class MacroLibraryStore {
 public:
  explicit MacroLibraryStore(std::filesystem::path file) : file_(std::move(file)) {}

  // Fills an empty library from the file; a library that already holds
  // entries keeps them and nothing is read. A missing file is an empty
  // library.
  void LoadMacroLibrary(MacroLibrary& library);

  // Writes the whole library to a temporary file that then replaces the
  // old one, so a crash or a full disk never costs the macros already
  // saved. Refused (false) without a path, and when the file existed but
  // could not be read at load: its macros were never seen, so writing would
  // lose them. False also when the write failed (the old file stays).
  bool SaveMacroLibrary(const MacroLibrary& library);

  const std::filesystem::path& file() const { return file_; }
  // True when the load found a file it could not read.
  bool unreadableAtLoad() const { return unreadableAtLoad_; }

 private:
  std::filesystem::path file_;
  bool unreadableAtLoad_ = false;
};

}  // namespace mouse
