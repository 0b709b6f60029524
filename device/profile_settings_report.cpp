/*
 * Converts one profile's record to and from the profile settings report. The builder starts from a
 * zeroed report carrying the id, writes the length and profile index, clamps the sensitivities,
 * CPI step and polling rate, and fills the level, indicator and lighting bytes. The store function
 * reads the same offsets back into the record. Both functions use the one Byte enum, so they
 * always agree on where each field sits.
 */
#include "device/profile_settings_report.h"

#include <algorithm>

#include "device/value_ranges.h"

namespace mouse {

namespace {

// An indicator byte with this value in the record means none is set, and the builder sends the
// level's 1-based position instead: for example, level i = 2 goes as 3.
constexpr std::uint8_t kUnsetIndicator = 0xFF;

// These are the byte offsets within the report. The X levels start at 6, the Y levels at 11 and
// the indicators at 17, one byte per CPI level, so each row has room for five bytes before the
// next field begins.
enum Byte : std::size_t {
  kProfile = 2,
  kSensitivityX = 3,
  kSensitivityY = 4,
  kStepFlags = 5,
  kLevelsX = 6,
  kLevelsY = 11,
  kCpiStep = 16,
  kIndicators = 17,
  kIndicationType = 22,
  kPollingRate = 23,
  kBtnConfiguration = 25,
  kColor1Type = 26,
  kColor2Type = 27,
  kLightEffectSwitch1 = 28,
  kLightEffectSwitch2 = 29,
  kLightEffectType1 = 30,
  kLightEffectType2 = 31,
  kColorOptions1 = 32,
  kColorOptions2 = 33,
  kColorChangeMode1 = 34,
  kColorChangeMode2 = 35,
  kSwitchIndicator = 36,
};

}  // namespace

Report<kProfileSettingsReportLength> BuildProfileSettingsReport(const ProfileRecord& p, int index) {
  Report<kProfileSettingsReportLength> r =
      EmptyReport<kProfileSettingsReportLength>(kProfileSettingsReportId);
  r[1] = kProfileSettingsReportLength;
  r[kProfile] = LowByte(index);
  // Values outside what the mouse accepts go as the nearest end of their
  // range; the levels are scaled by the sensitivities actually sent.
  const std::uint8_t sensitivityX = kSensitivityRange.Clamp(p.Sensitivity_X);
  const std::uint8_t sensitivityY = kSensitivityRange.Clamp(p.Sensitivity_Y);
  r[kSensitivityX] = sensitivityX;
  r[kSensitivityY] = sensitivityY;
  for (int i = 0; i < kCpiLevelCount; ++i) {
    if (p.dpiStepFlag[i] == 1) {
      // Flag i becomes bit i of a single byte: flags set at levels 0 and 2 give 0b101, which is 5.
      r[kStepFlags] = static_cast<std::uint8_t>(r[kStepFlags] | (1u << i));
    }
    // Both rows scale the X levels.
    r[kLevelsX + i] = ScaleCpiLevel(p.CpiLevel_X[i], sensitivityX);
    r[kLevelsY + i] = ScaleCpiLevel(p.CpiLevel_X[i], sensitivityY);
    r[kIndicators + i] =
        p.dpiIndicator[i] == kUnsetIndicator ? static_cast<std::uint8_t>(i + 1) : p.dpiIndicator[i];
  }
  r[kCpiStep] = kCpiStepRange.Clamp(p.CpiStep);
  // Only the low two bits of the indication type are sent.
  r[kIndicationType] = static_cast<std::uint8_t>(p.DpiIndicationType & 3);
  r[kPollingRate] = kPollingRateRange.Clamp(p.PollingRate);
  r[kBtnConfiguration] = p.BtnConfiguration;
  r[kColor1Type] = p.Color1Type;
  r[kColor2Type] = p.Color2Type;
  r[kLightEffectSwitch1] = p.LightEffectSwitch1;
  r[kLightEffectSwitch2] = p.LightEffectSwitch2;
  r[kLightEffectType1] = p.LightEffectType1;
  r[kLightEffectType2] = p.LightEffectType2;
  // When ColorFlag is 0 this byte is 0; otherwise ColorOptions1 is sent plus one, so option 2 goes
  // as 3 and a byte of 0 always means the flag is off.
  r[kColorOptions1] = p.ColorFlag == 0 ? 0 : static_cast<std::uint8_t>(p.ColorOptions1 + 1);
  r[kColorOptions2] = p.ColorOptions2;
  // This byte carries ColorFlag (1 is sent as 1, any other value as 0), while the store function
  // reads the same byte into ColorChangeModeOptions1.
  r[kColorChangeMode1] = p.ColorFlag == 1 ? 1 : 0;
  r[kColorChangeMode2] = p.ColorChangeModeOptions2;
  // An index outside the profile range sends 0 instead of reading the code table.
  r[kSwitchIndicator] = IsProfileIndex(index) ? kProfileIndicatorCodes[index] : 0;
  return r;
}

bool StoreProfileSettingsReport(std::span<const std::uint8_t> r, ProfileRecord& p) {
  if (!IsReport(r, kProfileSettingsReportId, kProfileSettingsReportLength)) {
    return false;
  }
  p.Sensitivity_X = r[kSensitivityX];
  p.Sensitivity_Y = r[kSensitivityY];
  for (int i = 0; i < kCpiLevelCount; ++i) {
    p.dpiStepFlag[i] = static_cast<std::uint8_t>((r[kStepFlags] >> i) & 1);
    // When the reported X sensitivity is anything other than the unscaled value, the level bytes
    // are scaled, so the record keeps its previous levels.
    if (r[kSensitivityX] == kUnscaledSensitivity) {
      p.CpiLevel_X[i] = r[kLevelsX + i];
    }
    p.dpiIndicator[i] = r[kIndicators + i];
  }
  p.CpiStep = r[kCpiStep];
  p.DpiIndicationType = r[kIndicationType];
  p.PollingRate = r[kPollingRate];
  p.BtnConfiguration = r[kBtnConfiguration];
  p.Color1Type = r[kColor1Type];
  p.Color2Type = r[kColor2Type];
  p.LightEffectSwitch1 = r[kLightEffectSwitch1];
  p.LightEffectSwitch2 = r[kLightEffectSwitch2];
  p.LightEffectType1 = r[kLightEffectType1];
  p.LightEffectType2 = r[kLightEffectType2];
  p.ColorFlag = r[kColorOptions1] == 0 ? 0 : 1;
  // This undoes the builder's +1: a byte of 3 gives flag 1 and option 2, and a byte of 0 gives
  // flag 0 and option 0.
  p.ColorOptions1 = r[kColorOptions1] == 0 ? 0 : static_cast<std::uint8_t>(r[kColorOptions1] - 1);
  p.ColorOptions2 = r[kColorOptions2];
  p.ColorChangeModeOptions1 = r[kColorChangeMode1];
  p.ColorChangeModeOptions2 = r[kColorChangeMode2];
  p.ProfileSwitchIndictor = r[kSwitchIndicator];
  return true;
}

}  // namespace mouse
