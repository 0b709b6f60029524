// ProfileSettingsReport (id 0x06, 37 bytes): the CPI levels, indicator,
// polling and lighting settings of one profile.
#pragma once

#include <cstdint>
#include <span>

#include "device/cpi_level.h"
#include "device/reports.h"

namespace mouse {

// Built from `profile`, which is profile number `index` 0..4 (the index also
// picks the indicator constant of byte 36). The sensitivities (1..20), the
// CPI step (0..4) and the polling rate (0..3) are sent within their ranges,
// and the levels are scaled by the sensitivities sent (ScaleCpiLevel).
Report<kProfileSettingsReportLength> BuildProfileSettingsReport(const ProfileRecord& profile,
                                                                int index);

// Stores a report read from the mouse into `profile`: the CPI levels only
// when the report's X sensitivity is 10 (the levels are unscaled then),
// never the Y levels. False (nothing changed) when the report is malformed.
bool StoreProfileSettingsReport(std::span<const std::uint8_t> bytes, ProfileRecord& profile);

}  // namespace mouse
