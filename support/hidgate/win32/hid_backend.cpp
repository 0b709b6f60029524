/*
 * Talks to one HID mouse through two background workers. reader_ reads input reports from the open
 * device and posts decoded notices to the message target. changes_ runs a message-only window that
 * receives HID interface arrivals and removals and posts whether the mouse is attached.
 * targetMutex_ guards target_ and attached_, which both workers and the monitor calls use;
 * deviceMutex_ guards the device handle and the feature length used by SetFeature and GetFeature.
 * Each Open first calls its Close, and each Close stops its worker before dropping what that
 * worker uses.
 */
#include "support/hidgate/win32/hid_backend.h"

#include <dbt.h>
// The HID headers of some toolchains lack C linkage for C++ callers.
extern "C" {
#include <hidsdi.h>
}

#include <vector>

#include "settings/win32/wide.h"
#include "support/hidgate/core/hid_matching.h"
#include "support/hidgate/win32/hid_device_search.h"
#include "support/hidgate/win32/library_module.h"
#include "support/vmouse/win32/pipe_io.h"

namespace mouse::hidgate::win32 {

namespace {

constexpr wchar_t kChangeWindowClass[] = L"hidgate.DeviceChanges";

// The class belongs to the library, whose code its window procedure is, and
// lives only as long as the window: the library may be unloaded and loaded
// again at another address.
bool RegisterChangeWindowClass(WNDPROC procedure, HINSTANCE library) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = library;
  windowClass.lpszClassName = kChangeWindowClass;
  // A class that is already registered counts as success, so starting the watcher again does not
  // fail.
  return RegisterClassW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

HidBackend::HidBackend(HidgateSettings settings) : settings_(std::move(settings)) {}

HidBackend::~HidBackend() {
  // Both workers are stopped here, before the members they use are destroyed.
  CloseDevMonitor();
  CloseFeatureDevice();
}

void HidBackend::OpenDevMonitor(WindowHandle window, unsigned noticeMessage,
                                unsigned arrivalMessage) {
  CloseDevMonitor();
  const MessageTarget target{reinterpret_cast<HWND>(window), noticeMessage, arrivalMessage};
  {
    std::lock_guard lock(targetMutex_);
    target_ = target;
    // attached_ starts from a search made now, so a later arrival or removal posts only when it
    // changes this state.
    attached_ = FindMouseInterface(settings_).has_value();
  }
  changes_.Start([this](HANDLE stop) { WatchDeviceChanges(stop); });
}

void HidBackend::CloseDevMonitor() {
  // Stopping first ends the watcher thread, so no device change can post once the target is reset.
  changes_.Stop();
  std::lock_guard lock(targetMutex_);
  target_.reset();
}

bool HidBackend::OpenFeatureDevice() {
  CloseFeatureDevice();
  std::optional<FoundInterface> found = FindMouseInterface(settings_);
  if (!found) {
    return false;
  }
  std::lock_guard lock(deviceMutex_);
  device_ = std::move(found->Handle);
  featureLength_ = found->Info.FeatureReportLength;
  const std::size_t inputLength = found->Info.InputReportLength;
  // An input report shorter than 5 bytes starts no reader; the device is still opened for feature
  // reports.
  if (inputLength >= 5) {
    // The reader keeps the raw handle rather than device_. This stays valid because
    // CloseFeatureDevice stops the reader before it resets device_.
    HANDLE device = device_.get();
    reader_.Start(
        [this, device, inputLength](HANDLE stop) { ReadNotices(stop, device, inputLength); });
  }
  return true;
}

void HidBackend::CloseFeatureDevice() {
  reader_.Stop();
  std::lock_guard lock(deviceMutex_);
  device_.reset();
  featureLength_ = 0;
}

bool HidBackend::SetFeature(const std::uint8_t* report, std::size_t length) {
  std::lock_guard lock(deviceMutex_);
  if (!device_) {
    return false;
  }
  std::optional<std::vector<std::uint8_t>> buffer =
      PaddedFeatureBuffer(report, length, featureLength_);
  return buffer && HidD_SetFeature(device_.get(), buffer->data(),
                                   static_cast<ULONG>(buffer->size())) != FALSE;
}

bool HidBackend::GetFeature(std::uint8_t* report, std::size_t length) {
  std::lock_guard lock(deviceMutex_);
  if (!device_) {
    return false;
  }
  // Only the first byte of `report` seeds the buffer, or none when report is null. At most
  // `length` bytes of the reply are copied back, and a length above the buffer size fails before
  // the device is asked.
  std::optional<std::vector<std::uint8_t>> buffer =
      PaddedFeatureBuffer(report, report != nullptr ? 1 : 0, featureLength_);
  if (!buffer || length > buffer->size() ||
      !HidD_GetFeature(device_.get(), buffer->data(), static_cast<ULONG>(buffer->size()))) {
    return false;
  }
  std::copy_n(buffer->begin(), length, report);
  return true;
}

void HidBackend::ReadNotices(HANDLE stop, HANDLE device, std::size_t inputLength) {
  std::vector<std::uint8_t> buffer(inputLength);
  // One manual-reset event is made once and reused by every overlapped read.
  framework::KernelHandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  for (;;) {
    OVERLAPPED overlapped{};
    overlapped.hEvent = event.get();
    const BOOL started =
        ReadFile(device, buffer.data(), static_cast<DWORD>(buffer.size()), nullptr, &overlapped);
    const std::optional<DWORD> read =
        vmouse::win32::FinishOverlapped(device, overlapped, started, stop, INFINITE);
    if (!read) {
      return;  // stopped, or the device went away
    }
    // Data that does not decode as a notice is dropped. A notice is also dropped while no target
    // is set.
    const auto notice = DecodeNoticeReport(buffer.data(), *read, settings_.NoticeReportId);
    std::lock_guard lock(targetMutex_);
    if (notice && target_) {
      target_->PostNotice(notice->Type, notice->Value);
    }
  }
}

void HidBackend::WatchDeviceChanges(HANDLE stop) {
  const HINSTANCE library = LibraryModule();
  // Without a class or a window the watcher just ends, and no attach notices are posted.
  if (!RegisterChangeWindowClass(&HidBackend::ChangeWindowProc, library)) {
    return;
  }
  HWND window = CreateWindowExW(0, kChangeWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                library, nullptr);
  if (window == nullptr) {
    UnregisterClassW(kChangeWindowClass, library);
    return;
  }
  // Stores the backend for ChangeWindowProc, which runs on this thread inside DispatchMessageW.
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  DEV_BROADCAST_DEVICEINTERFACE_W filter{};
  filter.dbcc_size = sizeof filter;
  filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
  filter.dbcc_classguid = HidInterfaceClass();
  HDEVNOTIFY registration =
      RegisterDeviceNotificationW(window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
  for (;;) {
    // WAIT_OBJECT_0 is the stop event and WAIT_OBJECT_0 + 1 means messages are waiting. A stop or
    // a failed wait ends the loop.
    const DWORD woke = MsgWaitForMultipleObjects(1, &stop, FALSE, INFINITE, QS_ALLINPUT);
    if (woke != WAIT_OBJECT_0 + 1) {
      break;
    }
    MSG message;
    // Every queued message is dispatched before waiting again, since the wait does not wake again
    // for messages already left in the queue.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      DispatchMessageW(&message);
    }
  }
  if (registration != nullptr) {
    UnregisterDeviceNotification(registration);
  }
  // The window is destroyed before its class is unregistered, so a library loaded again registers
  // the class with its own procedure.
  DestroyWindow(window);
  UnregisterClassW(kChangeWindowClass, library);
}

LRESULT CALLBACK HidBackend::ChangeWindowProc(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  if (message == WM_DEVICECHANGE) {
    // The user data is null until SetWindowLongPtrW runs, and device changes that come earlier are
    // not passed on.
    if (auto* self = reinterpret_cast<HidBackend*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
      self->OnDeviceChange(wParam, lParam);
    }
    return TRUE;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void HidBackend::OnDeviceChange(WPARAM event, LPARAM data) {
  if (event != DBT_DEVICEARRIVAL && event != DBT_DEVICEREMOVECOMPLETE) {
    return;
  }
  const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(data);
  if (header == nullptr || header->dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE) {
    return;
  }
  const auto* device = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_W*>(header);
  // Only interface paths that yield the configured vendor and product ids count.
  const auto ids = VidPidFromInterfacePath(mouse::win32::Utf16(device->dbcc_name));
  if (!ids || ids->VendorId != settings_.VendorId || ids->ProductId != settings_.ProductId) {
    return;
  }
  // A mouse has several interfaces: the first arrival and the first removal
  // count.
  const bool attached = event == DBT_DEVICEARRIVAL;
  std::lock_guard lock(targetMutex_);
  // Posts only while a target is set and only when the state changes. A second interface of the
  // same mouse arriving repeats attached_ and posts nothing.
  if (target_ && attached != attached_) {
    attached_ = attached;
    target_->PostArrival(attached);
  }
}

}  // namespace mouse::hidgate::win32
