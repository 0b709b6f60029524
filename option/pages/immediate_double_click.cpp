#include "option/pages/immediate_double_click.h"

namespace mouse::pages {

void ImmediateDoubleClick::Set(std::int32_t milliseconds) { lastSet_ = milliseconds; }

void ImmediateDoubleClick::Applied(std::int32_t milliseconds) {
  settled_ = milliseconds;
  lastSet_.reset();
}

std::optional<std::int32_t> ImmediateDoubleClick::ToRestore(std::int32_t systemTimeNow) const {
  if (!lastSet_ || *lastSet_ == settled_ || systemTimeNow != *lastSet_) {
    return std::nullopt;
  }
  return settled_;
}

void ImmediateDoubleClick::Restored() { lastSet_.reset(); }

}  // namespace mouse::pages
