// The simulated HID bus: the devices, their channels, the host's
// enumerations and descriptions, and the requests that travel over the
// channels. One per process (hidsim.dll's exports reach it).
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "channel_server.h"
#include "device/clock.h"
#include "hidsim_api.h"
#include "simulated_device.h"

namespace mouse::hidsim {

// Time that passes only when a test says so.
class SimulatedClock final : public Clock {
 public:
  std::int64_t NowMs() const override { return now_.load(); }
  void SleepMs(int milliseconds) override { now_ += milliseconds; }
  void Restart() { now_ = 0; }

 private:
  std::atomic<std::int64_t> now_{0};
};

class SimulatedBus {
 public:
  static SimulatedBus& Instance();

  // --- The host side ---
  void* OpenInterfaceList(bool hidClass);
  UINT InterfacePath(void* list, UINT index, WCHAR* path, UINT capacity);
  bool CloseInterfaceList(void* list);
  const HidSimDescription* NewDescription(HANDLE channel);
  bool FreeDescription(const void* description);
  const HidSimDescription* CheckDescription(const void* description);
  // Both set the last error when they fail.
  bool SetFeature(HANDLE channel, const std::uint8_t* buffer, std::size_t length);
  bool GetFeature(HANDLE channel, std::uint8_t* buffer, std::size_t length);

  // --- The test side ---
  void Reset();
  int AddDevice(const HidSimDeviceLayout& layout);
  bool SetPresent(int device, unsigned collection, bool present);
  UINT InterfacePathOf(int device, unsigned collection, WCHAR* path, UINT capacity);
  bool SendInputReport(int device, unsigned collection, std::vector<std::uint8_t> report);
  bool PressButton(int device, const char* name);
  bool SetFaults(int device, unsigned collection, const HidSimFaults& faults);
  bool GetStats(int device, unsigned collection, HidSimStats& stats);
  HidSimTotals Totals();
  UINT ReadMemory(int device, UCHAR* out, UINT capacity);
  UINT ReadCommandLog(int device, char* out, UINT capacity);
  SimulatedClock& Time() { return clock_; }

 private:
  // A request of the host, waiting for the device's answer.
  struct Request {
    enum class Kind { kDescribe, kSetFeature, kGetFeature };
    Kind What;
    std::uint8_t* Buffer = nullptr;
    std::size_t Length = 0;
    HidSimDescription Description{};
    bool Ok = false;
    DWORD Error = ERROR_SUCCESS;
    HANDLE Answered = nullptr;
  };
  struct HeldRequest {
    CollectionId Where;
    std::uint64_t Ticket;
  };

  SimulatedBus();
  // Sends the request over the channel and waits for the answer; false
  // (with the last error set) when it failed or none came.
  bool Exchange(HANDLE channel, Request& request);
  // On the server thread: the device's answer to a ticket.
  void Answer(CollectionId where, std::uint64_t ticket);
  // Under the lock.
  void Finish(std::uint64_t ticket, bool ok, DWORD error);
  void FailHeld(const std::function<bool(const CollectionId&)>& which);
  SimulatedDevice* Find(int device, unsigned collection);
  // Pads or cuts a report to the collection's input report length; empty
  // when the collection has no input reports.
  static std::vector<std::uint8_t> InputReport(const SimulatedDevice& device, unsigned collection,
                                               std::vector<std::uint8_t> report);

  SimulatedClock clock_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<SimulatedDevice>> devices_;
  unsigned generation_ = 0;
  std::uint64_t nextTicket_ = 0;
  std::map<std::uint64_t, Request*> requests_;
  std::vector<HeldRequest> held_;
  std::map<const void*, std::unique_ptr<std::vector<std::wstring>>> lists_;
  std::map<const void*, std::unique_ptr<HidSimDescription>> descriptions_;
  // Last, so its thread ends before anything it calls goes away.
  ChannelServer server_;
};

}  // namespace mouse::hidsim
