// A settings block that differs from the defaults in everything the mouse
// keeps, and the checks that the mouse's memory holds a block and that a
// read-back gives the block that was applied. Shared by the tests that run
// the device tasks against the firmware model of the virtual mouse, directly
// or through hidgate.dll.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "device/button_map_report.h"
#include "device/macro_report.h"
#include "device/profile_settings_report.h"
#include "device/reports.h"
#include "settings/button_codes.h"
#include "settings/fixed_text.h"
#include "settings/settings_block.h"
#include "settings/text_encoding.h"
#include "support/vmouse/firmware/firmware_memory.h"
#include "support/vmouse/firmware/firmware_reports.h"

namespace mouse::testing {

inline void SetMacro(MacroKeyInfo& record, std::u16string_view name, std::int32_t playCount,
                     std::vector<MacroEvent> events) {
  record.FunctionCode = kMacro;
  SetFixedText(record.MacroName, name);
  record.MacroParam = playCount;
  record.EventCount = static_cast<std::uint16_t>(events.size());
  std::copy(events.begin(), events.end(), record.Events);
}

// Every profile differs from the defaults in everything the mouse keeps;
// profile 3 is current.
inline SettingsBlock CustomBlock() {
  SettingsBlock block{};
  InitBlock(block);
  ResetAllDefaults(block);
  block.CurrentProfile = 3;
  for (int p = 0; p < kProfileCount; ++p) {
    ProfileRecord& r = block.Profiles[p];
    r.Sensitivity_X = 10;  // levels read back only at sensitivity 10
    r.Sensitivity_Y = p == 4 ? 7 : 10;
    for (int i = 0; i < kCpiLevelCount; ++i) {
      r.CpiLevel_X[i] = 4 + 10 * i + p;
      r.dpiStepFlag[i] = static_cast<std::uint8_t>((i + p) % 2);
      r.dpiIndicator[i] = static_cast<std::uint8_t>(5 - i);
    }
    r.CpiStep = (p + 2) % kCpiLevelCount;
    r.DpiIndicationType = 2;
    r.PollingRate = 3 - p % 4;
    r.BtnConfiguration = static_cast<std::uint8_t>(3 + p);
    r.Color1Type = 2;
    r.Color2Type = 3;
    r.LightEffectSwitch1 = 0;
    r.LightEffectSwitch2 = 1;
    r.LightEffectType1 = 0;
    r.LightEffectType2 = 2;
    r.ColorFlag = 1;
    r.ColorOptions1 = static_cast<std::uint8_t>(p);
    r.ColorOptions2 = 4;
    r.ColorChangeModeOptions1 = 1;  // what the mouse reports back for a fixed colour
    r.ColorChangeModeOptions2 = 6;
    r.OTGSpeed = 20 + p;
    MacroKeyInfo* buttons = r.MacroKeyInfo;
    buttons[3].FunctionCode = kKeyStroke;
    buttons[3].EventCount = 1;
    buttons[3].Events[0] = {0x1B, 0x06, 0};
    buttons[9].FunctionCode = 17;
    buttons[12].FunctionCode = 28;
    buttons[14].FunctionCode = 44;
    SetMacro(buttons[6], u"Reload", 3,
             {{0x15, 1, 1000}, {0x15, 2, 10000}, {0xF1, 1, 50}, {0xF1, 2, 0}});
  }
  SetMacro(block.Profiles[2].MacroKeyInfo[10], u"Café", 0, {{0x04, 1, 19200}, {0x04, 2, 0}});
  return block;
}

// The mouse's memory holds every profile of `block` as its reports carry
// them, the current profile as the active one and its OTG speed.
inline void ExpectMemoryHoldsBlock(const vmouse::FirmwareMemory& memory, const SettingsBlock& block,
                                   const AnsiCodePage& codePage) {
  using vmouse::Report;
  EXPECT_EQ(memory.ActiveProfile, block.CurrentProfile);
  for (int p = 0; p < kProfileCount; ++p) {
    SCOPED_TRACE(p);
    const ProfileRecord& record = block.Profiles[p];
    const vmouse::FirmwareProfile& profile = memory.Profiles[static_cast<std::size_t>(p)];
    const auto settings = BuildProfileSettingsReport(record, p);
    EXPECT_EQ(vmouse::SettingsReport(profile.Settings, p),
              Report(settings.begin(), settings.end()));
    const auto buttons = BuildButtonMapReport(record, p);
    EXPECT_EQ(vmouse::ButtonMapReport(profile, p), Report(buttons.begin(), buttons.end()));
    for (int b = 0; b < kButtonCount; ++b) {
      if (record.MacroKeyInfo[b].FunctionCode == kMacro) {
        const auto macro = BuildMacroReport(record.MacroKeyInfo[b], p, b, codePage);
        EXPECT_EQ(vmouse::MacroReport(profile.Macros[b], p, b), Report(macro.begin(), macro.end()))
            << b;
      }
    }
  }
  const int current = block.CurrentProfile;
  const auto otg = BuildOtgReport(block.Profiles[current].OTGSpeed);
  EXPECT_EQ(vmouse::OtgReport(memory.Profiles[static_cast<std::size_t>(current)].Otg),
            Report(otg.begin(), otg.end()));
}

// A read-back into another block gave everything of the applied block that
// the mouse keeps, as the mouse keeps it.
inline void ExpectReadBackMatches(const SettingsBlock& applied, const SettingsBlock& read) {
  EXPECT_EQ(read.CurrentProfile, applied.CurrentProfile);
  EXPECT_EQ(read.Profiles[read.CurrentProfile].OTGSpeed,
            applied.Profiles[applied.CurrentProfile].OTGSpeed);
  for (int p = 0; p < kProfileCount; ++p) {
    SCOPED_TRACE(p);
    const ProfileRecord& a = applied.Profiles[p];
    const ProfileRecord& r = read.Profiles[p];
    EXPECT_EQ(r.Sensitivity_X, a.Sensitivity_X);
    EXPECT_EQ(r.Sensitivity_Y, a.Sensitivity_Y);
    EXPECT_TRUE(std::equal(a.CpiLevel_X, a.CpiLevel_X + kCpiLevelCount, r.CpiLevel_X));
    EXPECT_TRUE(std::equal(a.dpiStepFlag, a.dpiStepFlag + kCpiLevelCount, r.dpiStepFlag));
    EXPECT_TRUE(std::equal(a.dpiIndicator, a.dpiIndicator + kCpiLevelCount, r.dpiIndicator));
    EXPECT_EQ(r.CpiStep, a.CpiStep);
    EXPECT_EQ(r.DpiIndicationType, a.DpiIndicationType);
    EXPECT_EQ(r.PollingRate, a.PollingRate);
    EXPECT_EQ(r.BtnConfiguration, a.BtnConfiguration);
    EXPECT_EQ(r.Color1Type, a.Color1Type);
    EXPECT_EQ(r.Color2Type, a.Color2Type);
    EXPECT_EQ(r.LightEffectSwitch1, a.LightEffectSwitch1);
    EXPECT_EQ(r.LightEffectSwitch2, a.LightEffectSwitch2);
    EXPECT_EQ(r.LightEffectType1, a.LightEffectType1);
    EXPECT_EQ(r.LightEffectType2, a.LightEffectType2);
    EXPECT_EQ(r.ColorFlag, a.ColorFlag);
    EXPECT_EQ(r.ColorOptions1, a.ColorOptions1);
    EXPECT_EQ(r.ColorOptions2, a.ColorOptions2);
    EXPECT_EQ(r.ColorChangeModeOptions1, a.ColorChangeModeOptions1);
    EXPECT_EQ(r.ColorChangeModeOptions2, a.ColorChangeModeOptions2);
    EXPECT_EQ(r.ProfileSwitchIndictor, a.ProfileSwitchIndictor);
    for (int b = 0; b < kButtonCount; ++b) {
      SCOPED_TRACE(b);
      const MacroKeyInfo& ab = a.MacroKeyInfo[b];
      const MacroKeyInfo& rb = r.MacroKeyInfo[b];
      EXPECT_EQ(rb.FunctionCode, ab.FunctionCode);
      if (ab.FunctionCode == kKeyStroke) {
        EXPECT_EQ(rb.Events[0].Key, ab.Events[0].Key);
        EXPECT_EQ(rb.Events[0].Action, ab.Events[0].Action);
      }
      if (ab.FunctionCode == kMacro) {
        EXPECT_EQ(FixedText(rb.MacroName), FixedText(ab.MacroName));
        EXPECT_EQ(rb.MacroParam, ab.MacroParam == 0 ? 1 : ab.MacroParam);
        ASSERT_EQ(rb.EventCount, ab.EventCount);
        for (int e = 0; e < ab.EventCount; ++e) {
          EXPECT_EQ(rb.Events[e].Key, ab.Events[e].Key) << e;
          EXPECT_EQ(rb.Events[e].Action, ab.Events[e].Action) << e;
          // The pause after the last event is not kept by the mouse.
          EXPECT_EQ(rb.Events[e].Delay, e + 1 < ab.EventCount ? ab.Events[e].Delay : 0) << e;
        }
      }
    }
  }
}

}  // namespace mouse::testing
