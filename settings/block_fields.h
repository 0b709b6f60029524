// The settings block as a list of its fields: every value of the block with
// its place, in memory order, covering each byte exactly once. A string and
// a button record count as one field each (a button record holds a macro
// whose name, events and count belong together); every element of an array
// of numbers is a field of its own, as are the reserved bytes.
//
// Code that merges two versions of a block field by field uses it, so that
// the result never holds a value that neither version had.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "settings/settings_block.h"

namespace mouse {

struct BlockField {
  std::size_t offset;  // from the start of the SettingsBlock
  std::size_t size;
};

// Every field of the block, in memory order.
std::span<const BlockField> BlockFields();

// The index in BlockFields() of the field that starts at `offset`; nothing
// when no field starts there.
std::optional<std::size_t> BlockFieldAt(std::size_t offset);

// Where a field of profile `profile` (at `offsetInProfile` within its
// ProfileRecord) starts in the block.
inline std::size_t ProfileFieldOffset(int profile, std::size_t offsetInProfile) {
  return offsetof(SettingsBlock, Profiles) +
         static_cast<std::size_t>(profile) * sizeof(ProfileRecord) + offsetInProfile;
}

// True when the field holds the same bytes in both blocks.
bool SameField(const SettingsBlock& a, const SettingsBlock& b, const BlockField& field);
// Copies one field from `from` into `to`.
void CopyField(const SettingsBlock& from, SettingsBlock& to, const BlockField& field);

}  // namespace mouse
