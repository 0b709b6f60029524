// What an apply from Option changes in Helper's block.
//
// Helper's block follows the mouse: the read-back and the mouse's notices
// store what the mouse holds (the device fields below). An apply sends the
// mouse only what its change flags mark. So when Helper takes an applied
// block, the marked fields, the flags and every field the mouse does not
// hold (names, game files, the Windows pointer settings...) come from the
// applied block, while the device fields no flag marks stay as Helper has
// them: Option's copy of those can only be older (a read-back still
// running, a notice on its way to Option). After a read-back and an apply
// that overlap, the mouse and Helper's block both hold the applied values,
// and everything else as the mouse has it.
#pragma once

#include <vector>

#include "settings/settings_block.h"

namespace mouse {

// A set of fields of the block, indexed like BlockFields().
using FieldMask = std::vector<bool>;

// The fields the read-back or a notice of the mouse stores into: for every
// profile the fields of its settings report, its OTG speed and its button
// records; the current profile and the mouse type.
const FieldMask& DeviceFields();

// The fields an apply of `applied` sends to the mouse, and the change flags
// it has set: ProfileDirty marks the current profile, SettingsDirty[p] the
// fields of profile p's settings report, OtgDirty[p] its OTG speed and
// ButtonDirty[p][b] that button record.
FieldMask AppliedFields(const SettingsBlock& applied);

// Helper's block after it takes `applied` (see above).
void MergeApplied(SettingsBlock& helper, const SettingsBlock& applied);

}  // namespace mouse
