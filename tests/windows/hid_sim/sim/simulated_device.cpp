/*
 * Models one simulated HID device: its layout, the interface path of each collection,
 * per-collection stats and faults, and a virtual mouse firmware of its own. Each feature transfer
 * from the bus first passes Refused, which records the buffer length and applies the HID stack's
 * checks and the FailTransfers fault. Then the report id in buffer[0] picks the report length, and
 * the firmware sees exactly that many bytes. GetFeature builds the answer in a separate vector and
 * copies it into the host's buffer, or, under the short-answer fault, copies only its start.
 */
#include "simulated_device.h"

#include <algorithm>
#include <cstdio>

#include "support/vmouse/firmware/firmware_reports.h"

namespace mouse::hidsim {

namespace {

// The report descriptor of the simulated mouse: the length of each report
// the host may send, by id.
std::optional<std::size_t> SentLength(std::uint8_t id) {
  using namespace vmouse;
  // An id with no case gives nullopt, which SetFeature treats as a stall.
  switch (id) {
    case kReadRequestId:
      return kReadRequestLength;
    case kProfileSelectId:
      return kProfileSelectLength;
    case kSettingsId:
      return kSettingsLength;
    case kButtonMapId:
      return kButtonMapLength;
    case kOtgId:
      return kOtgLength;
    case kMacroId:
      return kMacroLength;
    case kHostPresenceId:
      return kHostPresenceLength;
    case kDataChunkId:
      return kDataChunkLength;
    default:
      return std::nullopt;
  }
}

std::wstring InterfacePath(const std::wstring& prefix, const HidSimDeviceLayout& layout,
                           unsigned collection) {
  wchar_t ids[64];
  // Vendor and product ids are written in four-digit hex, and the col number counts from 1. For
  // example, vendor 0x1234, product 0xabcd and collection 0 give "vid_1234&pid_abcd&mi_00&col01".
  std::swprintf(ids, 64, L"vid_%04x&pid_%04x&mi_00&col%02u", layout.VendorId, layout.ProductId,
                collection + 1);
  // The prefix and the 0-based collection number keep each path unique. The class GUID at the end
  // is the one in HidSim_HidInterfaceClass, in lower case.
  return L"\\\\?\\pipe\\hid#" + std::wstring(ids) + L"#" + prefix + L"&" +
         std::to_wstring(collection) + L"#{4d1e55b2-f16f-11cf-88cb-001111000030}";
}

}  // namespace

SimulatedDevice::SimulatedDevice(const HidSimDeviceLayout& layout, std::wstring pathPrefix,
                                 const Clock& clock)
    : layout_(layout),
      firmware_(std::make_unique<vmouse::VirtualMouseService>(clock, vmouse::FirmwareOptions{},
                                                              std::filesystem::path())) {
  for (unsigned c = 0; c < layout_.CollectionCount; ++c) {
    paths_[c] = InterfacePath(pathPrefix, layout_, c);
  }
}

bool SimulatedDevice::IsValidLayout(const HidSimDeviceLayout& layout) {
  // The collection lengths are not checked here; only the collection count (1 to 4) and the notice
  // collection index are.
  return layout.CollectionCount > 0 && layout.CollectionCount <= HIDSIM_MAX_COLLECTIONS &&
         layout.NoticeCollection < layout.CollectionCount;
}

HidSimDescription SimulatedDevice::Describe(unsigned collection) const {
  HidSimDescription description{};
  description.Magic = kDescriptionMagic;
  description.VendorId = layout_.VendorId;
  description.ProductId = layout_.ProductId;
  // Every device reports the same version, whatever its layout.
  description.VersionNumber = 0x0100;
  description.Collection = layout_.Collections[collection];
  return description;
}

std::optional<TransferResult> SimulatedDevice::Refused(unsigned collection, std::size_t length) {
  const HidSimCollection& info = layout_.Collections[collection];
  HidSimStats& stats = stats_[collection];
  // LastBufferLength is recorded even for refused transfers. Transfers counts every transfer that
  // passes the length check, including those FailTransfers then fails.
  stats.LastBufferLength = static_cast<UINT>(length);
  if (info.FeatureReportLength == 0) {
    return TransferResult{false, ERROR_INVALID_FUNCTION};
  }
  // The HID class driver takes no buffer shorter than the collection's
  // feature reports.
  if (length < info.FeatureReportLength) {
    // For example, a 64-byte buffer on a collection whose FeatureReportLength is 65 is refused
    // with ERROR_INVALID_PARAMETER.
    ++stats.ShortBuffers;
    return TransferResult{false, ERROR_INVALID_PARAMETER};
  }
  ++stats.Transfers;
  if (faults_[collection].FailTransfers) {
    return TransferResult{false, ERROR_GEN_FAILURE};
  }
  return std::nullopt;
}

TransferResult SimulatedDevice::SetFeature(unsigned collection, const std::uint8_t* buffer,
                                           std::size_t length) {
  if (auto refused = Refused(collection, length)) {
    return *refused;
  }
  // buffer[0] exists because Refused already required a length of at least FeatureReportLength,
  // which is nonzero here.
  const std::optional<std::size_t> reportLength = SentLength(buffer[0]);
  if (!reportLength || *reportLength > layout_.Collections[collection].FeatureReportLength) {
    return {false, ERROR_GEN_FAILURE};  // no such report: the device stalls
  }
  // Non-zero bytes after the report are only counted, and the transfer goes on.
  if (std::any_of(buffer + *reportLength, buffer + length, [](std::uint8_t b) { return b != 0; })) {
    ++stats_[collection].DirtyPadding;
  }
  // The firmware gets only the report's own bytes, never the host's padding.
  if (!firmware_->SetFeature(buffer, *reportLength)) {
    return {false, ERROR_GEN_FAILURE};
  }
  return {true};
}

TransferResult SimulatedDevice::GetFeature(unsigned collection, std::uint8_t* buffer,
                                           std::size_t length) {
  if (auto refused = Refused(collection, length)) {
    return *refused;
  }
  // Reads use ReadLength, which is separate from the lengths of the reports the host sends.
  const std::optional<std::size_t> reportLength = vmouse::ReadLength(buffer[0]);
  if (!reportLength || *reportLength > layout_.Collections[collection].FeatureReportLength) {
    return {false, ERROR_GEN_FAILURE};
  }
  std::vector<std::uint8_t> report(*reportLength, 0);
  // The answer starts zeroed with the requested id in front, and the firmware fills in the rest.
  report[0] = buffer[0];
  if (!firmware_->GetFeature(report.data(), report.size())) {
    return {false, ERROR_GEN_FAILURE};
  }
  // A short answer fills only the start of the buffer; the HID stack does
  // not say how much came.
  const HidSimFaults& faults = faults_[collection];
  // For example, with ShortReportId 6 and ShortLength 3, a 10-byte answer to report 6 writes only
  // its first 3 bytes. A ShortLength larger than the answer is capped at the answer's size.
  const std::size_t answered = faults.ShortReportId == buffer[0] && faults.ShortReportId != 0
                                   ? std::min<std::size_t>(faults.ShortLength, report.size())
                                   : report.size();
  std::copy_n(report.begin(), answered, buffer);
  return {true};
}

std::vector<std::uint8_t> SimulatedDevice::NoticeReport(std::uint16_t type,
                                                        std::uint16_t value) const {
  // Five bytes: the id, then the type and the value, each low byte first; InputReport later pads
  // or cuts them to the collection's length.
  return {layout_.NoticeReportId, static_cast<std::uint8_t>(type & 0xFF),
          static_cast<std::uint8_t>(type >> 8), static_cast<std::uint8_t>(value & 0xFF),
          static_cast<std::uint8_t>(value >> 8)};
}

}  // namespace mouse::hidsim
