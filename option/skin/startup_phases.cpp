/*
 * Names the start-up phases and counters for tables, and implements PhaseClock, which charges
 * elapsed ticks to one phase at a time. Start must come first. Each Enter charges the stretch
 * since the last switch to the current phase and returns the previous phase, so the caller can go
 * back to it. Stop charges the last stretch and ends counting.
 */
#include "option/skin/startup_phases.h"

#include <numeric>

namespace mouse::skin {

std::string_view StartupPhaseName(StartupPhase phase) {
  switch (phase) {
    case StartupPhase::kApplication:
      return "application";
    case StartupPhase::kSettings:
      return "settings";
    case StartupPhase::kLanguage:
      return "language module";
    case StartupPhase::kFonts:
      return "fonts";
    case StartupPhase::kPictures:
      return "pictures";
    case StartupPhase::kPages:
      return "pages and controls";
    case StartupPhase::kRegion:
      return "region";
    case StartupPhase::kShow:
      return "showing";
    case StartupPhase::kPaint:
      return "first paint";
  }
  // Reached only for a value that is none of the enumerators.
  return "?";
}

std::string_view StartupCountName(StartupCount count) {
  switch (count) {
    case StartupCount::kPictureFiles:
      return "picture files read";
    case StartupCount::kPictureDecodes:
      return "picture decodes";
    case StartupCount::kFontsCreated:
      return "fonts created";
    case StartupCount::kWindowsCreated:
      return "windows created";
  }
  return "?";
}

void PhaseClock::Start(StartupPhase phase, std::int64_t now) {
  running_ = true;
  current_ = phase;
  since_ = now;
}

StartupPhase PhaseClock::Enter(StartupPhase phase, std::int64_t now) {
  const StartupPhase previous = current_;
  if (!running_) {
    return previous;
  }
  // A clock that went backwards charges nothing.
  if (now > since_) {
    // Example: since_ 100 and now 130 charge 30 ticks. When now is not later, since_ stays put and
    // the stretch is charged at a later switch.
    ticks_[static_cast<int>(current_)] += now - since_;
    since_ = now;
  }
  current_ = phase;
  return previous;
}

void PhaseClock::Stop(std::int64_t now) {
  // Entering the current phase charges the last stretch without changing phase; clearing running_
  // afterwards makes later Enter calls do nothing.
  Enter(current_, now);
  running_ = false;
}

std::int64_t PhaseClock::Total() const {
  // Each tick is charged to exactly one phase, so the sum is the whole measured start.
  return std::accumulate(ticks_.begin(), ticks_.end(), std::int64_t{0});
}

}  // namespace mouse::skin
