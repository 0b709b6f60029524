/*
 * Helpers through which tests drive the simulator's C interface: they build device layouts, add
 * devices, switch collections present or absent and broadcast WM_DEVICECHANGE to the library's
 * message-only windows, then read back counters, firmware memory and the command log. SimulatedHid
 * resets the simulator when it is built and again when it is destroyed. It records each added
 * device's collection count, and Plug, Unplug, OpenChannels and Opens loop over that count.
 * Simulator calls that fail are reported through gtest EXPECT checks, not returned. The readers
 * first ask for a size with a null buffer, then fill a buffer of that size.
 */
#include "simulated_hid.h"

#include <dbt.h>
#include <gtest/gtest.h>

#include <cwctype>
#include <sstream>

#include "support/vmouse/firmware/flash_file.h"

namespace mouse::hidsim::testing {

// Collections beyond HIDSIM_MAX_COLLECTIONS are dropped without notice, and the last one kept
// becomes the notice collection.
HidSimDeviceLayout DeviceLayout(USHORT vendorId, USHORT productId,
                                std::initializer_list<HidSimCollection> collections) {
  HidSimDeviceLayout layout{};
  layout.VendorId = vendorId;
  layout.ProductId = productId;
  for (const HidSimCollection& collection : collections) {
    if (layout.CollectionCount < HIDSIM_MAX_COLLECTIONS) {
      layout.Collections[layout.CollectionCount++] = collection;
    }
  }
  layout.NoticeCollection = layout.CollectionCount - 1;
  layout.NoticeReportId = kNoticeReportId;
  return layout;
}

HidSimDeviceLayout MouseLayout() {
  return DeviceLayout(kMouseVendorId, kMouseProductId,
                      {kPointerCollection, kKeyboardCollection, kVendorCollection});
}

SimulatedHid::SimulatedHid() { HidSim_Reset(); }

SimulatedHid::~SimulatedHid() { HidSim_Reset(); }

int SimulatedHid::Add(const HidSimDeviceLayout& layout) {
  const int device = HidSim_AddDevice(&layout);
  EXPECT_GE(device, 0);
  if (device >= 0) {
    // Resizing to device + 1 keeps earlier entries; `at` in the other methods throws for a device
    // index this object never recorded.
    collectionCounts_.resize(static_cast<std::size_t>(device) + 1, 0);
    collectionCounts_[static_cast<std::size_t>(device)] = layout.CollectionCount;
    for (unsigned c = 0; c < layout.CollectionCount; ++c) {
      EXPECT_TRUE(HidSim_SetPresent(device, c, TRUE));
    }
  }
  return device;
}

void SimulatedHid::Plug(int device, HMODULE library) {
  for (unsigned c = 0; c < collectionCounts_.at(static_cast<std::size_t>(device)); ++c) {
    // The collection is marked present before the arrival is sent, so a window that enumerates in
    // response already finds the interface.
    EXPECT_TRUE(HidSim_SetPresent(device, c, TRUE));
    if (library != nullptr) {
      SendDeviceChange(library, true, Path(device, c));
    }
  }
}

void SimulatedHid::Unplug(int device, HMODULE library) {
  for (unsigned c = 0; c < collectionCounts_.at(static_cast<std::size_t>(device)); ++c) {
    // The collection is marked absent before the removal is sent, so a listener that enumerates
    // again no longer sees it.
    EXPECT_TRUE(HidSim_SetPresent(device, c, FALSE));
    if (library != nullptr) {
      SendDeviceChange(library, false, Path(device, c));
    }
  }
}

std::wstring SimulatedHid::Path(int device, unsigned collection) const {
  // The length includes the terminating NUL, which the second call writes and pop_back removes: a
  // length of 45 leaves 44 characters. A length of 0 means no such collection and gives an empty
  // path.
  std::wstring path(HidSim_InterfacePathOf(device, collection, nullptr, 0), L'\0');
  if (path.empty()) {
    return path;
  }
  HidSim_InterfacePathOf(device, collection, path.data(), static_cast<UINT>(path.size()));
  path.pop_back();  // the NUL
  return path;
}

HidSimStats SimulatedHid::Stats(int device, unsigned collection) const {
  HidSimStats stats{};
  EXPECT_TRUE(HidSim_GetStats(device, collection, &stats));
  return stats;
}

unsigned SimulatedHid::OpenChannels(int device) const {
  unsigned open = 0;
  // Sums the per-collection counter over every collection the device was added with.
  for (unsigned c = 0; c < collectionCounts_.at(static_cast<std::size_t>(device)); ++c) {
    open += Stats(device, c).OpenChannels;
  }
  return open;
}

unsigned SimulatedHid::Opens(int device) const {
  unsigned opens = 0;
  for (unsigned c = 0; c < collectionCounts_.at(static_cast<std::size_t>(device)); ++c) {
    opens += Stats(device, c).Opens;
  }
  return opens;
}

void SimulatedHid::SetFaults(int device, unsigned collection, const HidSimFaults& faults) {
  EXPECT_TRUE(HidSim_SetFaults(device, collection, &faults));
}

bool SimulatedHid::SendInputReport(int device, unsigned collection, std::vector<UCHAR> report) {
  return HidSim_SendInputReport(device, collection, report.data(),
                                static_cast<UINT>(report.size())) != FALSE;
}

bool SimulatedHid::Press(int device, const char* button) {
  return HidSim_PressButton(device, button) != FALSE;
}

vmouse::FirmwareMemory SimulatedHid::Memory(int device) const {
  std::string bytes(HidSim_ReadMemory(device, nullptr, 0), '\0');
  HidSim_ReadMemory(device, reinterpret_cast<UCHAR*>(bytes.data()),
                    static_cast<UINT>(bytes.size()));
  const std::optional<vmouse::FirmwareMemory> memory = vmouse::ParseMemory(bytes);
  // When the bytes do not parse, the test fails here and an empty FirmwareMemory is returned so
  // the caller can go on.
  EXPECT_TRUE(memory.has_value()) << "no memory from device " << device;
  return memory.value_or(vmouse::FirmwareMemory{});
}

std::vector<std::string> SimulatedHid::CommandLog(int device) const {
  std::string text(HidSim_ReadCommandLog(device, nullptr, 0), '\0');
  HidSim_ReadCommandLog(device, text.data(), static_cast<UINT>(text.size()));
  std::vector<std::string> lines;
  // c_str() stops at the first NUL, so the terminator in the buffer does not become part of the
  // last line; the text is then split at each newline.
  std::istringstream in(text.c_str());
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// Walks every message-only window and keeps those of this process whose window procedure lies
// inside `library`. FROM_ADDRESS maps the procedure's address to its module, and
// UNCHANGED_REFCOUNT means no module reference has to be released.
std::vector<HWND> DeviceChangeWindows(HMODULE library) {
  std::vector<HWND> windows;
  for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); window != nullptr;
       window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr)) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    const auto procedure = GetWindowLongPtrW(window, GWLP_WNDPROC);
    HMODULE owner = nullptr;
    if (process == GetCurrentProcessId() &&
        GetModuleHandleExW(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            reinterpret_cast<LPCWSTR>(procedure), &owner) &&
        owner == library) {
      windows.push_back(window);
    }
  }
  return windows;
}

