/*
 * Builds masks over BlockFields() indexes and merges an applied block into Helper's block.
 * Record-relative offsets go through ProfileFieldOffset to block offsets, then through
 * BlockFieldAt to indexes. DeviceFields marks what the mouse holds, and AppliedFields marks what
 * the set change flags send plus those flags. MergeApplied copies each field outside the first
 * mask or inside the second.
 */
#include "device/apply_merge.h"

#include <cstddef>

#include "settings/block_fields.h"

namespace mouse {

namespace {

// A field of ProfileRecord: `count` elements of `size` bytes from `offset`.
struct ProfileField {
  std::size_t offset;
  std::size_t size;
  // Scalar fields keep the default count of 1; the CPI arrays list kCpiLevelCount elements.
  std::size_t count = 1;
};

// What a settings report carries, sent and read back.
const ProfileField kSettingsReportFields[] = {
    {offsetof(ProfileRecord, Sensitivity_X), 4},
    {offsetof(ProfileRecord, Sensitivity_Y), 4},
    {offsetof(ProfileRecord, dpiStepFlag), 1, kCpiLevelCount},
    {offsetof(ProfileRecord, CpiLevel_X), 4, kCpiLevelCount},
    {offsetof(ProfileRecord, dpiIndicator), 1, kCpiLevelCount},
    {offsetof(ProfileRecord, CpiStep), 4},
    {offsetof(ProfileRecord, DpiIndicationType), 1},
    {offsetof(ProfileRecord, PollingRate), 4},
    {offsetof(ProfileRecord, BtnConfiguration), 1},
    {offsetof(ProfileRecord, Color1Type), 1},
    {offsetof(ProfileRecord, Color2Type), 1},
    {offsetof(ProfileRecord, LightEffectSwitch1), 1},
    {offsetof(ProfileRecord, LightEffectSwitch2), 1},
    {offsetof(ProfileRecord, LightEffectType1), 1},
    {offsetof(ProfileRecord, LightEffectType2), 1},
    {offsetof(ProfileRecord, ColorFlag), 4},
    {offsetof(ProfileRecord, ColorOptions1), 1},
    {offsetof(ProfileRecord, ColorOptions2), 1},
    {offsetof(ProfileRecord, ColorChangeModeOptions1), 1},
    {offsetof(ProfileRecord, ColorChangeModeOptions2), 1},
    {offsetof(ProfileRecord, ProfileSwitchIndictor), 1},
};

void Mark(FieldMask& mask, std::size_t blockOffset) {
  // An offset BlockFieldAt maps to no field is skipped, so a mask only ever marks indexes within
  // BlockFields().
  if (const auto index = BlockFieldAt(blockOffset)) {
    mask[*index] = true;
  }
}

void MarkSettingsReport(FieldMask& mask, int profile) {
  for (const ProfileField& field : kSettingsReportFields) {
    for (std::size_t i = 0; i < field.count; ++i) {
      // Element i lies i × size bytes past the field; for example CpiLevel_X element 2 is 8 bytes
      // in.
      Mark(mask, ProfileFieldOffset(profile, field.offset + i * field.size));
    }
  }
}

void MarkOtg(FieldMask& mask, int profile) {
  Mark(mask, ProfileFieldOffset(profile, offsetof(ProfileRecord, OTGSpeed)));
}

void MarkButton(FieldMask& mask, int profile, int button) {
  Mark(mask,
       ProfileFieldOffset(profile, offsetof(ProfileRecord, MacroKeyInfo) +
                                       static_cast<std::size_t>(button) * sizeof(MacroKeyInfo)));
}

FieldMask BuildDeviceFields() {
  // Sized like BlockFields() so that index i here and in every other mask names the same field.
  FieldMask mask(BlockFields().size(), false);
  Mark(mask, offsetof(SettingsBlock, CurrentProfile));
  Mark(mask, offsetof(SettingsBlock, MouseType));
  for (int p = 0; p < kProfileCount; ++p) {
    MarkSettingsReport(mask, p);
    MarkOtg(mask, p);
    for (int b = 0; b < kButtonCount; ++b) {
      MarkButton(mask, p, b);
    }
  }
  return mask;
}

}  // namespace

const FieldMask& DeviceFields() {
  // A function-local static, built once on the first call and shared by all later merges.
  static const FieldMask mask = BuildDeviceFields();
  return mask;
}

FieldMask AppliedFields(const SettingsBlock& applied) {
  FieldMask mask(BlockFields().size(), false);
  // Gives the byte offset of a flag inside applied; it is only meaningful for a member of applied
  // itself.
  const auto flagAt = [&applied](const std::int32_t& flag) {
    return static_cast<std::size_t>(reinterpret_cast<const char*>(&flag) -
                                    reinterpret_cast<const char*>(&applied));
  };
  // Only the value 1 counts as set; any other value leaves its fields unmarked.
  if (applied.ProfileDirty == 1) {
    Mark(mask, offsetof(SettingsBlock, CurrentProfile));
    // The flag itself is marked so that Helper takes the applied block's flag value as well.
    Mark(mask, flagAt(applied.ProfileDirty));
  }
  for (int p = 0; p < kProfileCount; ++p) {
    if (applied.SettingsDirty[p] == 1) {
      MarkSettingsReport(mask, p);
      Mark(mask, flagAt(applied.SettingsDirty[p]));
    }
    if (applied.OtgDirty[p] == 1) {
      MarkOtg(mask, p);
      Mark(mask, flagAt(applied.OtgDirty[p]));
    }
    for (int b = 0; b < kButtonCount; ++b) {
      if (applied.ButtonDirty[p][b] == 1) {
        MarkButton(mask, p, b);
        Mark(mask, flagAt(applied.ButtonDirty[p][b]));
      }
    }
  }
  return mask;
}

void MergeApplied(SettingsBlock& helper, const SettingsBlock& applied) {
  const FieldMask& device = DeviceFields();
  const FieldMask sent = AppliedFields(applied);
  const auto fields = BlockFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // A device field that no flag marks keeps Helper's value, while every other field comes from
    // the applied block.
    if (!device[i] || sent[i]) {
      CopyField(applied, helper, fields[i]);
    }
  }
}

}  // namespace mouse
