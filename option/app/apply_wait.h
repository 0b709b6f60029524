// The wait after an apply: the main window holds the mouse and shows the
// wait cursor until Helper reports the apply done (1256). It never waits
// for a Helper that is gone: a periodic check ends the wait when Helper's
// window has disappeared, and a wait longer than any apply takes ends too.
#pragma once

#include <cstdint>

namespace mouse::app {

class ApplyWait {
 public:
  // How often the main window checks on Helper while it waits.
  static constexpr unsigned kCheckIntervalMs = 1000;
  // Sending all five profiles and the data block takes well under a
  // minute; after this the wait gives up.
  static constexpr std::int64_t kLongestWaitMs = 120000;

  void Begin(std::int64_t nowMs);
  bool Waiting() const { return waiting_; }
  // Helper's 1256. True when a wait ended.
  bool OnApplyDone();
  // The periodic check. True when it ended the wait: Helper's window is
  // gone or the wait has lasted too long.
  bool OnCheck(std::int64_t nowMs, bool helperPresent);
  // The window closes: no wait survives it.
  void End() { waiting_ = false; }

 private:
  bool waiting_ = false;
  std::int64_t startMs_ = 0;
};

}  // namespace mouse::app
