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
//
// Helper answers every request once, in the order they came, and its 1256
// names no request. So an answer belongs to the oldest request still
// unanswered: after a wait that gave up, the late answer to that request
// does not end the wait of the next one.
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

  // A request went to Helper's window `helper` (any value that tells one
  // window from another): the wait begins. Answers still owed by another
  // window (a Helper that has gone since) are forgotten.
  void Begin(std::int64_t nowMs, std::uintptr_t helper);
  bool Waiting() const { return waiting_; }
  // Helper's 1256. True when it ended the wait: it answered the request
  // being waited for. An answer to an earlier request only counts that
  // request answered; one that nobody asked for changes nothing.
  bool OnApplyDone();
  // The periodic check. True when it ended the wait: Helper's window is
  // gone (then no answer is owed any more) or the wait has lasted too long
  // (the answer may still come).
  bool OnCheck(std::int64_t nowMs, bool helperPresent);
  // The window closes: no wait and no kept apply survive it.
  void End() {
    waiting_ = false;
    unanswered_ = 0;
    deferred_.reset();
  }

  // An apply asked for while waiting. Several become one; it sends the data
  // block too when any of them restored all defaults.
  void Defer(bool restoredDefaults);
  // Whether the kept apply carries a restore of all defaults. A reload
  // before it runs must not undo that restore: the window restores the
  // defaults again in the block it took.
  bool RestorePending() const { return deferred_.value_or(false); }
  // The kept apply (whether it restored all defaults) once the wait has
  // ended; nullopt while waiting or when none was asked for.
  std::optional<bool> TakeDeferred();

 private:
  bool waiting_ = false;
  std::int64_t startMs_ = 0;
  std::uintptr_t helper_ = 0;
  // Requests sent whose answer has not come, the one waited for included.
  int unanswered_ = 0;
  std::optional<bool> deferred_;
};

}  // namespace mouse::app
