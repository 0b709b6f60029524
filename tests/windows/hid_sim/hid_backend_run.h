// hidgate.dll as the program folder ships it, copied into a folder of its
// own beside a hidgate.ini that selects the hid backend, and loaded from
// there. This test program runs with the stand-ins of setupapi.dll and
// hid.dll in its own folder taken instead of the system's, so the backend
// finds the simulated devices.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "device/win32/hidgate_library.h"
#include "temp_folder.h"

namespace mouse::hidsim::testing {

class HidBackendRun {
 public:
  // `hidSection`: the lines of the [hid] section.
  explicit HidBackendRun(const std::string& hidSection);
  // Closes the monitor and the device, as Helper does at shutdown, and
  // unloads the library.
  ~HidBackendRun();
  HidBackendRun(const HidBackendRun&) = delete;
  HidBackendRun& operator=(const HidBackendRun&) = delete;

  win32::HidgateLibrary& Library() { return *library_; }
  HMODULE Module() const;
  // Whether the library loaded and the hid.dll and setupapi.dll it uses are
  // the stand-ins beside this program (the message says what was loaded).
  ::testing::AssertionResult StandInsInPlace() const;

 private:
  mouse::testing::TempFolder folder_;
  std::unique_ptr<win32::HidgateLibrary> library_;
};

// The [hid] section of the mouse's ids, with further lines.
std::string MouseSettings(const std::string& moreLines = "");

// The threads of this process that started after it was made, to see
// them end.
class NewThreads {
 public:
  NewThreads();
  ~NewThreads();
  NewThreads(const NewThreads&) = delete;
  NewThreads& operator=(const NewThreads&) = delete;

  // Takes hold of the threads that started since; their number.
  std::size_t Take();
  // Whether every thread taken has ended, waiting up to `timeoutMs`.
  bool Ended(DWORD timeoutMs) const;

 private:
  std::set<DWORD> before_;
  std::vector<HANDLE> threads_;
};

}  // namespace mouse::hidsim::testing
