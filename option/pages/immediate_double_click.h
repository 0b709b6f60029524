// The double-click time the system page puts into effect at once, while the
// user moves its slider, and what Option puts back when the user leaves
// without applying (Cancel, the close button): the time the system showed
// before the page changed it. Portable: the page reads and sets the
// system's time and hands the values in.
#pragma once

#include <cstdint>
#include <optional>

namespace mouse::pages {

class ImmediateDoubleClick {
 public:
  // `systemTime`: the double-click time when the page came up.
  explicit ImmediateDoubleClick(std::int32_t systemTime) : settled_(systemTime) {}

  // The page has just set the system's time to `milliseconds`;
  // `systemTimeBefore` is what the system showed just before. When that is
  // not the page's own last time (the page had set none since the last
  // apply, or someone else, Helper switching profiles, set another one
  // since), it is the time to go back to.
  void Set(std::int32_t milliseconds, std::int32_t systemTimeBefore);
  // An apply saved `profileTime` as the current profile's time, and the
  // system shows `systemTimeNow`. When the two agree, that time is in
  // effect and the one to go back to from now on. When they do not, the
  // apply put nothing into effect yet: Helper, when it runs, sets the
  // profile's time (someone else's time, left alone on leaving); without
  // Helper no one does, and leaving still puts back the time from before
  // the page changed it.
  void Applied(std::int32_t profileTime, std::int32_t systemTimeNow);
  // The time to set when the user leaves without applying, given the
  // system's time now. Nothing when the page has not changed the time since
  // the last apply, when it set the settled time itself, or when someone
  // else has set another time since: then the system's time is no longer
  // the page's to take back.
  std::optional<std::int32_t> ToRestore(std::int32_t systemTimeNow) const;
  // After a restore: the settled time is in effect again.
  void Restored();

  std::int32_t Settled() const { return settled_; }

 private:
  std::int32_t settled_;
  std::optional<std::int32_t> lastSet_;
};

}  // namespace mouse::pages
