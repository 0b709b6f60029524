// Library entries and button records for the tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "option/page_contract/macro_library.h"
#include "settings/button_codes.h"
#include "settings/fixed_text.h"

namespace mouse::testing {

// An entry named `name` with `count` events (keys from 0x04 up, press and
// release in turn, delays growing by `delayStep`).
inline MacroLibraryEntry MakeEntry(std::u16string_view name, int count, int playCount,
                                   int delayStep = 0) {
  MacroLibraryEntry entry{};
  SetFixedText(entry.Name, name);
  entry.PlayCount = playCount;
  entry.EventCount = count;
  for (int i = 0; i < count; ++i) {
    entry.Events[i] = {static_cast<std::uint8_t>(0x04 + i / 2),
                       static_cast<std::uint8_t>(i % 2 == 0 ? kActionPress : kActionRelease),
                       static_cast<std::uint16_t>(delayStep * i)};
  }
  return entry;
}

// A button record holding the entry's macro under `name`.
inline MacroKeyInfo MacroRecord(int slot, std::u16string_view name, const MacroLibraryEntry& from) {
  MacroKeyInfo record{};
  record.ButtonIndex = static_cast<std::uint8_t>(slot);
  record.FunctionCode = kMacro;
  SetFixedText(record.MacroName, name);
  record.MacroParam = from.PlayCount;
  record.EventCount = static_cast<std::uint16_t>(from.EventCount);
  for (int i = 0; i < kMaxMacroEvents; ++i) {
    record.Events[i] = from.Events[i];
  }
  return record;
}

}  // namespace mouse::testing
