// The entries of the two list choosers (mouse functions: five lists; fixed
// shortcuts, program launch, media and other functions: four lists), what
// each entry writes, which entry a button record selects, and which chooser
// page a code opens (it follows from the lists). Lists and positions count
// from 0.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "settings/settings_block.h"

namespace mouse {

enum class FunctionChooser { kMouseFunctions, kKeyFunctions };

// The chooser pages of the button assignment window (page types 4..7).
enum ChooserTab : int {
  kTabMouseFunctions = 4,
  kTabShortcut = 5,
  kTabMacro = 6,
  kTabMoreFunctions = 7,
};

enum class EntryKind : std::uint8_t {
  kFunction,   // writes `code` alone
  kKeyStroke,  // writes code 5 with `usage` and `modifiers`
  kProgram,    // code 17 with a program chosen in the program dialog
};

struct ChooserEntry {
  int textId;
  EntryKind kind;
  std::uint8_t code;
  std::uint8_t usage;      // kKeyStroke only
  std::uint8_t modifiers;  // kKeyStroke only (KeyModifiers)
};

struct ChooserList {
  int controlId;
  int headingTextId;
  std::span<const ChooserEntry> entries;
};

struct EntryPosition {
  int list;
  int position;
  bool operator==(const EntryPosition&) const = default;
};

// Every list of a chooser with all its entries.
std::span<const ChooserList> ChooserLists(FunctionChooser chooser);

// The entries a list offers for a slot: the last entry of the first mouse
// list (code 22) is not offered for slots 13 and 14. Empty for a list
// outside the chooser.
std::span<const ChooserEntry> OfferedEntries(FunctionChooser chooser, int list, int slot);

// The entry that shows a slot's record; nothing when the record's function
// is not one of the chooser's entries (other keys or modifier sets, codes
// above 44, code 22 on slots 13 and 14). On the key chooser code 0 shows as
// the entry of code 6, and the unused modifier bit 0x01 is ignored.
std::optional<EntryPosition> EntryForRecord(FunctionChooser chooser, const MacroKeyInfo& record,
                                            int slot);

// The chooser page that opens for a slot holding `code`: the mouse
// functions page for a code its lists offer, the shortcut page for a
// keystroke, the macro manager for a macro, the more-functions page for
// every other code (no function, a program, codes no list offers, codes
// above 44).
ChooserTab ChooserTabForCode(std::uint8_t code);

// The entry at a position as offered for a slot; null when there is none.
const ChooserEntry* EntryAt(FunctionChooser chooser, EntryPosition position, int slot);

}  // namespace mouse
