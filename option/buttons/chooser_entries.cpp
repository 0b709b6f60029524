/*
 * Holds the entry tables of the two list choosers and the lookups that map between an entry, a
 * list position and a button record. Function and Shortcut build the constexpr entries. The mouse
 * chooser has five lists and the key chooser four, each wrapped in a ChooserList with its control
 * id and heading text. OfferedEntries is the one place that applies the per-slot rule (the first
 * mouse list loses its last entry on slots 13 and 14). EntryForRecord and EntryAt both read
 * through it, so a position found for a slot indexes the same span that EntryAt reads back for
 * that slot.
 */
#include "option/buttons/chooser_entries.h"

#include "settings/button_codes.h"

namespace mouse {

namespace {

// A plain function entry: usage and modifiers stay 0, and Shows compares only the code for it.
constexpr ChooserEntry Function(int textId, std::uint8_t code) {
  return {textId, EntryKind::kFunction, code, 0, 0};
}
// Every shortcut writes the same code, kKeyStroke, so shortcuts are told apart by usage and
// modifiers alone.
constexpr ChooserEntry Shortcut(int textId, std::uint8_t usage, std::uint8_t modifiers) {
  return {textId, EntryKind::kKeyStroke, kKeyStroke, usage, modifiers};
}

// Its last entry is the one OfferedEntries drops for slots 13 and 14, so an entry added here must
// not go after it.
constexpr ChooserEntry kMouseList1[] = {
    Function(1203, 1), Function(1204, 2), Function(1205, 3),  Function(1206, 7),
    Function(1207, 8), Function(1208, 4), Function(1210, 21), Function(1226, 22),
};
constexpr ChooserEntry kMouseList2[] = {Function(1212, 9), Function(1213, 10), Function(1214, 11),
                                        Function(1215, 12)};
constexpr ChooserEntry kMouseList3[] = {Function(1217, 18), Function(1218, 19), Function(1219, 20)};
constexpr ChooserEntry kMouseList4[] = {Function(1221, 13), Function(1222, 14), Function(1223, 15)};
constexpr ChooserEntry kMouseList5[] = {Function(1225, 24)};

// The order of the lists is the list index used in EntryPosition and OfferedEntries.
constexpr ChooserList kMouseLists[] = {
    {2010, 1202, kMouseList1}, {2011, 1211, kMouseList2}, {2012, 1216, kMouseList3},
    {2013, 1220, kMouseList4}, {2014, 1224, kMouseList5},
};

// This list mixes all three kinds; the entry of code 6 is also the one EntryForRecord picks for a
// record with no function.
constexpr ChooserEntry kKeyList1[] = {
    Shortcut(1303, 0x2B, kModifierAlt),
    Shortcut(1304, 0x3D, kModifierAlt),
    Shortcut(1305, 0x0F, kModifierWin),
    Shortcut(1306, 0x15, kModifierWin),
    Shortcut(1307, 0x07, kModifierWin),
    {1308, EntryKind::kProgram, kRunProgram, 0, 0},
    Function(1309, 6),
    Function(1329, 39),
    Function(1330, 33),
};
constexpr ChooserEntry kKeyList2[] = {
    Shortcut(1311, 0x1B, kModifierCtrl), Shortcut(1312, 0x06, kModifierCtrl),
    Shortcut(1313, 0x19, kModifierCtrl), Shortcut(1314, 0x04, kModifierCtrl),
    Shortcut(1315, 0x09, kModifierCtrl), Shortcut(1316, 0x11, kModifierCtrl),
    Shortcut(1317, 0x13, kModifierCtrl), Shortcut(1318, 0x16, kModifierCtrl),
    Shortcut(1319, 0x1D, kModifierCtrl),
};
constexpr ChooserEntry kKeyList3[] = {
    Function(1321, 42), Function(1322, 41), Function(1323, 37), Function(1324, 36),
    Function(1325, 38), Function(1326, 40), Function(1327, 35), Function(1328, 34),
};
constexpr ChooserEntry kKeyList4[] = {
    Function(1337, 30), Function(1338, 31), Function(1339, 32), Function(1332, 25),
    Function(1333, 26), Function(1334, 27), Function(1335, 28), Function(1336, 29),
};

constexpr ChooserList kKeyLists[] = {
    {2001, 1302, kKeyList1},
    {2002, 1310, kKeyList2},
    {2003, 1320, kKeyList3},
    {2004, 1331, kKeyList4},
};

// Slots 13 and 14 are not offered the last mouse function of list 1.
bool OffersLastMouseFunction(int slot) { return slot != 13 && slot != 14; }

// A keystroke entry matches only a keystroke record with the same first-event key and the same
// modifier bits under kKeyModifierMask. Every other entry matches on the code alone, so the
// program entry shows any kRunProgram record whatever program it holds.
bool Shows(const ChooserEntry& entry, const MacroKeyInfo& record) {
  std::uint8_t code = record.FunctionCode;
  if (entry.kind == EntryKind::kKeyStroke) {
    return code == kKeyStroke && entry.usage == record.Events[0].Key &&
           entry.modifiers == (record.Events[0].Action & kKeyModifierMask);
  }
  return entry.code == code;
}

}  // namespace

// Any chooser other than kMouseFunctions gets the key lists.
std::span<const ChooserList> ChooserLists(FunctionChooser chooser) {
  if (chooser == FunctionChooser::kMouseFunctions) {
    return kMouseLists;
  }
  return kKeyLists;
}

// For example, on the mouse chooser list 0 offers 7 of its 8 entries for slot 13 and all 8 for
// slot 12; a negative or too-large list gives an empty span, so callers simply find nothing.
std::span<const ChooserEntry> OfferedEntries(FunctionChooser chooser, int list, int slot) {
  const auto lists = ChooserLists(chooser);
  if (list < 0 || static_cast<std::size_t>(list) >= lists.size()) {
    return {};
  }
  std::span<const ChooserEntry> entries = lists[list].entries;
  if (chooser == FunctionChooser::kMouseFunctions && list == 0 && !OffersLastMouseFunction(slot)) {
    // The first mouse list is never empty, so size() - 1 cannot wrap.
    entries = entries.first(entries.size() - 1);
  }
  return entries;
}

std::optional<EntryPosition> EntryForRecord(FunctionChooser chooser, const MacroKeyInfo& record,
                                            int slot) {
  // Works on a copy so that substituting code 6 for "no function" leaves the caller's record
  // unchanged.
  MacroKeyInfo shown = record;
  // The key chooser shows "no function" (code 0) as its entry of code 6.
  if (chooser == FunctionChooser::kKeyFunctions && shown.FunctionCode == kNoFunction) {
    shown.FunctionCode = 6;
  }
  const int listCount = static_cast<int>(ChooserLists(chooser).size());
  // Lists and positions are scanned in order and the first match wins, so an entry that appears
  // twice is always found at its first place.
  for (int list = 0; list < listCount; ++list) {
    const auto entries = OfferedEntries(chooser, list, slot);
    for (std::size_t position = 0; position < entries.size(); ++position) {
      if (Shows(entries[position], shown)) {
        return EntryPosition{list, static_cast<int>(position)};
      }
    }
  }
  return std::nullopt;
}

// Keystroke and macro are decided before the table scan. The scan covers the mouse lists in full,
// without the slot rule, so code 22 opens the mouse page even on slots where it is not offered.
ChooserTab ChooserTabForCode(std::uint8_t code) {
  if (code == kKeyStroke) {
    return kTabShortcut;
  }
  if (code == kMacro) {
    return kTabMacro;
  }
  for (const ChooserList& list : kMouseLists) {
    for (const ChooserEntry& entry : list.entries) {
      if (entry.code == code) {
        return kTabMouseFunctions;
      }
    }
  }
  return kTabMoreFunctions;
}

// Negative or too-large positions give null; a non-null result points into static tables and stays
// valid.
const ChooserEntry* EntryAt(FunctionChooser chooser, EntryPosition position, int slot) {
  const auto entries = OfferedEntries(chooser, position.list, slot);
  if (position.position < 0 || static_cast<std::size_t>(position.position) >= entries.size()) {
    return nullptr;
  }
  return &entries[position.position];
}

}  // namespace mouse
