/*
 * Matches the macros held in profile button records against library entries by name and copies
 * their events across. FindLibraryMacro takes the first entry whose name is equal without regard
 * to case and compares it with Identical. AddMacroFromButton and CopyMacro write a record into the
 * library. SyncLibraryFromProfiles runs every macro slot of every profile through these and
 * changes the library as it goes.
 */
#include "option/buttons/macro_sync.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "option/buttons/record_macro.h"
#include "settings/button_codes.h"
#include "settings/fixed_text.h"
#include "settings/text_case.h"

namespace mouse {

namespace {

// Delays 100 and 150 match, while 100 and 151 do not.
bool SameEvent(const MacroEvent& a, const MacroEvent& b) {
  return a.Key == b.Key && a.Action == b.Action &&
         std::abs(static_cast<int>(a.Delay) - static_cast<int>(b.Delay)) <= kDelayTolerance;
}

// Counts and play counts are compared first, so std::equal only covers the events in use.
bool Identical(const MacroLibraryEntry& entry, const MacroKeyInfo& record) {
  const int count = RecordEventCount(record);
  if (entry.EventCount != count || entry.PlayCount != RecordPlayCount(record)) {
    return false;
  }
  return std::equal(record.Events, record.Events + count, entry.Events, SameEvent);
}

// The whole event array is copied, including the slots past the count.
void CopyMacro(MacroLibraryEntry& entry, const MacroKeyInfo& record) {
  std::memcpy(entry.Events, record.Events, sizeof entry.Events);
  entry.EventCount = RecordEventCount(record);
  entry.PlayCount = RecordPlayCount(record);
}

}  // namespace

LibraryMatch FindLibraryMacro(const MacroLibrary& library, const MacroKeyInfo& record) {
  const std::u16string_view name = MacroMatchName(FixedText(record.MacroName));
  for (std::size_t i = 0; i < library.size(); ++i) {
    const MacroLibraryEntry& entry = library.entries()[i];
    if (EqualIgnoringCase(MacroMatchName(FixedText(entry.Name)), name)) {
      return {static_cast<int>(i), Identical(entry, record)};
    }
  }
  return {-1, false};
}

int AddMacroFromButton(MacroLibrary& library, const MacroKeyInfo& record) {
  const std::u16string_view name = FixedText(record.MacroName);
  const std::u16string_view copied =
      name.substr(0, FittingLength(name, kCopiedMacroNameLength + 1));
  if (copied.empty()) {
    return -1;
  }
  MacroLibraryEntry entry{};
  SetFixedText(entry.Name, copied);
  CopyMacro(entry, record);
  return library.Append(entry);
}

int SyncLibraryFromProfiles(MacroLibrary& library, const SettingsBlock& block) {
  int changed = 0;
  for (const ProfileRecord& profile : block.Profiles) {
    for (const MacroKeyInfo& record : profile.MacroKeyInfo) {
      // A nameless macro cannot be found again: it would only match (and
      // overwrite) an entry that lost its name.
      if (record.FunctionCode != kMacro || MacroMatchName(FixedText(record.MacroName)).empty()) {
        continue;
      }
      const LibraryMatch match = FindLibraryMacro(library, record);
      if (match.index < 0) {
        // Counts one only when Append returned a valid index.
        changed += AddMacroFromButton(library, record) >= 0;
      } else if (!match.identical) {
        CopyMacro(*library.LibraryEntryAt(match.index), record);
        ++changed;
      }
    }
  }
  return changed;
}

}  // namespace mouse