void SendDeviceChange(HMODULE library, bool arrival, const std::wstring& path) {
  // Windows names the interface in capitals in these messages.
  std::wstring name = path;
  for (wchar_t& c : name) {
    c = static_cast<wchar_t>(std::towupper(c));
  }
  // sizeof the structure already holds one dbcc_name element, which serves as room for the NUL
  // written after the name's characters.
  std::vector<std::uint8_t> storage(sizeof(DEV_BROADCAST_DEVICEINTERFACE_W) +
                                    name.size() * sizeof(wchar_t));
  auto* broadcast = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_W*>(storage.data());
  broadcast->dbcc_size = static_cast<DWORD>(storage.size());
  broadcast->dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
  broadcast->dbcc_classguid = HidSim_HidInterfaceClass;
  std::copy(name.begin(), name.end(), broadcast->dbcc_name);
  broadcast->dbcc_name[name.size()] = L'\0';
  for (HWND window : DeviceChangeWindows(library)) {
    DWORD_PTR result = 0;
    // The send is synchronous, so `storage` outlives every window's handling. The 5000 ms timeout
    // stops a hung window from blocking the test, and its result is ignored.
    SendMessageTimeoutW(window, WM_DEVICECHANGE,
                        arrival ? DBT_DEVICEARRIVAL : DBT_DEVICEREMOVECOMPLETE,
                        reinterpret_cast<LPARAM>(broadcast), SMTO_NORMAL, 5000, &result);
  }
}

}  // namespace mouse::hidsim::testing
