/*
 * Begin counts each request and starts the clock; OnApplyDone or OnCheck ends the wait, and until
 * then Defer merges applies for TakeDeferred.
 */
#include "option/app/apply_wait.h"

#include <utility>

namespace mouse::app {

void ApplyWait::Begin(std::int64_t nowMs, std::uintptr_t helper) {
  if (helper != helper_) {
    // Another Helper: whatever the old one owed will never come.
    unanswered_ = 0;
    helper_ = helper;
  }
  ++unanswered_;
  waiting_ = true;
  startMs_ = nowMs;
}

bool ApplyWait::OnApplyDone() {
  if (unanswered_ == 0) {
    return false;
  }
  --unanswered_;
  // With two requests owed after a timed-out wait, the first answer drops the count to 1 and
  // returns false; the second ends the wait.
  if (!waiting_ || unanswered_ > 0) {
    return false;
  }
  waiting_ = false;
  return true;
}

bool ApplyWait::OnCheck(std::int64_t nowMs, bool helperPresent) {
  if (!waiting_) {
    return false;
  }
  if (!helperPresent) {
    waiting_ = false;
    unanswered_ = 0;
    return true;
  }
  if (nowMs - startMs_ >= kLongestWaitMs) {
    waiting_ = false;
    // unanswered_ stays as it is, because the late answer may still arrive.
    return true;
  }
  return false;
}

void ApplyWait::Defer(bool restoredDefaults) {
  // One true keeps it true: Defer(true) then Defer(false) leaves true.
  deferred_ = restoredDefaults || deferred_.value_or(false);
}

std::optional<bool> ApplyWait::TakeDeferred() {
  if (waiting_) {
    return std::nullopt;
  }
  // Taking clears it, so a kept apply runs only once.
  return std::exchange(deferred_, std::nullopt);
}

}  // namespace mouse::app
