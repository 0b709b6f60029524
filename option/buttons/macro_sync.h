// Bringing the macros found in the profiles into the library. A button that
// holds a macro carries its own copy of the events, so the library and the
// profiles drift apart; this pass adds what the library lacks and updates
// what differs. The library is not saved here.
#pragma once

#include "option/page_contract/macro_library.h"
#include "settings/settings_block.h"

namespace mouse {

// Two delays closer than this count as the same.
inline constexpr int kDelayTolerance = 50;

struct LibraryMatch {
  int index;       // -1 when no entry has the record's name
  bool identical;  // same events (delays within the tolerance) and play count
};

// The first entry whose name matches the record's macro name (trimmed,
// without regard to case, on the 18 characters a record takes), and whether
// it holds the same macro.
LibraryMatch FindLibraryMacro(const MacroLibrary& library, const MacroKeyInfo& record);

// Appends the record's macro as a new entry (name cut to 18 characters);
// a record without a name adds nothing. Returns the new index or -1.
int AddMacroFromButton(MacroLibrary& library, const MacroKeyInfo& record);

// For every slot of every profile that holds a macro with a name: a macro
// the library lacks is added, one that differs overwrites the entry's
// events, count and play count. Later slots see the earlier changes.
// Returns the number of entries added or changed.
int SyncLibraryFromProfiles(MacroLibrary& library, const SettingsBlock& block);

}  // namespace mouse
