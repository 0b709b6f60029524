/*
 * Builds and parses the small fixed-length feature reports. Each builder brace-initializes an
 * array of the report's length, so every byte it does not list is zero. Each parser first calls
 * IsReport to check that the span is long enough and starts with the expected id, and returns
 * nothing otherwise.
 */
#include "device/reports.h"

#include "device/value_ranges.h"

namespace mouse {

// A span longer than the report passes, and only its leading bytes are read.
bool IsReport(std::span<const std::uint8_t> bytes, std::uint8_t id, std::size_t length) {
  return bytes.size() >= length && bytes[0] == id;
}

// The read request has no length byte, so the profile goes in byte 1. For example, profile 3 with
// kReadButtonMap gives {0x04, 3, 0x20}.
Report<kReadRequestLength> BuildReadRequest(int profile, std::uint8_t what) {
  return {kReadRequestId, LowByte(profile), what};
}

std::optional<std::uint8_t> ParseStatusReport(std::span<const std::uint8_t> bytes) {
  if (!IsReport(bytes, kStatusReportId, kStatusReportLength)) {
    return std::nullopt;
  }
  return bytes[1];
}

Report<kStatusReportLength> BuildStatusReport(std::uint8_t status) {
  return {kStatusReportId, status, 0};
}

Report<kProfileSelectReportLength> BuildProfileSelectReport(int profile) {
  return {kProfileSelectReportId, kProfileSelectReportLength, LowByte(profile)};
}

// A byte 2 outside the profile range yields nothing, so StoreProfileSelectReport leaves
// CurrentProfile unchanged.
std::optional<int> ParseProfileSelectReport(std::span<const std::uint8_t> bytes) {
  if (!IsReport(bytes, kProfileSelectReportId, kProfileSelectReportLength) ||
      !IsProfileIndex(bytes[2])) {
    return std::nullopt;
  }
  return bytes[2];
}

bool StoreProfileSelectReport(std::span<const std::uint8_t> bytes, SettingsBlock& block) {
  const std::optional<int> profile = ParseProfileSelectReport(bytes);
  if (!profile) {
    return false;
  }
  block.CurrentProfile = *profile;
  return true;
}

// The speed is clamped before its byte is taken, so a speed of 300 is sent as the range's upper
// end rather than as its low byte, 44.
Report<kOtgReportLength> BuildOtgReport(std::int32_t otgSpeed) {
  return {kOtgReportId, kOtgReportLength, kOtgSpeedRange.Clamp(otgSpeed), 0x03, 0x09, 0};
}

std::optional<std::uint8_t> ParseOtgReport(std::span<const std::uint8_t> bytes) {
  if (!IsReport(bytes, kOtgReportId, kOtgReportLength)) {
    return std::nullopt;
  }
  return bytes[2];
}

// The remaining bytes stay zero, and unlike the other builders this one writes no length byte.
Report<kDeviceInfoReportLength> BuildDeviceInfoReport(const DeviceInfo& info) {
  Report<kDeviceInfoReportLength> report =
      EmptyReport<kDeviceInfoReportLength>(kDeviceInfoReportId);
  report[2] = info.firmwareVersion;
  report[4] = info.mouseType;
  return report;
}

std::optional<DeviceInfo> ParseDeviceInfoReport(std::span<const std::uint8_t> bytes) {
  if (!IsReport(bytes, kDeviceInfoReportId, kDeviceInfoReportLength)) {
    return std::nullopt;
  }
  return DeviceInfo{bytes[2], bytes[4]};
}

Report<kHostPresenceReportLength> BuildHostPresenceReport(bool active) {
  return {kHostPresenceReportId, kHostPresenceReportLength, static_cast<std::uint8_t>(active)};
}

std::optional<bool> ParseHostPresenceReport(std::span<const std::uint8_t> bytes) {
  if (!IsReport(bytes, kHostPresenceReportId, kHostPresenceReportLength)) {
    return std::nullopt;
  }
  // Any nonzero byte 2 counts as present.
  return bytes[2] != 0;
}

}  // namespace mouse
