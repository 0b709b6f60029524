// The macro fields of a button record (code 16) and how a library entry is
// copied into them. Counts from a record are clamped before use, since a
// record can come from a damaged file or from the mouse.
#pragma once

#include "option/page_contract/macro_library.h"
#include "settings/settings_block.h"

namespace mouse {

// EventCount of a record, at most 40.
int RecordEventCount(const MacroKeyInfo& record);
// MacroParam of a record (the play count) within 0..255.
int RecordPlayCount(const MacroKeyInfo& record);

// Code 16 with the entry's macro: the name (its first 18 characters), the
// 40 events, the event count (0..40) and the play count (0..255).
// ButtonIndex and ProgramPath stay.
void WriteLibraryMacro(MacroKeyInfo& record, const MacroLibraryEntry& entry);

}  // namespace mouse
