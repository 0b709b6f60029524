/*
 * Converts between a profile's pointer fields and the registry's text values through PointerStore
 * and PointerKey. Acceleration is kept as an index into kAccelerationTable. Writing expands a row
 * into the MouseSpeed and threshold values; reading maps those three back to a row and rederives
 * AccelerationFlag. The wheel value -1 means one screen per notch, which the profile keeps as
 * ScrollWheelFlag with speed 0.
 */
#include "settings/pointer_settings.h"

#include <algorithm>

#include "settings/ini_values.h"

namespace mouse {

namespace {

constexpr std::u16string_view kDoubleClickSpeed = u"DoubleClickSpeed";
constexpr std::u16string_view kMouseSensitivity = u"MouseSensitivity";
constexpr std::u16string_view kMouseSpeed = u"MouseSpeed";
constexpr std::u16string_view kMouseThreshold1 = u"MouseThreshold1";
constexpr std::u16string_view kMouseThreshold2 = u"MouseThreshold2";
constexpr std::u16string_view kWheelScrollLines = u"WheelScrollLines";

constexpr std::size_t kValueTextLimit = 40;

// A value that is present but holds no digits parses to 0 rather than to nothing, so it still
// overwrites the field.
std::optional<int> ReadNumber(PointerKey& key, std::u16string_view name) {
  const auto text = key.Read(name);
  if (!text) {
    return std::nullopt;
  }
  return ParsePointerValue(*text);
}

}  // namespace

int AccelerationRowToWrite(const ProfileRecord& profile) {
  if (profile.AccelerationFlag == 0 || profile.Acceleration < 0) {
    return 0;
  }
  // Acceleration 25 with the flag set gives min(25, 19) = 19, the row {2, 4, 5}.
  return std::min(profile.Acceleration, static_cast<std::int32_t>(kAccelerationTable.size() - 1));
}

std::int32_t WheelLinesOf(std::int32_t scrollWheelSpeed) {
  return scrollWheelSpeed >= 1 ? scrollWheelSpeed : kDefaultWheelScrollLines;
}

std::int32_t WheelScrollLinesOf(const ProfileRecord& profile) {
  return profile.ScrollWheelFlag != 0 ? kWheelScrollOneScreen
                                      : WheelLinesOf(profile.ScrollWheelSpeed);
}

std::optional<int> MatchAccelerationRow(int speed, int threshold1, int threshold2) {
  std::optional<int> match;
  for (std::size_t row = 0; row < kAccelerationTable.size(); ++row) {
    const AccelerationRow& r = kAccelerationTable[row];
    // Later rows keep overwriting the match, so the last fitting row wins: speed 1 with thresholds
    // 6 and 0 fits rows 1 to 8 and gives 8.
    if (r.speed == speed && r.threshold1 >= threshold1 && r.threshold2 >= threshold2) {
      match = static_cast<int>(row);
    }
  }
  return match;
}

int ParsePointerValue(std::u16string_view text) {
  return ParseLeadingInt(text.substr(0, std::min(text.size(), kValueTextLimit)));
}

int WritePointerSettings(PointerStore& store, const ProfileRecord& profile) {
  {
    // The inner scope closes the mouse key before the desktop key is opened.
    const auto mouseKey = store.Open(PointerKeyId::Mouse);
    if (!mouseKey) {
      return -1;
    }
    mouseKey->Write(kDoubleClickSpeed, FormatInt(profile.DbleClickSpeed));
    mouseKey->Write(kMouseSensitivity, FormatInt(profile.MouseSpeed));
    const AccelerationRow& row = kAccelerationTable[AccelerationRowToWrite(profile)];
    mouseKey->Write(kMouseSpeed, FormatInt(row.speed));
    mouseKey->Write(kMouseThreshold1, FormatInt(row.threshold1));
    mouseKey->Write(kMouseThreshold2, FormatInt(row.threshold2));
  }
  const auto desktopKey = store.Open(PointerKeyId::Desktop);
  if (!desktopKey) {
    return -1;
  }
  desktopKey->Write(kWheelScrollLines, FormatInt(WheelScrollLinesOf(profile)));
  return 1;
}

int ReadPointerSettings(PointerStore& store, ProfileRecord& profile) {
  {
    const auto mouseKey = store.Open(PointerKeyId::Mouse);
    if (!mouseKey) {
      return 0;
    }
    if (const auto value = ReadNumber(*mouseKey, kDoubleClickSpeed)) {
      profile.DbleClickSpeed = *value;
    }
    if (const auto value = ReadNumber(*mouseKey, kMouseSensitivity)) {
      profile.MouseSpeed = *value;
    }
    const auto speed = ReadNumber(*mouseKey, kMouseSpeed);
    const auto threshold1 = ReadNumber(*mouseKey, kMouseThreshold1);
    const auto threshold2 = ReadNumber(*mouseKey, kMouseThreshold2);
    // All three values must be present. When no row matches, Acceleration keeps its old value, but
    // the flag is still rederived from it: row 8 gives flag 1 and row 2 gives flag 0.
    if (speed && threshold1 && threshold2) {
      if (const auto row = MatchAccelerationRow(*speed, *threshold1, *threshold2)) {
        profile.Acceleration = *row;
      }
      profile.AccelerationFlag = profile.Acceleration >= 4 ? 1 : 0;
    }
  }
  const auto desktopKey = store.Open(PointerKeyId::Desktop);
  if (!desktopKey) {
    return -1;
  }
  if (const auto lines = ReadNumber(*desktopKey, kWheelScrollLines)) {
    // Reading -1 gives speed 0 with the flag set; reading 5 gives speed 5 with the flag clear.
    const bool oneScreen = *lines == kWheelScrollOneScreen;
    profile.ScrollWheelSpeed = oneScreen ? 0 : *lines;
    profile.ScrollWheelFlag = oneScreen ? 1 : 0;
  }
  return 1;
}

bool MustResetAcceleration(const ProfileRecord& profile, const AccelerationRow& live) {
  // Flag 0 with live values {1, 6, 0} gives true; with {0, 0, 0} there is nothing to reset.
  return profile.AccelerationFlag != 1 &&
         (live.speed != 0 || live.threshold1 != 0 || live.threshold2 != 0);
}

}  // namespace mouse
