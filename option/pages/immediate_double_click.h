// The double-click time the system page puts into effect at once, while the
// user moves its slider, and what Option puts back when the user leaves
// without applying (Cancel, the close button): the time Windows had when
// Option opened, or the time of the last apply. Portable: the page reads and
// sets the system's time and hands the values in.
#pragma once

#include <cstdint>
#include <optional>

namespace mouse::pages {

class ImmediateDoubleClick {
 public:
  // `systemTime`: the double-click time when the page came up.
  explicit ImmediateDoubleClick(std::int32_t systemTime) : settled_(systemTime) {}

  // The page has just set the system's time to `milliseconds`.
  void Set(std::int32_t milliseconds);
  // An apply put `milliseconds` into effect (the current profile's time):
  // from now on that is the time to go back to.
  void Applied(std::int32_t milliseconds);
  // The time to set when the user leaves without applying, given the
  // system's time now. Nothing when the page has not changed the time since
  // the last apply, when it set the settled time itself, or when someone
  // else (Helper switching profiles) has set another time since: then the
  // system's time is no longer the page's to take back.
  std::optional<std::int32_t> ToRestore(std::int32_t systemTimeNow) const;
  // After a restore: the settled time is in effect again.
  void Restored();

  std::int32_t Settled() const { return settled_; }

 private:
  std::int32_t settled_;
  std::optional<std::int32_t> lastSet_;
};

}  // namespace mouse::pages
