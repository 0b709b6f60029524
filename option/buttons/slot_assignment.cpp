#include "option/buttons/slot_assignment.h"

#include <cstring>

#include "option/buttons/record_macro.h"
#include "settings/fixed_text.h"

namespace mouse {

namespace {

bool IsSlot(int slot) { return slot >= 0 && slot < kButtonCount; }

// True when giving `slot` the function `newCode` would leave the current
// profile without a primary click.
bool TakesLastPrimaryClick(const SettingsBlock& block, int slot, std::uint8_t newCode) {
  const MacroKeyInfo* record = SlotRecord(block, slot);
  return record->FunctionCode == kPrimaryClick && newCode != kPrimaryClick &&
         PrimaryClickCount(block) <= 1;
}

// Common checks of every writer; the record to write, or the refusal.
struct Target {
  MacroKeyInfo* record;
  AssignResult refusal;
};

Target Check(SettingsBlock& block, int slot, std::uint8_t newCode) {
  MacroKeyInfo* record = SlotRecord(block, slot);
  if (record == nullptr) {
    return {nullptr, AssignResult::kNoSlot};
  }
  if (TakesLastPrimaryClick(block, slot, newCode)) {
    return {nullptr, AssignResult::kLastPrimaryClick};
  }
  return {record, AssignResult::kWritten};
}

AssignResult Written(SettingsBlock& block, int slot) {
  block.Profiles[block.CurrentProfile].MacroKeyInfo[slot].ButtonIndex =
      static_cast<std::uint8_t>(slot);
  block.ButtonDirty[block.CurrentProfile][slot] = 1;
  return AssignResult::kWritten;
}

void ClearMacroFields(MacroKeyInfo& record) {
  SetFixedText(record.MacroName, u"");
  record.EventCount = 0;
  std::memset(record.Events, 0, sizeof record.Events);
}

}  // namespace

MacroKeyInfo* SlotRecord(SettingsBlock& block, int slot) {
  if (!IsProfileIndex(block.CurrentProfile) || !IsSlot(slot)) {
    return nullptr;
  }
  return &block.Profiles[block.CurrentProfile].MacroKeyInfo[slot];
}

const MacroKeyInfo* SlotRecord(const SettingsBlock& block, int slot) {
  return SlotRecord(const_cast<SettingsBlock&>(block), slot);
}

int PrimaryClickCount(const SettingsBlock& block) {
  if (!IsProfileIndex(block.CurrentProfile)) {
    return 0;
  }
  int count = 0;
  for (const MacroKeyInfo& record : block.Profiles[block.CurrentProfile].MacroKeyInfo) {
    count += record.FunctionCode == kPrimaryClick;
  }
  return count;
}

bool CanSelectSlot(const SettingsBlock& block, int slot) {
  const MacroKeyInfo* record = SlotRecord(block, slot);
  return record != nullptr &&
         !(record->FunctionCode == kPrimaryClick && PrimaryClickCount(block) <= 1);
}

std::optional<ChooserTab> TabForSlot(const SettingsBlock& block, int slot) {
  const MacroKeyInfo* record = SlotRecord(block, slot);
  if (record == nullptr) {
    return std::nullopt;
  }
  return record->FunctionCode > kLastFunctionCode ? kTabMoreFunctions
                                                  : ChooserTabForCode(record->FunctionCode);
}

AssignResult WriteChooserEntry(SettingsBlock& block, int slot, const ChooserEntry& entry) {
  if (entry.kind == EntryKind::kProgram) {
    return SlotRecord(block, slot) == nullptr ? AssignResult::kNoSlot
                                              : AssignResult::kNeedsProgramPath;
  }
  const Target target = Check(block, slot, entry.code);
  if (target.record == nullptr) {
    return target.refusal;
  }
  MacroKeyInfo& record = *target.record;
  record.FunctionCode = entry.code;
  SetFixedText(record.MacroName, u"");
  if (entry.kind == EntryKind::kKeyStroke) {
    record.EventCount = 1;
    record.Events[0].Key = entry.usage;
    record.Events[0].Action = entry.modifiers;
  } else {
    record.EventCount = 0;
    std::memset(record.Events, 0, sizeof record.Events);
  }
  return Written(block, slot);
}

AssignResult AssignProgram(SettingsBlock& block, int slot, std::u16string_view path) {
  const Target target = Check(block, slot, kRunProgram);
  if (target.record == nullptr) {
    return target.refusal;
  }
  MacroKeyInfo& record = *target.record;
  // A path cut short would start another program: refuse it instead.
  if (path.size() > kMaxProgramPathCharacters) {
    return AssignResult::kPathTooLong;
  }
  SetFixedText(record.ProgramPath, path);
  record.FunctionCode = kRunProgram;
  ClearMacroFields(record);
  return Written(block, slot);
}

AssignResult ResetSlot(SettingsBlock& block, int slot) {
  const Target target = Check(block, slot, DefaultCode(slot));
  if (target.record == nullptr) {
    return target.refusal;
  }
  ResetButton(block, block.CurrentProfile, slot);
  return AssignResult::kWritten;
}

AssignResult StoreCapturedKey(SettingsBlock& block, int slot, std::uint8_t key,
                              std::uint8_t modifiers) {
  const Target target = Check(block, slot, kKeyStroke);
  if (target.record == nullptr) {
    return target.refusal;
  }
  MacroKeyInfo& record = *target.record;
  record.FunctionCode = kKeyStroke;
  record.Events[0].Key = key;
  record.Events[0].Action = modifiers;
  record.EventCount = 1;
  SetFixedText(record.MacroName, u"");
  return Written(block, slot);
}

AssignResult AssignLibraryMacro(SettingsBlock& block, int slot, const MacroLibrary& library,
                                std::intptr_t index) {
  const Target target = Check(block, slot, kMacro);
  if (target.record == nullptr) {
    return target.refusal;
  }
  if (index < 0 || static_cast<std::size_t>(index) >= library.size()) {
    return AssignResult::kNoLibraryEntry;
  }
  const MacroLibraryEntry* entry = library.LibraryEntryAt(static_cast<int>(index));
  if (entry == nullptr) {
    return AssignResult::kNoLibraryEntry;
  }
  WriteLibraryMacro(*target.record, *entry);
  return Written(block, slot);
}

AssignmentRequest DecodeAssignmentRequest(std::uintptr_t wParam, std::intptr_t lParam) {
  switch (wParam) {
    case 0:
      return lParam == 1 ? AssignmentRequest::kResetSlot
                         : (lParam == 0 ? AssignmentRequest::kSettingsRestore
                                        : AssignmentRequest::kUnknown);
    case 2:
      return AssignmentRequest::kCapturedKey;
    case 3:
      return AssignmentRequest::kMouseFunction;
    case 4:
      return AssignmentRequest::kKeyFunction;
    case 5:
      return AssignmentRequest::kLibraryMacro;
    default:
      return AssignmentRequest::kUnknown;
  }
}

std::optional<Chooser> RequestSender(AssignmentRequest request) {
  switch (request) {
    case AssignmentRequest::kCapturedKey:
      return Chooser::kKeyCommand;
    case AssignmentRequest::kMouseFunction:
      return Chooser::kMouseFunctions;
    case AssignmentRequest::kKeyFunction:
      return Chooser::kKeyFunctions;
    case AssignmentRequest::kLibraryMacro:
      return Chooser::kMacroManager;
    default:
      return std::nullopt;
  }
}

ChooserSet ChoosersToRefresh(AssignResult result, AssignmentRequest request) {
  if (result == AssignResult::kNoSlot) {
    return 0;
  }
  if (result != AssignResult::kWritten) {
    return kAllChoosers;
  }
  const std::optional<Chooser> sender = RequestSender(request);
  return sender ? kAllChoosers & ~static_cast<unsigned>(*sender) : kAllChoosers;
}

}  // namespace mouse
