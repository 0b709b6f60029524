// The macro library: the named macros the user records once and assigns to
// any button of any profile. An ordered list; an entry's index (from 0)
// identifies it to the macro editor and to the assignment message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_block.h"

namespace mouse {

inline constexpr int kLibraryNameLength = 50;  // characters incl. NUL
// Longest name the macro editor accepts when a name is typed.
inline constexpr int kTypedMacroNameLength = 15;
// Longest name copied between a library entry and a button record.
inline constexpr int kCopiedMacroNameLength = 18;
inline constexpr int kMaxPlayCount = 255;

// One macro, byte for byte as it is kept in the library file.
struct MacroLibraryEntry {
  char16_t Name[kLibraryNameLength];
  std::int32_t PlayCount;  // 1..255; 0 = never set (plays once)
  std::int32_t EventCount;
  MacroEvent Events[kMaxMacroEvents];
};

static_assert(sizeof(MacroLibraryEntry) == 268);
static_assert(offsetof(MacroLibraryEntry, PlayCount) == 100);
static_assert(offsetof(MacroLibraryEntry, EventCount) == 104);
static_assert(offsetof(MacroLibraryEntry, Events) == 108);

// Brings an entry that came from outside within what every user relies on:
// the name NUL-terminated, EventCount 0..40, PlayCount 0..255.
void SanitizeLibraryEntry(MacroLibraryEntry& entry);

// The name an entry or a record is known by when a button record and the
// library are matched: white space trimmed and cut to the 18 characters a
// button record takes from the library. Compare with EqualIgnoringCase.
std::u16string_view MacroMatchName(std::u16string_view name);

class MacroLibrary {
 public:
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const std::vector<MacroLibraryEntry>& entries() const { return entries_; }

  // The entry at an index; null for an index outside the library. The
  // pointer is valid only until the library changes: hold indexes.
  MacroLibraryEntry* LibraryEntryAt(int index);
  const MacroLibraryEntry* LibraryEntryAt(int index) const;

  // Appends a zeroed entry with this name (cut to fit); returns its index.
  int AddLibraryEntry(std::u16string_view name);
  // Appends a whole entry (sanitised); returns its index.
  int Append(const MacroLibraryEntry& entry);
  // Removes an entry; the later ones move down. False for a bad index.
  bool DeleteLibraryEntry(int index);
  // Empties the library (when Option closes, after saving).
  void FreeMacroLibrary() { entries_.clear(); }

  // Index of the first entry whose trimmed name equals `name` trimmed,
  // without regard to case; -1 for none.
  int FindByName(std::u16string_view name) const;

 private:
  std::vector<MacroLibraryEntry> entries_;
};

}  // namespace mouse
