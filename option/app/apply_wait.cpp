#include "option/app/apply_wait.h"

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

}  // namespace mouse::app
