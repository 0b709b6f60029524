#include "option/buttons/record_macro.h"

#include <algorithm>
#include <cstring>

#include "settings/button_codes.h"
#include "settings/fixed_text.h"

namespace mouse {

int RecordEventCount(const MacroKeyInfo& record) {
  return std::min<int>(record.EventCount, kMaxMacroEvents);
}

int RecordPlayCount(const MacroKeyInfo& record) {
  return std::clamp<std::int32_t>(record.MacroParam, 0, kMaxPlayCount);
}

void WriteLibraryMacro(MacroKeyInfo& record, const MacroLibraryEntry& entry) {
  const std::u16string_view name = FixedText(entry.Name);
  record.FunctionCode = kMacro;
  SetFixedText(record.MacroName, name.substr(0, FittingLength(name, kCopiedMacroNameLength + 1)));
  std::memcpy(record.Events, entry.Events, sizeof record.Events);
  record.EventCount = static_cast<std::uint16_t>(std::clamp(entry.EventCount, 0, kMaxMacroEvents));
  record.MacroParam = std::clamp(entry.PlayCount, 0, kMaxPlayCount);
}

}  // namespace mouse
