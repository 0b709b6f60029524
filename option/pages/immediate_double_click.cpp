/*
 * Keeps the time to put back: Set records the page's own changes, Applied settles a confirmed
 * time, and ToRestore and Restored undo a change on leaving.
 */
#include "option/pages/immediate_double_click.h"

namespace mouse::pages {

void ImmediateDoubleClick::Set(std::int32_t milliseconds, std::int32_t systemTimeBefore) {
  // A before-time that is not the page's own last set becomes the new time to restore.
  if (!lastSet_ || *lastSet_ != systemTimeBefore) {
    settled_ = systemTimeBefore;
  }
  lastSet_ = milliseconds;
}

void ImmediateDoubleClick::Applied(std::int32_t profileTime, std::int32_t systemTimeNow) {
  if (profileTime == systemTimeNow) {
    settled_ = systemTimeNow;
    lastSet_.reset();
  }
}

std::optional<std::int32_t> ImmediateDoubleClick::ToRestore(std::int32_t systemTimeNow) const {
  if (!lastSet_ || *lastSet_ == settled_ || systemTimeNow != *lastSet_) {
    return std::nullopt;
  }
  return settled_;
}

void ImmediateDoubleClick::Restored() { lastSet_.reset(); }

}  // namespace mouse::pages
