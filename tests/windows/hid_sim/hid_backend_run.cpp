/*
 * Runs hidgate.dll from a temporary folder of its own with a hidgate.ini that selects the hid
 * backend, checks that the hid.dll and setupapi.dll loaded in the process come from the test
 * program's folder, and tracks threads that appear after a chosen moment. The constructor copies
 * the library and writes the ini before making the library object from that copy's path. The
 * destructor closes the monitor and then the device before releasing the library. NewThreads
 * records the thread ids present when it is made; Take opens the ones started since, and Ended
 * waits on them.
 */
#include "hid_backend_run.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include "dist_folder.h"

namespace mouse::hidsim::testing {

namespace {

std::filesystem::path ModulePath(HMODULE module) {
  // GetModuleFileNameW returns the number of characters copied, so resizing to it trims the unused
  // zeros; on failure it returns 0 and the path is empty.
  std::wstring path(MAX_PATH, L'\0');
  const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
  path.resize(length);
  return path;
}

std::set<DWORD> ThreadsOfThisProcess() {
  std::set<DWORD> threads;
  // The snapshot lists the threads of every process, so only those owned by this process are kept;
  // if it cannot be taken the set is empty.
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) {
    return threads;
  }
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) {
      threads.insert(entry.th32ThreadID);
    }
  }
  CloseHandle(snapshot);
  return threads;
}

}  // namespace

// The ini lines are the fixed [hidgate] and [hid] headers followed by `hidSection`, for example
// "VendorId=0x1A2B\r\nProductId=0x3C4D\r\n" from MouseSettings.
HidBackendRun::HidBackendRun(const std::string& hidSection) {
  std::filesystem::copy_file(mouse::testing::DistFolder() / "hidgate.dll",
                             folder_.path() / "hidgate.dll");
  mouse::testing::WriteBytes(folder_ / "hidgate.ini",
                             "[hidgate]\r\nBackend=hid\r\n[hid]\r\n" + hidSection);
  library_ = std::make_unique<win32::HidgateLibrary>(folder_.path() / "hidgate.dll");
}

HidBackendRun::~HidBackendRun() {
  library_->CloseDevMonitor();
  library_->CloseFeatureDevice();
  // Resetting the library last is what lets a test see the module gone from the process after the
  // run is reset.
  library_.reset();
}

// GetModuleHandleW adds no reference, so this gives null once the library has unloaded.
HMODULE HidBackendRun::Module() const { return GetModuleHandleW(L"hidgate.dll"); }

::testing::AssertionResult HidBackendRun::StandInsInPlace() const {
  if (!library_->Available()) {
    return ::testing::AssertionFailure() << "hidgate.dll did not load";
  }
  // A null module gives the test executable's own path, so `here` is its folder; the folders are
  // compared case-insensitively.
  const std::filesystem::path here = ModulePath(nullptr).parent_path();
  for (const wchar_t* name : {L"hid.dll", L"setupapi.dll"}) {
    const HMODULE module = GetModuleHandleW(name);
    if (module == nullptr ||
        _wcsicmp(ModulePath(module).parent_path().c_str(), here.c_str()) != 0) {
      return ::testing::AssertionFailure()
             << "the system's " << std::filesystem::path(name).string()
             << " was loaded, not the stand-in beside the test program";
    }
  }
  return ::testing::AssertionSuccess();
}

std::string MouseSettings(const std::string& moreLines) {
  return "VendorId=0x1A2B\r\nProductId=0x3C4D\r\n" + moreLines;
}

NewThreads::NewThreads() : before_(ThreadsOfThisProcess()) {}

NewThreads::~NewThreads() {
  for (HANDLE thread : threads_) {
    CloseHandle(thread);
  }
}

std::size_t NewThreads::Take() {
  for (DWORD id : ThreadsOfThisProcess()) {
    // insert(...).second is true only for an id not seen before, so each thread is taken once
    // across repeated calls; a thread that ended before OpenThread is skipped.
    if (before_.insert(id).second) {
      if (HANDLE thread = OpenThread(SYNCHRONIZE, FALSE, id)) {
        threads_.push_back(thread);
      }
    }
  }
  // This is the count of all handles held so far, not only those added by this call.
  return threads_.size();
}

bool NewThreads::Ended(DWORD timeoutMs) const {
  // With wait-all, WaitForMultipleObjects returns a value from WAIT_OBJECT_0 to WAIT_OBJECT_0 +
  // count - 1 only when every thread has ended; a timeout or failure falls outside that range.
  return threads_.empty() ||
         WaitForMultipleObjects(static_cast<DWORD>(threads_.size()), threads_.data(), TRUE,
                                timeoutMs) < WAIT_OBJECT_0 + threads_.size();
}

}  // namespace mouse::hidsim::testing
