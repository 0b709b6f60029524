// What the button assignment writes into the working block: selecting a
// slot, and each way a slot of the current profile gets a new function.
// Every writer keeps ButtonIndex the slot number and sets ButtonDirty of
// the slot, and none may take away the profile's last primary click (code
// 1): the selected slot survives a change of profile, so a guard at
// selection alone would not hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "option/buttons/chooser_entries.h"
#include "option/page_contract/macro_library.h"
#include "settings/button_codes.h"
#include "settings/settings_block.h"

namespace mouse {

enum class AssignResult {
  kWritten,           // the slot holds the new function, ButtonDirty = 1
  kNoSlot,            // no valid slot or current profile: nothing done
  kLastPrimaryClick,  // refused: the slot holds the profile's only primary click
  kNoLibraryEntry,    // refused: the index names no library entry
  kPathTooLong,       // refused: the program path is longer than 259 characters
  kNeedsProgramPath,  // the program entry goes through AssignProgram
};

// The record of a slot of the current profile; null when the profile or the
// slot is out of range.
MacroKeyInfo* SlotRecord(SettingsBlock& block, int slot);
const MacroKeyInfo* SlotRecord(const SettingsBlock& block, int slot);

// Slots of the current profile that hold the primary click.
int PrimaryClickCount(const SettingsBlock& block);

// Whether a click on the slot's picture may select it: not when the slot
// holds the current profile's last primary click.
bool CanSelectSlot(const SettingsBlock& block, int slot);

// The chooser tab that opens when a slot is selected (message 11028):
// ChooserTabForCode, the more-functions tab for codes above 44; nothing for
// a slot or profile out of range.
std::optional<ChooserTab> TabForSlot(const SettingsBlock& block, int slot);

// A list chooser's entry: code, events (a shortcut entry sets EventCount 1
// and the first event's key and modifiers, the other events stay; any other
// entry clears the events) and no macro name. MacroParam and ProgramPath
// stay. Program entries are refused with kNeedsProgramPath.
AssignResult WriteChooserEntry(SettingsBlock& block, int slot, const ChooserEntry& entry);

// Longest program path a slot takes (the Windows path limit).
inline constexpr std::size_t kMaxProgramPathCharacters = 259;

// Code 17 with this program path; no events, no macro name. A longer path
// is refused (kPathTooLong), never cut.
AssignResult AssignProgram(SettingsBlock& block, int slot, std::u16string_view path);

// 11026 (0, 1): the slot back to its default function (ResetButton).
AssignResult ResetSlot(SettingsBlock& block, int slot);

// 11026 (2, 0): code 5 with the captured key and modifiers, EventCount 1, no
// macro name; the other events stay.
AssignResult StoreCapturedKey(SettingsBlock& block, int slot, std::uint8_t key,
                              std::uint8_t modifiers);

// 11026 (5, index): the library macro at `index` (the message's lParam as
// it came). An index that names no entry changes nothing at all.
AssignResult AssignLibraryMacro(SettingsBlock& block, int slot, const MacroLibrary& library,
                                std::intptr_t index);

// The four choosers the main window keeps in step with the selected slot.
enum class Chooser : unsigned {
  kMouseFunctions = 1,
  kKeyCommand = 2,
  kMacroManager = 4,
  kKeyFunctions = 8,
};
using ChooserSet = unsigned;
inline constexpr ChooserSet kAllChoosers = 15;
constexpr bool Contains(ChooserSet set, Chooser chooser) {
  return (set & static_cast<unsigned>(chooser)) != 0;
}

// The requests of message 11026 (wParam, lParam).
enum class AssignmentRequest {
  kSettingsRestore,  // (0, 0): the settings page's restore of all defaults
  kResetSlot,        // (0, 1): from the shortcut page
  kCapturedKey,      // (2, 0): from the shortcut page
  kMouseFunction,    // (3, 0): the mouse-function chooser wrote the slot
  kKeyFunction,      // (4, 0): the key-function chooser wrote the slot
  kLibraryMacro,     // (5, index): from the macro manager
  kUnknown,
};
AssignmentRequest DecodeAssignmentRequest(std::uintptr_t wParam, std::intptr_t lParam);

// The chooser that sent a request, if it is one of the four.
std::optional<Chooser> RequestSender(AssignmentRequest request);

// Which choosers to refresh (RefreshChoosers) after a request: when written,
// all but the sender (all after a reset, so no page shows the old
// function); when refused, all including the sender, which still shows
// what it tried to write; nothing without a slot.
ChooserSet ChoosersToRefresh(AssignResult result, AssignmentRequest request);

}  // namespace mouse
