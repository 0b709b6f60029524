// The wait after an apply: the main window holds the mouse and shows the
// wait cursor until Helper reports the apply done (1256). It never waits
// for a Helper that is gone: a periodic check ends the wait when Helper's
// window has disappeared, and a wait longer than any apply takes ends too.
//
// Applies never overlap: one asked for while the wait lasts (the capture
// can be lost to another program taking the focus, and the pages post
// their requests) is kept and runs once the wait has ended. Otherwise its
// block could reach the shared view while Helper still publishes the
// previous one there, and Helper would take its own block back instead.
#pragma once

#include <cstdint>
#include <optional>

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
  // The window closes: no wait and no kept apply survive it.
  void End() {
    waiting_ = false;
    deferred_.reset();
  }

  // An apply asked for while waiting. Several become one; it sends the data
  // block too when any of them restored all defaults.
  void Defer(bool restoredDefaults);
  // The kept apply (whether it restored all defaults) once the wait has
  // ended; nullopt while waiting or when none was asked for.
  std::optional<bool> TakeDeferred();

 private:
  bool waiting_ = false;
  std::int64_t startMs_ = 0;
  std::optional<bool> deferred_;
};

}  // namespace mouse::app
