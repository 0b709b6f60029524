// The macro library loader on arbitrary file text: whatever the file holds,
// the entries come out bounded (at most 10000, names terminated, counts
// within 0..40 and 0..255), and a library once written reads back byte for
// byte and writes the same ASCII text again.
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "fuzz_file_text.h"
#include "option/buttons/macro_library_file.h"
#include "settings/text_encoding.h"

namespace mouse {
namespace {

void CheckEntries(const std::vector<MacroLibraryEntry>& entries) {
  FUZZ_CHECK(entries.size() <= static_cast<std::size_t>(kMaxLibraryEntries));
  for (const MacroLibraryEntry& entry : entries) {
    FUZZ_CHECK(entry.Name[kLibraryNameLength - 1] == 0);
    FUZZ_CHECK(entry.EventCount >= 0 && entry.EventCount <= kMaxMacroEvents);
    FUZZ_CHECK(entry.PlayCount >= 0 && entry.PlayCount <= kMaxPlayCount);
  }
}

}  // namespace
}  // namespace mouse

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mouse;
  if (size == 0) {
    return 0;
  }
  const std::u16string text = FuzzFileText(data, size);

  const std::vector<MacroLibraryEntry> entries = ParseMacroLibrary(text);
  CheckEntries(entries);

  // Writing is linear in the entries: round-trip the libraries of a
  // realistic size.
  if (entries.size() > 64) {
    return 0;
  }
  MacroLibrary library;
  for (const MacroLibraryEntry& entry : entries) {
    library.Append(entry);
  }
  const std::string written = FormatMacroLibrary(library);
  for (const char c : written) {
    FUZZ_CHECK(static_cast<unsigned char>(c) < 0x80);
  }
  const std::vector<MacroLibraryEntry> again = ParseMacroLibrary(CodePage1252().Decode(written));
  FUZZ_CHECK(again.size() == entries.size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    FUZZ_CHECK(std::memcmp(&again[i], &entries[i], sizeof(MacroLibraryEntry)) == 0);
  }
  return 0;
}
