/*
 * Keeps the simulated devices, the host's interface lists and descriptions, and the host's
 * requests in flight, all behind one mutex. A host call such as a description or a feature
 * transfer stores a Request under a fresh ticket. It then writes the ticket into the channel pipe
 * and waits on an event; the ChannelServer's thread passes the ticket to Answer, which runs the
 * device, and Finish fills the Request and signals the event. Held transfers wait in held_ until
 * FailHeld ends them: when the collection goes away, when the hold is lifted, or on Reset. The
 * handles given to the host are the addresses of objects owned by lists_ and descriptions_, so an
 * unknown pointer is recognised by a map lookup.
 */
#include "simulated_bus.h"

#include <algorithm>
#include <cstring>

#include "framework/handles.h"
#include "support/vmouse/firmware/firmware_reports.h"
#include "support/vmouse/firmware/flash_file.h"
#include "support/vmouse/firmware/mouse_buttons.h"

namespace mouse::hidsim {

namespace {

// How long the host waits for a request to enter the channel, and for the
// device's answer (the HID stack's time limit).
constexpr DWORD kWriteLimitMs = 2000;
// After this many milliseconds the host stops waiting, and Exchange reports ERROR_SEM_TIMEOUT.
constexpr DWORD kAnswerLimitMs = 5000;

// Returns the needed count, NUL included, whether or not it copied, and copies only when the whole
// text fits. For example, L"ab" needs 3; with a capacity of 2 nothing is written and 3 is
// returned.
UINT CopyOut(const std::wstring& text, WCHAR* out, UINT capacity) {
  const UINT needed = static_cast<UINT>(text.size() + 1);
  if (out != nullptr && capacity >= needed) {
    std::copy(text.begin(), text.end(), out);
    out[text.size()] = L'\0';
  }
  return needed;
}

}  // namespace

SimulatedBus& SimulatedBus::Instance() {
  // Made on first use and never destroyed: its thread must not be joined
  // while the process unloads the library.
  static SimulatedBus* bus = new SimulatedBus();
  return *bus;
}

// The server reports three events: a ticket arriving, a channel opening and a channel closing. The
// open and close counts change under the lock and are skipped when the device no longer exists, as
// after Reset.
SimulatedBus::SimulatedBus()
    : server_(ChannelServer::Events{
          [this](CollectionId where, std::uint64_t ticket) { Answer(where, ticket); },
          [this](CollectionId where) {
            std::lock_guard lock(mutex_);
            if (SimulatedDevice* device = Find(where.Device, where.Collection)) {
              HidSimStats& stats = device->Stats(where.Collection);
              ++stats.Opens;
              ++stats.OpenChannels;
            }
          },
          [this](CollectionId where) {
            std::lock_guard lock(mutex_);
            if (SimulatedDevice* device = Find(where.Device, where.Collection)) {
              --device->Stats(where.Collection).OpenChannels;
            }
          }}) {}

SimulatedDevice* SimulatedBus::Find(int device, unsigned collection) {
  // Returns null for a negative or too-large device number, or for a collection the device lacks.
  // It does not check presence, so callers that need it test Present themselves.
  if (device < 0 || static_cast<std::size_t>(device) >= devices_.size() ||
      !devices_[static_cast<std::size_t>(device)]->HasCollection(collection)) {
    return nullptr;
  }
  return devices_[static_cast<std::size_t>(device)].get();
}

// --- The host side ---

void* SimulatedBus::OpenInterfaceList(bool hidClass) {
  // The vector is built before the lock is taken. Its address is the handle returned to the host,
  // and lists_ owns it until CloseInterfaceList.
  auto paths = std::make_unique<std::vector<std::wstring>>();
  std::lock_guard lock(mutex_);
  if (hidClass) {
    for (const auto& device : devices_) {
      for (unsigned c = 0; c < device->Layout().CollectionCount; ++c) {
        // Only present collections are listed, device by device and collection by collection. The
        // list is a snapshot, so later plugging does not shift its indices.
        if (device->Present(c)) {
          paths->push_back(device->Path(c));
        }
      }
    }
  }
  void* list = paths.get();
  lists_.emplace(list, std::move(paths));
  return list;
}

UINT SimulatedBus::InterfacePath(void* list, UINT index, WCHAR* path, UINT capacity) {
  std::lock_guard lock(mutex_);
  const auto found = lists_.find(list);
  // An unknown handle or an index past the end gives 0. A real path can never give 0, because it
  // needs at least 1 for the NUL.
  if (found == lists_.end() || index >= found->second->size()) {
    return 0;
  }
  return CopyOut((*found->second)[index], path, capacity);
}

bool SimulatedBus::CloseInterfaceList(void* list) {
  std::lock_guard lock(mutex_);
  return lists_.erase(list) != 0;
}

const HidSimDescription* SimulatedBus::NewDescription(HANDLE channel) {
  Request request{Request::Kind::kDescribe};
  // A description travels over the channel like a transfer, so a broken or closed channel fails
  // here with Exchange's last error.
  if (!Exchange(channel, request)) {
    return nullptr;
  }
  auto description = std::make_unique<HidSimDescription>(request.Description);
  const HidSimDescription* kept = description.get();
  std::lock_guard lock(mutex_);
  descriptions_.emplace(kept, std::move(description));
  return kept;
}

bool SimulatedBus::FreeDescription(const void* description) {
  std::lock_guard lock(mutex_);
  // A second free of the same pointer finds nothing and returns false.
  return descriptions_.erase(description) != 0;
}

const HidSimDescription* SimulatedBus::CheckDescription(const void* description) {
  std::lock_guard lock(mutex_);
  const auto found = descriptions_.find(description);
  return found != descriptions_.end() ? found->second.get() : nullptr;
}

bool SimulatedBus::SetFeature(HANDLE channel, const std::uint8_t* buffer, std::size_t length) {
  if (buffer == nullptr || length == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  // The device reads the buffer only; it never writes into a sent report.
  Request request{Request::Kind::kSetFeature, const_cast<std::uint8_t*>(buffer), length};
  return Exchange(channel, request);
}

bool SimulatedBus::GetFeature(HANDLE channel, std::uint8_t* buffer, std::size_t length) {
  if (buffer == nullptr || length == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  Request request{Request::Kind::kGetFeature, buffer, length};
  return Exchange(channel, request);
}

bool SimulatedBus::Exchange(HANDLE channel, Request& request) {
  // Both events are manual-reset and owned by this frame; the Request also lives on this stack. It
  // is registered before the write, so the server thread can find the ticket as soon as it reads
  // it.
  framework::KernelHandle answered(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  framework::KernelHandle written(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  request.Answered = answered.get();
  std::uint64_t ticket = 0;
  {
    std::lock_guard lock(mutex_);
    ticket = ++nextTicket_;
    requests_[ticket] = &request;
  }
  OVERLAPPED overlapped{};
  overlapped.hEvent = written.get();
  DWORD moved = 0;
  // The pipe write is overlapped, so ERROR_IO_PENDING still counts as sent.
  bool sent = WriteFile(channel, &ticket, sizeof ticket, nullptr, &overlapped) ||
              GetLastError() == ERROR_IO_PENDING;
  if (sent) {
    if (WaitForSingleObject(written.get(), kWriteLimitMs) != WAIT_OBJECT_0) {
      // The write is cancelled if it does not complete within kWriteLimitMs. GetOverlappedResult
      // then waits for the I/O to end, so `ticket` and `overlapped` are not left in use. The
      // request counts as sent only if all 8 bytes of the ticket moved.
      CancelIoEx(channel, &overlapped);
    }
    sent = GetOverlappedResult(channel, &overlapped, &moved, TRUE) && moved == sizeof ticket;
  }
  if (sent) {
    // The wait's result is ignored; whether an answer came is decided below by whether the ticket
    // is still registered.
    WaitForSingleObject(answered.get(), kAnswerLimitMs);
  }
  std::lock_guard lock(mutex_);
  // Finish removes the ticket before it signals, so a ticket still present means no answer came.
  // Removing it under the lock stops a late Answer or FailHeld from writing into this stack
  // Request after the return.
  if (requests_.erase(ticket) != 0) {
    // Never answered: the channel is broken, or the device kept silent.
    SetLastError(sent ? ERROR_SEM_TIMEOUT : ERROR_DEVICE_NOT_CONNECTED);
    return false;
  }
  // Here Finish has run, so Ok and Error hold the device's verdict.
  SetLastError(request.Error);
  return request.Ok;
}

void SimulatedBus::Answer(CollectionId where, std::uint64_t ticket) {
  // The whole device call runs under the bus lock on the server thread, so test calls on the same
  // device wait for it.
  std::lock_guard lock(mutex_);
  const auto found = requests_.find(ticket);
  if (found == requests_.end()) {
    return;  // the host gave up waiting
  }
  Request& request = *found->second;
  SimulatedDevice* device = Find(where.Device, where.Collection);
  // SetPresent marks a collection absent before it breaks the pipes, so a ticket that still
  // arrives in that gap is refused here.
  if (device == nullptr || !device->Present(where.Collection)) {
    Finish(ticket, false, ERROR_DEVICE_NOT_CONNECTED);
    return;
  }
  // Descriptions ignore the faults; only feature transfers can be held, stalled or shortened.
  if (request.What == Request::Kind::kDescribe) {
    request.Description = device->Describe(where.Collection);
    Finish(ticket, true, ERROR_SUCCESS);
    return;
  }
  if (device->Faults(where.Collection).HoldTransfers) {
    // The ticket stays in requests_, so the host keeps waiting. The wait ends through FailHeld, or
    // after kAnswerLimitMs, when Exchange removes the ticket and any later Finish finds nothing to
    // do.
    held_.push_back({where, ticket});
    ++device->Stats(where.Collection).HeldTransfers;
    return;
  }
  const TransferResult result =
      request.What == Request::Kind::kSetFeature
          ? device->SetFeature(where.Collection, request.Buffer, request.Length)
          : device->GetFeature(where.Collection, request.Buffer, request.Length);
  Finish(ticket, result.Ok, result.Error);
}

void SimulatedBus::Finish(std::uint64_t ticket, bool ok, DWORD error) {
  const auto found = requests_.find(ticket);
  // An unknown ticket is ignored, so failing a held request whose host already gave up does no
  // harm.
  if (found == requests_.end()) {
    return;
  }
  Request& request = *found->second;
  requests_.erase(found);
  request.Ok = ok;
  request.Error = error;
  SetEvent(request.Answered);
}

void SimulatedBus::FailHeld(const std::function<bool(const CollectionId&)>& which) {
  // Must run under the lock. Each matching entry leaves held_, lowers the collection's
  // HeldTransfers if the device still exists, and fails with ERROR_DEVICE_NOT_CONNECTED.
  std::erase_if(held_, [&](const HeldRequest& held) {
    if (!which(held.Where)) {
      return false;
    }
    if (SimulatedDevice* device = Find(held.Where.Device, held.Where.Collection)) {
      --device->Stats(held.Where.Collection).HeldTransfers;
    }
    Finish(held.Ticket, false, ERROR_DEVICE_NOT_CONNECTED);
    return true;
  });
}

// --- The test side ---

void SimulatedBus::Reset() {
  // This runs before the lock is taken; the server's open and close callbacks take mutex_
  // themselves.
  server_.BreakAll();
  std::lock_guard lock(mutex_);
  // Held requests are failed while devices_ still holds their devices, so their HeldTransfers
  // counts go down first.
  FailHeld([](const CollectionId&) { return true; });
  devices_.clear();
  // generation_ goes into every new path prefix. Device numbers restart at 0 after a reset, but
  // the paths still differ from the earlier ones, for example "sim&<pid>&1&0" instead of
  // "sim&<pid>&0&0".
  ++generation_;
  clock_.Restart();
}

int SimulatedBus::AddDevice(const HidSimDeviceLayout& layout) {
  if (!SimulatedDevice::IsValidLayout(layout)) {
    return -1;
  }
  std::lock_guard lock(mutex_);
  // Device numbers are indices into devices_, counted from 0 since the last Reset.
  const int number = static_cast<int>(devices_.size());
  const std::wstring prefix = L"sim&" + std::to_wstring(GetCurrentProcessId()) + L"&" +
                              std::to_wstring(generation_) + L"&" + std::to_wstring(number);
  auto device = std::make_unique<SimulatedDevice>(layout, prefix, clock_);
  SimulatedDevice* raw = device.get();
  // The firmware's notices leave as input reports on the notice collection.
  // The firmware calls this with its own lock held: the report is only
  // queued.
  raw->Firmware().Subscribe([this, raw, number](const vmouse::MouseEvent& event) {
    // Only events of the notice kind become input reports; every other firmware event is dropped.
    if (event.EventKind != vmouse::MouseEvent::Kind::kNotice) {
      return;
    }
    const unsigned collection = raw->Layout().NoticeCollection;
    std::vector<std::uint8_t> report =
        InputReport(*raw, collection, raw->NoticeReport(event.Type, event.Value));
    // The report is empty when the notice collection's InputReportLength is 0, and then nothing is
    // queued.
    if (!report.empty()) {
      server_.SendLater({number, collection}, std::move(report));
    }
  });
  devices_.push_back(std::move(device));
  return number;
}

bool SimulatedBus::SetPresent(int device, unsigned collection, bool present) {
  std::wstring path;
  {
    std::lock_guard lock(mutex_);
    SimulatedDevice* found = Find(device, collection);
    if (found == nullptr) {
      return false;
    }
    // A change to the same state succeeds without touching the server.
    if (found->Present(collection) == present) {
      return true;
    }
    path = found->Path(collection);
    if (!present) {
      // No longer listed; what the host has under way fails.
      found->SetPresent(collection, false);
      // The host's held transfers on this collection fail now; the pipes break after the lock is
      // released.
      FailHeld([&](const CollectionId& where) {
        return where == CollectionId{device, collection};
      });
    }
  }
  if (present) {
    // It opens before it is listed.
    server_.Listen({device, collection}, path);
    std::lock_guard lock(mutex_);
    // The collection is marked present only after Listen, so no enumeration can list a path that
    // has no pipe behind it.
    Find(device, collection)->SetPresent(collection, true);
  } else {
    server_.Break({device, collection});
  }
  return true;
}

UINT SimulatedBus::InterfacePathOf(int device, unsigned collection, WCHAR* path, UINT capacity) {
  std::lock_guard lock(mutex_);
  SimulatedDevice* found = Find(device, collection);
  return found != nullptr ? CopyOut(found->Path(collection), path, capacity) : 0;
}

std::vector<std::uint8_t> SimulatedBus::InputReport(const SimulatedDevice& device,
                                                    unsigned collection,
                                                    std::vector<std::uint8_t> report) {
  // resize pads with zeros or truncates. For example, {5, 1} on a collection with
  // InputReportLength 8 becomes 8 bytes ending in six zeros, and a length of 0 gives an empty
  // report.
  report.resize(device.Layout().Collections[collection].InputReportLength, 0);
  return report;
}

bool SimulatedBus::SendInputReport(int device, unsigned collection,
                                   std::vector<std::uint8_t> report) {
  {
    std::lock_guard lock(mutex_);
    SimulatedDevice* found = Find(device, collection);
    if (found == nullptr) {
      return false;
    }
    report = InputReport(*found, collection, std::move(report));
  }
  if (report.empty()) {
    return false;
  }
  server_.Send({device, collection}, std::move(report));
  return true;
}

bool SimulatedBus::PressButton(int device, const char* name) {
  const std::optional<vmouse::MouseButton> button =
      name != nullptr ? vmouse::ParseMouseButton(name) : std::nullopt;
  std::lock_guard lock(mutex_);
  // The firmware belongs to the whole device, so it is reached through collection 0. False when
  // the name is unknown, the device is missing or the firmware refuses the press.
  SimulatedDevice* found = Find(device, 0);
  return button && found != nullptr && found->Firmware().Press(*button);
}

bool SimulatedBus::SetFaults(int device, unsigned collection, const HidSimFaults& faults) {
  std::lock_guard lock(mutex_);
  SimulatedDevice* found = Find(device, collection);
  if (found == nullptr) {
    return false;
  }
  found->SetFaults(collection, faults);
  if (!faults.HoldTransfers) {
    // What was held is let go: it fails, as a transfer past its time would.
    FailHeld([&](const CollectionId& where) { return where == CollectionId{device, collection}; });
  }
  return true;
}

bool SimulatedBus::GetStats(int device, unsigned collection, HidSimStats& stats) {
  std::lock_guard lock(mutex_);
  SimulatedDevice* found = Find(device, collection);
  if (found == nullptr) {
    return false;
  }
  stats = found->Stats(collection);
  return true;
}

HidSimTotals SimulatedBus::Totals() {
  std::lock_guard lock(mutex_);
  // Counts the lists and descriptions the host has not yet released, so a test can see one that
  // was never closed or freed.
  return {static_cast<UINT>(lists_.size()), static_cast<UINT>(descriptions_.size())};
}

UINT SimulatedBus::ReadMemory(int device, UCHAR* out, UINT capacity) {
  std::string bytes;
  {
    std::lock_guard lock(mutex_);
    SimulatedDevice* found = Find(device, 0);
    if (found == nullptr) {
      return 0;
    }
    // The memory is serialised under the lock and copied out after the lock is released. The size
    // is returned even when `out` is too small, and nothing is copied then.
    bytes = vmouse::SerializeMemory(found->Firmware().Snapshot().Memory);
  }
  if (out != nullptr && capacity >= bytes.size()) {
    std::memcpy(out, bytes.data(), bytes.size());
  }
  return static_cast<UINT>(bytes.size());
}

UINT SimulatedBus::ReadCommandLog(int device, char* out, UINT capacity) {
  std::string text;
  {
    std::lock_guard lock(mutex_);
    SimulatedDevice* found = Find(device, 0);
    if (found == nullptr) {
      return 0;
    }
    for (const vmouse::CommandRecord& command : found->Firmware().Snapshot().Commands) {
      // Each command becomes one line. An accepted "reset" followed by a failed "x" gives "+
      // reset\n- x\n", which needs 13 bytes with the NUL.
      text += command.Accepted ? "+ " : "- ";
      text += command.Text;
      text += '\n';
    }
  }
  // An empty log still needs 1 byte for the NUL, so only a missing device returns 0.
  const UINT needed = static_cast<UINT>(text.size() + 1);
  if (out != nullptr && capacity >= needed) {
    std::memcpy(out, text.c_str(), needed);
  }
  return needed;
}

}  // namespace mouse::hidsim
