#include "option/app/apply_wait.h"

#include <utility>

namespace mouse::app {

void ApplyWait::Begin(std::int64_t nowMs) {
  waiting_ = true;
  startMs_ = nowMs;
}

bool ApplyWait::OnApplyDone() {
  const bool ended = waiting_;
  waiting_ = false;
  return ended;
}

bool ApplyWait::OnCheck(std::int64_t nowMs, bool helperPresent) {
  if (!waiting_) {
    return false;
  }
  if (!helperPresent || nowMs - startMs_ >= kLongestWaitMs) {
    waiting_ = false;
    return true;
  }
  return false;
}

void ApplyWait::Defer(bool restoredDefaults) {
  deferred_ = restoredDefaults || deferred_.value_or(false);
}

std::optional<bool> ApplyWait::TakeDeferred() {
  if (waiting_) {
    return std::nullopt;
  }
  return std::exchange(deferred_, std::nullopt);
}

}  // namespace mouse::app
