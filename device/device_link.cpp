/*
 * Carries out single exchanges with the mouse. Each command is sent and then passed to
 * WaitDeviceReady, whose abortable Wait steps toward fixed deadlines. Each read fills a report
 * through GetFeature and lets a Store or Parse function put it into the block. Index checks come
 * first, so a bad profile or button index never reaches the device.
 */
#include "device/device_link.h"

#include <algorithm>

#include "device/button_map_report.h"
#include "device/macro_report.h"
#include "device/profile_settings_report.h"
#include "settings/button_codes.h"

namespace mouse {

namespace {

bool IsButtonIndex(int button) { return button >= 0 && button < kButtonCount; }

// The wait before status read `attempt` of a poll.
int PollWait(int attempt, int firstWaitMs) {
  // The first wait depends on the command, for example 500 ms for a button map, and is followed by
  // 1000, 1500 and then 2000 ms for each later attempt.
  switch (attempt) {
    case 0:
      return firstWaitMs;
    case 1:
      return 1000;
    case 2:
      return 1500;
    default:
      return 2000;
  }
}

}  // namespace

bool DeviceLink::Wait(int milliseconds) {
  // Whole steps only (a wait of 250 ms lasts 200 ms). The wait ends at a
  // fixed moment: each step sleeps until the next step's end, or the
  // wait's, so one late wake-up never delays the steps after it.
  constexpr std::int64_t kStepUs = kWaitStepMs * 1000;
  // Integer division drops the remainder, so 250 ms gives 2 steps; a negative wait gives zero
  // steps and ends at the first check.
  const std::int64_t steps = milliseconds / kWaitStepMs;
  const std::int64_t start = clock_.NowUs();
  const std::int64_t end = start + std::max<std::int64_t>(steps, 0) * kStepUs;
  // The abort flag is checked before the end time, so a wait of zero length still returns false
  // once aborted.
  for (std::int64_t stepEnd = start + kStepUs; !Aborted(); stepEnd += kStepUs) {
    const std::int64_t now = clock_.NowUs();
    if (now >= end) {
      return true;
    }
    // A step that woke late is followed by a shorter one: the flag is still
    // looked at every 100 ms at the least.
    while (stepEnd <= now) {
      stepEnd += kStepUs;
    }
    clock_.SleepUntilUs(std::min(stepEnd, end));
  }
  return false;
}

bool DeviceLink::WaitDeviceReady(int firstWaitMs) {
  // status starts at 0 and otherwise keeps the last parsed value, so a failed read after a busy
  // answer lets the poll go on.
  std::uint8_t status = 0;
  bool result = false;
  for (int attempt = 0; attempt < kMaxPollAttempts; ++attempt) {
    if (!Wait(PollWait(attempt, firstWaitMs))) {
      return false;
    }
    Report<kStatusReportLength> report = EmptyReport<kStatusReportLength>(kStatusReportId);
    const std::optional<std::uint8_t> read =
        Read(report) ? ParseStatusReport(report) : std::nullopt;
    if (read) {
      status = *read;
      result = status == kStatusDone;
    } else {
      result = false;
    }
    // Any status other than busy ends the poll, whether or not that status is done.
    if (status != kStatusBusy) {
      return result;
    }
  }
  // Every attempt answered busy.
  return false;
}

void DeviceLink::RequestRead(int profile, std::uint8_t what) {
  Send(BuildReadRequest(profile, what));
  // A plain sleep that ignores the abort flag; whether the send succeeded is not checked.
  clock_.SleepMs(kReadRequestPauseMs);
}

bool DeviceLink::SendProfileSelect(int profile) {
  return IsProfileIndex(profile) && SendAndPoll(BuildProfileSelectReport(profile), 100);
}

bool DeviceLink::SendProfileSettings(const SettingsBlock& block, int profile) {
  return IsProfileIndex(profile) &&
         SendAndPoll(BuildProfileSettingsReport(block.Profiles[profile], profile), 200);
}

bool DeviceLink::SendButtonMap(const SettingsBlock& block, int profile) {
  return IsProfileIndex(profile) &&
         SendAndPoll(BuildButtonMapReport(block.Profiles[profile], profile), 500);
}

bool DeviceLink::SendOtg(const SettingsBlock& block) {
  const int current = block.CurrentProfile;
  // Only the current profile's OTG speed is sent, and a CurrentProfile outside the profile range
  // fails without sending.
  return IsProfileIndex(current) &&
         SendAndPoll(BuildOtgReport(block.Profiles[current].OTGSpeed), 100);
}

bool DeviceLink::SendMacro(const SettingsBlock& block, int profile, int button) {
  if (!IsProfileIndex(profile) || !IsButtonIndex(button)) {
    return false;
  }
  const MacroKeyInfo& record = block.Profiles[profile].MacroKeyInfo[button];
  if (record.FunctionCode != kMacro) {
    return true;
  }
  return SendAndPoll(BuildMacroReport(record, profile, button, codePage_, log_), 200);
}

bool DeviceLink::SendHostPresence(bool active) {
  return SendAndPoll(BuildHostPresenceReport(active), 100);
}

bool DeviceLink::ReadActiveProfile(SettingsBlock& block) {
  Report<kProfileSelectReportLength> report =
      EmptyReport<kProfileSelectReportLength>(kProfileSelectReportId);
  return Read(report) && StoreProfileSelectReport(report, block);
}

bool DeviceLink::ReadProfileSettings(SettingsBlock& block, int profile) {
  if (!IsProfileIndex(profile)) {
    return false;
  }
  RequestRead(profile, kReadProfileSettings);
  Report<kProfileSettingsReportLength> report =
      EmptyReport<kProfileSettingsReportLength>(kProfileSettingsReportId);
  return Read(report) && StoreProfileSettingsReport(report, block.Profiles[profile]);
}

bool DeviceLink::ReadButtonMap(SettingsBlock& block, int profile) {
  if (!IsProfileIndex(profile)) {
    return false;
  }
  RequestRead(profile, kReadButtonMap);
  Report<kButtonMapReportLength> report = EmptyReport<kButtonMapReportLength>(kButtonMapReportId);
  return Read(report) && StoreButtonMapReport(report, block.Profiles[profile]);
}

bool DeviceLink::ReadOtg(SettingsBlock& block) { return ReadOtg(block, block.CurrentProfile); }

bool DeviceLink::ReadOtg(SettingsBlock& block, int current) {
  if (!IsProfileIndex(current)) {
    return false;
  }
  Report<kOtgReportLength> report = EmptyReport<kOtgReportLength>(kOtgReportId);
  const std::optional<std::uint8_t> speed = Read(report) ? ParseOtgReport(report) : std::nullopt;
  // The block is changed only when the report parsed.
  if (!speed) {
    return false;
  }
  block.Profiles[current].OTGSpeed = *speed;
  return true;
}

bool DeviceLink::ReadMacro(SettingsBlock& block, int profile, int button) {
  if (!IsProfileIndex(profile) || !IsButtonIndex(button)) {
    return false;
  }
  // The request itself is acknowledged before the macro can be read; how
  // that poll ends does not matter.
  if (Send(BuildReadRequest(profile, static_cast<std::uint8_t>(button)))) {
    // The poll runs only if the request was sent; the macro report is read either way.
    WaitDeviceReady(300);
  }
  Report<kMacroReportLength> report = EmptyReport<kMacroReportLength>(kMacroReportId);
  return Read(report) && StoreMacroReport(report, profile, button,
                                          block.Profiles[profile].MacroKeyInfo[button], codePage_);
}

bool DeviceLink::ReadDeviceInfo(DeviceInfo& info) {
  Report<kDeviceInfoReportLength> report =
      EmptyReport<kDeviceInfoReportLength>(kDeviceInfoReportId);
  const std::optional<DeviceInfo> read =
      Read(report) ? ParseDeviceInfoReport(report) : std::nullopt;
  // A failed read leaves a value-initialized DeviceInfo.
  info = read.value_or(DeviceInfo{});
  return read.has_value();
}

}  // namespace mouse
