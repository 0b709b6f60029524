// The test side of the simulated HID devices (sim/hidsim_api.h): the mouse
// and its neighbours as devices, plugging and unplugging them as Windows
// does (each interface appears or goes, then the windows registered for
// device changes hear of it), and what a device saw.
#pragma once

#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "device/clock.h"
#include "hidsim_api.h"
#include "support/vmouse/firmware/firmware_memory.h"

namespace mouse::hidsim::testing {

inline constexpr USHORT kMouseVendorId = 0x1A2B;
inline constexpr USHORT kMouseProductId = 0x3C4D;
inline constexpr UCHAR kNoticeReportId = 0x0C;

// The mouse's top-level collections, and one with a small feature report
// that some devices have beside their vendor collection.
inline constexpr HidSimCollection kPointerCollection{0x0001, 0x0002, 8, 0};
inline constexpr HidSimCollection kKeyboardCollection{0x0001, 0x0006, 9, 0};
inline constexpr HidSimCollection kVendorCollection{0xFF00, 0x0001, 8, 1034};
inline constexpr HidSimCollection kConsumerCollection{0x000C, 0x0001, 3, 3};

// A device with these collections; the last one carries the notices.
HidSimDeviceLayout DeviceLayout(USHORT vendorId, USHORT productId,
                                std::initializer_list<HidSimCollection> collections);
// The mouse: pointer, keyboard and vendor collection, in this order.
HidSimDeviceLayout MouseLayout();
inline constexpr unsigned kMouseVendorCollection = 2;

// The simulated devices of one test: none at the start, all gone at the
// end.
class SimulatedHid {
 public:
  SimulatedHid();
  ~SimulatedHid();
  SimulatedHid(const SimulatedHid&) = delete;
  SimulatedHid& operator=(const SimulatedHid&) = delete;

  // A device whose collections are all present already (no messages).
  int Add(const HidSimDeviceLayout& layout);
  // Each collection in turn appears, then the arrival of its interface is
  // sent to the device-change windows of `library` (when given).
  void Plug(int device, HMODULE library);
  // Each collection in turn goes away (its channels break), then the
  // removal of its interface is sent.
  void Unplug(int device, HMODULE library);

  std::wstring Path(int device, unsigned collection) const;
  HidSimStats Stats(int device, unsigned collection) const;
  // The channels open on all collections of the device.
  unsigned OpenChannels(int device) const;
  unsigned Opens(int device) const;
  void SetFaults(int device, unsigned collection, const HidSimFaults& faults);
  bool SendInputReport(int device, unsigned collection, std::vector<UCHAR> report);
  bool Press(int device, const char* button);
  vmouse::FirmwareMemory Memory(int device) const;
  // The firmware's last commands, "+ text" or "- text" each.
  std::vector<std::string> CommandLog(int device) const;

 private:
  std::vector<unsigned> collectionCounts_;
};

// The windows of `library` in this process that Windows would tell about
// device changes: its message-only windows.
std::vector<HWND> DeviceChangeWindows(HMODULE library);
// What Windows sends them for an interface that arrived or was removed.
void SendDeviceChange(HMODULE library, bool arrival, const std::wstring& path);

// The simulated time: what the host sleeps passes for the firmware too.
class SimulatedTime final : public Clock {
 public:
  std::int64_t NowMs() const override { return HidSim_NowMs(); }
  void SleepMs(int milliseconds) override { HidSim_AdvanceClock(milliseconds); }
};

}  // namespace mouse::hidsim::testing
