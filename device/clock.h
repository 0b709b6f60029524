// Time as the device code sees it: what time it is, and sleeping. Native
// tests inject a manual clock so that the protocol's pacing takes no real
// time and can be asserted exactly.
#pragma once

#include <cstdint>

namespace mouse {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t NowMs() const = 0;
  virtual void SleepMs(int milliseconds) = 0;

  // The same in microseconds, for waits that end at a given moment. A clock
  // that only knows milliseconds needs nothing more: these map onto the two
  // above (a sleep rounds up to whole milliseconds).
  virtual std::int64_t NowUs() const { return NowMs() * 1000; }
  virtual void SleepUntilUs(std::int64_t deadlineUs) {
    const std::int64_t remaining = deadlineUs - NowUs();
    if (remaining > 0) {
      SleepMs(static_cast<int>((remaining + 999) / 1000));
    }
  }
};

// The real clock: steady time and real sleeps.
class SteadyClock final : public Clock {
 public:
  std::int64_t NowMs() const override;
  void SleepMs(int milliseconds) override;
  std::int64_t NowUs() const override;
  void SleepUntilUs(std::int64_t deadlineUs) override;
};

}  // namespace mouse
