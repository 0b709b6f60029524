// One simulated HID device: its ids and top-level collections, which of
// them are present, the firmware of the virtual mouse behind its feature
// reports, and per collection what a test set (faults) and what happened
// (counters). Not thread-safe: the bus holds its lock around every call.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/clock.h"
#include "hidsim_api.h"
#include "support/vmouse/service/virtual_mouse_service.h"

namespace mouse::hidsim {

// The result of a feature transfer: success, or the error the HID stack
// gives.
struct TransferResult {
  bool Ok;
  DWORD Error = ERROR_SUCCESS;
};

class SimulatedDevice {
 public:
  SimulatedDevice(const HidSimDeviceLayout& layout, std::wstring pathPrefix, const Clock& clock);

  // A layout names its ids, at least one collection and a notice
  // collection among them.
  static bool IsValidLayout(const HidSimDeviceLayout& layout);

  const HidSimDeviceLayout& Layout() const { return layout_; }
  bool HasCollection(unsigned collection) const { return collection < layout_.CollectionCount; }
  // "\\?\pipe\hid#vid_1a2b&pid_3c4d&col03#..." : opens as the channel's pipe.
  const std::wstring& Path(unsigned collection) const { return paths_[collection]; }
  bool Present(unsigned collection) const { return present_[collection]; }
  void SetPresent(unsigned collection, bool present) { present_[collection] = present; }

  HidSimDescription Describe(unsigned collection) const;

  // A feature transfer arriving on `collection` with the host's buffer, as
  // the HID stack passes it: the buffer must hold the collection's longest
  // feature report; the report with the id in byte 0 is taken from (or
  // written to) its start.
  TransferResult SetFeature(unsigned collection, const std::uint8_t* buffer, std::size_t length);
  TransferResult GetFeature(unsigned collection, std::uint8_t* buffer, std::size_t length);

  const HidSimFaults& Faults(unsigned collection) const { return faults_[collection]; }
  void SetFaults(unsigned collection, const HidSimFaults& faults) { faults_[collection] = faults; }
  HidSimStats& Stats(unsigned collection) { return stats_[collection]; }

  vmouse::VirtualMouseService& Firmware() { return *firmware_; }
  // The input report that carries a notice of the firmware.
  std::vector<std::uint8_t> NoticeReport(std::uint16_t type, std::uint16_t value) const;

 private:
  // Checks common to both directions; nothing when the transfer may go on.
  std::optional<TransferResult> Refused(unsigned collection, std::size_t length);

  HidSimDeviceLayout layout_;
  std::array<std::wstring, HIDSIM_MAX_COLLECTIONS> paths_;
  std::array<bool, HIDSIM_MAX_COLLECTIONS> present_{};
  std::array<HidSimFaults, HIDSIM_MAX_COLLECTIONS> faults_{};
  std::array<HidSimStats, HIDSIM_MAX_COLLECTIONS> stats_{};
  std::unique_ptr<vmouse::VirtualMouseService> firmware_;
};

// The description's magic, so a stale or foreign pointer is recognised.
inline constexpr ULONG kDescriptionMagic = 0x4D495348;  // "HSIM"

}  // namespace mouse::hidsim
