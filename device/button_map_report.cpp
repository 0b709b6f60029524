/*
 * Converts between a profile's button records and the button-map report, which holds one
 * three-byte triple per button. Building replaces unknown function codes with each slot's default.
 * Storing writes the codes back and rewrites a KeyStroke's first event.
 */
#include "device/button_map_report.h"

#include "device/value_ranges.h"
#include "settings/button_codes.h"
#include "settings/fixed_text.h"

namespace mouse {

namespace {

constexpr std::size_t kFirstTriple = 3;

constexpr std::size_t TripleAt(int button) {
  // Button 0 takes bytes 3 to 5, and button 2 takes bytes 9 to 11.
  return kFirstTriple + 3 * static_cast<std::size_t>(button);
}

}  // namespace

Report<kButtonMapReportLength> BuildButtonMapReport(const ProfileRecord& profile, int index) {
  Report<kButtonMapReportLength> r = EmptyReport<kButtonMapReportLength>(kButtonMapReportId);
  // Byte 1 holds the report length and byte 2 the profile index.
  r[1] = kButtonMapReportLength;
  r[2] = LowByte(index);
  for (int b = 0; b < kButtonCount; ++b) {
    const MacroKeyInfo& record = profile.MacroKeyInfo[b];
    const std::size_t at = TripleAt(b);
    // A code the mouse does not know goes as the slot's default code.
    const std::uint8_t code =
        kFunctionCodeRange.Contains(record.FunctionCode) ? record.FunctionCode : DefaultCode(b);
    r[at] = code;
    // For any other code the two bytes keep the values EmptyReport gave them.
    if (code == kKeyStroke) {
      r[at + 1] = record.Events[0].Action;  // the modifiers
      r[at + 2] = record.Events[0].Key;
    }
  }
  return r;
}

bool StoreButtonMapReport(std::span<const std::uint8_t> r, ProfileRecord& profile) {
  if (!IsReport(r, kButtonMapReportId, kButtonMapReportLength)) {
    return false;
  }
  for (int b = 0; b < kButtonCount; ++b) {
    MacroKeyInfo& record = profile.MacroKeyInfo[b];
    const std::size_t at = TripleAt(b);
    // Unlike building, the stored code is not checked against kFunctionCodeRange.
    record.FunctionCode = r[at];
    if (record.FunctionCode == kKeyStroke) {
      record.Events[0].Action = r[at + 1];
      record.Events[0].Key = r[at + 2];
      record.EventCount = 1;
      SetFixedText(record.MacroName, u"");
    }
  }
  return true;
}

}  // namespace mouse
