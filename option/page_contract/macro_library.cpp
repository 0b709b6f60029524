/*
 * Holds the library as a vector of fixed-layout entries. Every stored entry goes through Append,
 * which sanitises it in place; AddLibraryEntry builds a zeroed entry with a name and hands it
 * there. Entries are found by index through LibraryEntryAt, which also guards DeleteLibraryEntry,
 * or by their trimmed name without regard to case.
 */
#include "option/page_contract/macro_library.h"

#include <algorithm>

#include "settings/fixed_text.h"
#include "settings/text_case.h"

namespace mouse {

void SanitizeLibraryEntry(MacroLibraryEntry& entry) {
  // The last of the 50 units is forced to NUL, so a name read from outside ends inside the array.
  entry.Name[kLibraryNameLength - 1] = u'\0';
  entry.EventCount = std::clamp(entry.EventCount, 0, kMaxMacroEvents);
  entry.PlayCount = std::clamp(entry.PlayCount, 0, kMaxPlayCount);
}

std::u16string_view MacroMatchName(std::u16string_view name) {
  name = TrimWhiteSpace(name);
  // Trimmed before the cut so leading spaces use none of the 18 characters, and again after it
  // because the cut may end on a space.
  name = name.substr(0, FittingLength(name, kCopiedMacroNameLength + 1));
  return TrimWhiteSpace(name);
}

MacroLibraryEntry* MacroLibrary::LibraryEntryAt(int index) {
  return index >= 0 && static_cast<std::size_t>(index) < entries_.size() ? &entries_[index]
                                                                         : nullptr;
}

const MacroLibraryEntry* MacroLibrary::LibraryEntryAt(int index) const {
  return const_cast<MacroLibrary*>(this)->LibraryEntryAt(index);
}

int MacroLibrary::AddLibraryEntry(std::u16string_view name) {
  MacroLibraryEntry entry{};
  SetFixedText(entry.Name, name);
  return Append(entry);
}

int MacroLibrary::Append(const MacroLibraryEntry& entry) {
  entries_.push_back(entry);
  SanitizeLibraryEntry(entries_.back());
  return static_cast<int>(entries_.size() - 1);
}

bool MacroLibrary::DeleteLibraryEntry(int index) {
  if (LibraryEntryAt(index) == nullptr) {
    return false;
  }
  entries_.erase(entries_.begin() + index);
  return true;
}

int MacroLibrary::FindByName(std::u16string_view name) const {
  const std::u16string_view wanted = TrimWhiteSpace(name);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (EqualIgnoringCase(TrimWhiteSpace(FixedText(entries_[i].Name)), wanted)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace mouse
